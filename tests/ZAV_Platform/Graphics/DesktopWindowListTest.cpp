/*
 * Tests DesktopWindowList's stacking and hit-testing: placing puts a window on top, BringToTop and
 * Remove report whether the handle is present, and TopmostAt and TopmostOver pick the highest
 * window whose outer rectangle holds a point or meets a rectangle. Order turns TopFirst's pointers
 * back into handles by matching each against Find for the three known handles, and ThreeWindows
 * builds the list both tests start from.
 */
#include "ZAV_Platform/Graphics/DesktopWindowList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

constexpr HWND kA = 0x601;
constexpr HWND kB = 0x602;
constexpr HWND kC = 0x603;

// The handles of the windows top first, told apart by their places.
std::vector<HWND> Order(const DesktopWindowList& list) {
  std::vector<HWND> order;
  for (const DesktopWindow* w : list.TopFirst()) {
    for (HWND handle : {kA, kB, kC}) {
      if (list.Find(handle) == w) order.push_back(handle);
    }
  }
  return order;
}

// Three windows overlapping diagonally, C on top: A at (0, 0), B at (10, 10),
// C at (20, 20), each 30 x 30.
DesktopWindowList ThreeWindows() {
  DesktopWindowList list;
  for (HWND handle : {kA, kB, kC}) {
    // kA lands at 0, kB at 10 and kC at 20.
    const int at = static_cast<int>(handle - kA) * 10;
    list.PlaceOnTop(handle).Place(RECT{at, at, at + 30, at + 30}, RECT{at + 2, at + 2, at + 28, at + 28});
  }
  return list;
}

TEST(DesktopWindowListTest, TheOrderFollowsPlacingRaisingAndRemoving) {
  struct Step {
    std::string name;
    void (*run)(DesktopWindowList&);
    std::vector<HWND> topFirst;
  };
  const Step steps[] = {
      {"placed in turn", [](DesktopWindowList&) {}, {kC, kB, kA}},
      {"the bottom one raised", [](DesktopWindowList& l) { EXPECT_TRUE(l.BringToTop(kA)); }, {kA, kC, kB}},
      {"the top one raised", [](DesktopWindowList& l) { EXPECT_TRUE(l.BringToTop(kA)); }, {kA, kC, kB}},
      {"one placed again", [](DesktopWindowList& l) { l.PlaceOnTop(kB); }, {kB, kA, kC}},
      {"one removed", [](DesktopWindowList& l) { EXPECT_TRUE(l.Remove(kA)); }, {kB, kC}},
      {"a removed one neither raised nor removed again",
       [](DesktopWindowList& l) {
         EXPECT_FALSE(l.BringToTop(kA));
         EXPECT_FALSE(l.Remove(kA));
       },
       {kB, kC}},
      {"cleared", [](DesktopWindowList& l) { l.Clear(); }, {}},
  };
  DesktopWindowList list = ThreeWindows();
  for (const Step& step : steps) {
    step.run(list);
    EXPECT_EQ(Order(list), step.topFirst) << step.name;
  }
}

TEST(DesktopWindowListTest, ThePlaceOfAPointOrRectangleFindsTheTopmostWindowThere) {
  DesktopWindowList list = ThreeWindows();
  ASSERT_TRUE(list.BringToTop(kA));
  struct Case {
    int x, y;
    HWND topmost;  // 0: none
  };
  // (29, 29) lies in A's border, past its client at 28, so hit-testing uses the outer rectangle;
  // (30, 30) is just past A and falls to C.
  const Case cases[] = {
      {5, 5, kA},   {15, 15, kA}, {25, 25, kA}, {29, 29, kA}, {30, 30, kC},
      {35, 12, kB}, {45, 45, kC}, {50, 50, 0},  {-1, 0, 0},   {40, 5, 0},
  };
  for (const Case& c : cases) {
    const DesktopWindow* expected = c.topmost == 0 ? nullptr : list.Find(c.topmost);
    EXPECT_EQ(list.TopmostAt(c.x, c.y), expected) << c.x << ", " << c.y;
    EXPECT_EQ(list.TopmostOver(RECT{c.x, c.y, c.x + 1, c.y + 1}), expected) << c.x << ", " << c.y;
  }
  // (45, 0)-(60, 45) meets only C, whose outer rectangle spans 20 to 50.
  EXPECT_EQ(list.TopmostOver(RECT{45, 0, 60, 45}), list.Find(kC)) << "touching only C";
  // A rectangle of zero height meets nothing.
  EXPECT_EQ(list.TopmostOver(RECT{30, 0, 45, 0}), nullptr) << "an empty rectangle";

  ASSERT_TRUE(list.Remove(kA));
  EXPECT_EQ(list.Find(kA), nullptr);
  EXPECT_EQ(list.TopmostAt(15, 15), list.Find(kB)) << "what the removed window covered shows";
  // (5, 5) was covered by A alone.
  EXPECT_EQ(list.TopmostAt(5, 5), nullptr);
}

}  // namespace
}  // namespace platform
