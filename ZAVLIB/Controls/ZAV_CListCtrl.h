#pragma once
// A list whose rows can be dragged to another such list, also in another
// process. The source remembers the row pressed on and, once the mouse moves
// with the button held, drags it; over a window that accepts it sends the
// hovering, cursor-left, drop and drag-ended payloads (ZAV_ListDragPayload).
// The receiver shows an insertion mark at the upper or lower edge of the row
// under the cursor and inserts a dropped row there: before the row for the
// upper edge, after it for the lower, at the end below the last row. The
// dropped row is copied; the source keeps its own.

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "ZAVLIB/Controls/ZAV_ListDragPayload.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_CListCtrl {
 public:
  // The two window messages the lists register by name: the drag, and the
  // question a window answers with the second's own number when it accepts.
  static constexpr std::string_view ZAV_DragMessageName = "ZAV_CListCtrl_Drag-6334177C-E872-469E-A5CA-E30665C7BB5A";
  static constexpr std::string_view ZAV_AreYouMeMessageName = "ZAV_AREYOUME-169EBAAE-DD52-47da-9742-D2CFD59A6949";
  // Posted to itself by a one-shot timer when a drag ended: the mark goes.
  static constexpr platform::UINT ZAV_RemoveInsertMark_MsgId = platform::WM_APP + 38;
  static constexpr int ZAV_RemoveInsertMarkMilliseconds = 100;
  static constexpr int ZAV_AskTimeoutMilliseconds = 1000;

  // The row under a screen point (-1: none) and whether the point is in its lower half.
  struct ZAV_HitTest {
    int ZAV_Row = -1;
    bool ZAV_LowerEdge = false;
    friend bool operator==(const ZAV_HitTest&, const ZAV_HitTest&) = default;
  };

  struct ZAV_ListWindow {
    std::function<ZAV_HitTest(platform::POINT screen)> ZAV_HitTestScreen;
    std::function<ZAV_ListDragPayload::ZAV_Row(int row)> ZAV_GetRow;
    // `before`: the row index to insert at; the row count appends.
    std::function<void(int before, const ZAV_ListDragPayload::ZAV_Row& row)> ZAV_InsertRow;
    std::function<void()> ZAV_RedrawInsertMark;
    // Posts ZAV_RemoveInsertMark_MsgId to the list once, after the time.
    std::function<void(int milliseconds)> ZAV_StartOneShotTimer;
    std::function<int()> ZAV_GetRowCount;
  };

  explicit ZAV_CListCtrl(ZAV_ListWindow window);

  // Source side.
  void ZAV_OnLButtonDown(int rowUnderMouse);
  // True once, when the move starts the drag of a remembered row.
  bool ZAV_OnMouseMoveWithButton();
  // The drop payload of the dragged row at a screen point.
  std::vector<std::uint8_t> ZAV_DropPayload(platform::POINT screen) const;
  void ZAV_EndDrag();
  bool ZAV_IsDragging() const { return ZAV_Dragging; }
  int ZAV_GetDragRow() const { return ZAV_DragRow; }

  // Receiver side: a WM_COPYDATA payload (others are ignored), and the timer's message.
  void ZAV_OnCopyData(std::span<const std::uint8_t> payload);
  void ZAV_OnRemoveInsertMark();
  // Row -1: no mark.
  const ZAV_HitTest& ZAV_GetInsertMark() const { return ZAV_InsertMark; }

 private:
  void ZAV_SetInsertMark(const ZAV_HitTest& mark);

  ZAV_ListWindow ZAV_Window;
  int ZAV_DragRow = -1;
  bool ZAV_Dragging = false;
  ZAV_HitTest ZAV_InsertMark;
};
