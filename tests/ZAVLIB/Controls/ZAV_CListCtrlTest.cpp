/*
 * Tests ZAV_CListCtrl through FakeList, whose callbacks hit-test a fixed row layout, read and
 * insert rows, count redraws, record timers and give the row count. Source and target are separate
 * lists. Payloads made by ZAV_DropPayload or ZAV_Encode are handed to the target's ZAV_OnCopyData
 * as if they came from another window. The tests cover starting a drag, the insert mark while
 * hovering and its removal, where a dropped row is inserted, and payloads that are refused.
 */
#include "ZAVLIB/Controls/ZAV_CListCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Payload = ZAV_ListDragPayload;
using HitTest = ZAV_CListCtrl::ZAV_HitTest;

constexpr int kTop = 100;  // screen y of the first row
constexpr int kRowHeight = 20;

// Seven fields with the name first; a drop with any other field count is refused.
Payload::ZAV_Row Row(const std::string& name) { return {name, "47.5", "-122.3", "1200", "", "", "fly"}; }

// A list window on the screen: rows kRowHeight high from kTop down.
struct FakeList {
  std::vector<Payload::ZAV_Row> rows;
  int redraws = 0;
  std::vector<int> timers;
  ZAV_CListCtrl list{{
      [this](platform::POINT p) {
        // Hit test example: y = 135 gives offset 35, so row 1 in its lower half (35 % 20 = 15 >=
        // 10). Points above kTop or below the last row give an empty HitTest.
        const int offset = p.y - kTop;
        if (offset < 0 || offset >= kRowHeight * static_cast<int>(rows.size())) return HitTest{};
        return HitTest{offset / kRowHeight, offset % kRowHeight >= kRowHeight / 2};
      },
      [this](int row) { return rows.at(static_cast<std::size_t>(row)); },
      [this](int before, const Payload::ZAV_Row& row) { rows.insert(rows.begin() + before, row); },
      [this] { ++redraws; },
      [this](int ms) { timers.push_back(ms); },
      [this] { return static_cast<int>(rows.size()); },
  }};
  explicit FakeList(std::vector<Payload::ZAV_Row> r) : rows(std::move(r)) {}
  void Receive(const std::vector<std::uint8_t>& payload) { list.ZAV_OnCopyData(payload); }
};

// 5 or 15 pixels into the row lands safely inside its upper or lower half.
platform::POINT OnRow(int row, bool lowerHalf) { return {50, kTop + row * kRowHeight + (lowerHalf ? 15 : 5)}; }

TEST(ZAV_CListCtrlTest, ADragStartsOnceAndOnlyFromARow) {
  FakeList source({Row("A"), Row("B")});
  // Pressing off any row (-1) arms nothing, so the move starts no drag.
  source.list.ZAV_OnLButtonDown(-1);
  EXPECT_FALSE(source.list.ZAV_OnMouseMoveWithButton());
  source.list.ZAV_OnLButtonDown(1);
  EXPECT_TRUE(source.list.ZAV_OnMouseMoveWithButton());
  // The first move starts the drag; later moves report no new start.
  EXPECT_FALSE(source.list.ZAV_OnMouseMoveWithButton());
  const auto drop = Payload::ZAV_Decode(source.list.ZAV_DropPayload({7, 8}));
  ASSERT_TRUE(drop.has_value());
  EXPECT_EQ(drop->ZAV_Text, Payload::ZAV_RowText(Row("B")));
  source.list.ZAV_EndDrag();
  EXPECT_FALSE(source.list.ZAV_IsDragging());
  // After ZAV_EndDrag a move starts nothing until the button goes down on a row again.
  EXPECT_FALSE(source.list.ZAV_OnMouseMoveWithButton());
}

TEST(ZAV_CListCtrlTest, HoveringMarksTheRowEdgeUnderTheCursorRedrawingOnlyOnAChange) {
  FakeList target({Row("X"), Row("Y"), Row("Z")});
  const struct {
    platform::POINT at;
    HitTest mark;
    int redraws;
  } steps[] = {
      {OnRow(1, false), {1, false}, 1}, {OnRow(1, false), {1, false}, 1}, {{80, OnRow(1, false).y + 1}, {1, false}, 1},
      {OnRow(1, true), {1, true}, 2},   {OnRow(2, false), {2, false}, 3}, {{50, kTop + 500}, {}, 4},
      {{50, kTop + 600}, {}, 4},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << step.at.x << ", " << step.at.y);
    target.Receive(Payload::ZAV_Encode(Payload::ZAV_Hovering, step.at));
    EXPECT_EQ(target.list.ZAV_GetInsertMark(), step.mark);
    EXPECT_EQ(target.redraws, step.redraws);
  }
}

TEST(ZAV_CListCtrlTest, TheMarkGoesAtOnceWhenTheCursorLeavesAndByTheTimerWhenTheDragEnds) {
  FakeList target({Row("X"), Row("Y")});
  target.Receive(Payload::ZAV_Encode(Payload::ZAV_Hovering, OnRow(0, true)));
  // Leaving clears the mark at once, with no timer.
  target.Receive(Payload::ZAV_Encode(Payload::ZAV_CursorLeft));
  EXPECT_EQ(target.list.ZAV_GetInsertMark(), HitTest{});

  target.Receive(Payload::ZAV_Encode(Payload::ZAV_Hovering, OnRow(1, false)));
  target.Receive(Payload::ZAV_Encode(Payload::ZAV_DragEnded));
  // An ended drag only starts the removal timer; the mark stays until ZAV_OnRemoveInsertMark runs.
  EXPECT_EQ(target.timers, std::vector<int>{ZAV_CListCtrl::ZAV_RemoveInsertMarkMilliseconds});
  EXPECT_EQ(target.list.ZAV_GetInsertMark(), (HitTest{1, false}));
  target.list.ZAV_OnRemoveInsertMark();
  EXPECT_EQ(target.list.ZAV_GetInsertMark(), HitTest{});
}

TEST(ZAV_CListCtrlTest, ADroppedRowIsInsertedAtTheEdgeUnderTheDropPoint) {
  const struct {
    const char* name;
    platform::POINT at;
    std::vector<std::string> names;
  } cases[] = {
      {"upper edge of the first row", OnRow(0, false), {"new", "X", "Y"}},
      {"lower edge of the first row", OnRow(0, true), {"X", "new", "Y"}},
      {"lower edge of the last row", OnRow(1, true), {"X", "Y", "new"}},
      {"below every row", {50, kTop + 400}, {"X", "Y", "new"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeList source({Row("new")});
    FakeList target({Row("X"), Row("Y")});
    source.list.ZAV_OnLButtonDown(0);
    ASSERT_TRUE(source.list.ZAV_OnMouseMoveWithButton());
    target.Receive(source.list.ZAV_DropPayload(c.at));
    std::vector<std::string> names;
    for (const auto& row : target.rows) names.push_back(row[0]);
    EXPECT_EQ(names, c.names);
    // The inserted row keeps all seven fields, not just its name.
    EXPECT_EQ(target.rows[static_cast<std::size_t>(std::find(names.begin(), names.end(), "new") - names.begin())],
              Row("new"));
    // A drop copies the row; the source list keeps it.
    EXPECT_EQ(source.rows.size(), 1u);
  }
}

TEST(ZAV_CListCtrlTest, ADropWithoutExactlySevenFieldsOrAForeignPayloadChangesNothing) {
  FakeList target({Row("X")});
  // Only three fields, so nothing is inserted.
  target.Receive(Payload::ZAV_Encode(Payload::ZAV_Drop, OnRow(0, false), "a\nb\nc\n"));
  auto foreign = Payload::ZAV_Encode(Payload::ZAV_Drop, OnRow(0, false), Payload::ZAV_RowText(Row("new")));
  // The first byte is changed, so the target no longer accepts the payload as one of its own.
  foreign[0] = 'z';
  target.Receive(foreign);
  EXPECT_EQ(target.rows.size(), 1u);
  // Neither payload triggered a redraw either.
  EXPECT_EQ(target.redraws, 0);
}

}  // namespace
