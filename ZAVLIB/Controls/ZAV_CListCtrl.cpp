/*
 * Tracks one row drag on the source side and applies incoming drag payloads on the receiving side.
 * ZAV_OnLButtonDown sets the row, the first ZAV_OnMouseMoveWithButton starts the drag,
 * ZAV_DropPayload encodes that row, and ZAV_EndDrag clears both. ZAV_OnCopyData turns decoded
 * payloads into insertion-mark changes or an inserted row.
 */
#include "ZAVLIB/Controls/ZAV_CListCtrl.h"

#include <utility>

ZAV_CListCtrl::ZAV_CListCtrl(ZAV_ListWindow window) : ZAV_Window(std::move(window)) {}

void ZAV_CListCtrl::ZAV_OnLButtonDown(int rowUnderMouse) {
  // -1 (no row under the mouse) keeps a later move from starting a drag.
  ZAV_DragRow = rowUnderMouse;
  ZAV_Dragging = false;
}

bool ZAV_CListCtrl::ZAV_OnMouseMoveWithButton() {
  if (ZAV_Dragging || ZAV_DragRow < 0) {
    return false;
  }
  ZAV_Dragging = true;
  return true;
}

// Expects ZAV_DragRow to name an existing row, as it does while a drag runs.
std::vector<std::uint8_t> ZAV_CListCtrl::ZAV_DropPayload(platform::POINT screen) const {
  return ZAV_ListDragPayload::ZAV_Encode(ZAV_ListDragPayload::ZAV_Drop, screen,
                                         ZAV_ListDragPayload::ZAV_RowText(ZAV_Window.ZAV_GetRow(ZAV_DragRow)));
}

void ZAV_CListCtrl::ZAV_EndDrag() {
  ZAV_DragRow = -1;
  ZAV_Dragging = false;
}

void ZAV_CListCtrl::ZAV_OnCopyData(std::span<const std::uint8_t> payload) {
  const auto message = ZAV_ListDragPayload::ZAV_Decode(payload);
  if (!message) {
    return;
  }
  switch (message->ZAV_MessageKind) {
    case ZAV_ListDragPayload::ZAV_DragEnded:
      // The drop's own redraw comes first; the mark goes a little later.
      if (ZAV_Window.ZAV_StartOneShotTimer) {
        ZAV_Window.ZAV_StartOneShotTimer(ZAV_RemoveInsertMarkMilliseconds);
      }
      break;
    case ZAV_ListDragPayload::ZAV_CursorLeft:
      ZAV_SetInsertMark({});
      break;
    case ZAV_ListDragPayload::ZAV_Hovering:
      ZAV_SetInsertMark(ZAV_Window.ZAV_HitTestScreen(message->ZAV_Point));
      break;
    case ZAV_ListDragPayload::ZAV_Drop: {
      const auto row = ZAV_ListDragPayload::ZAV_ReadRow(message->ZAV_Text);
      if (!row) {
        return;
      }
      const ZAV_HitTest at = ZAV_Window.ZAV_HitTestScreen(message->ZAV_Point);
      // Row 3 at the lower edge inserts at 4, at the upper edge at 3; a point over no row appends
      // at the row count.
      const int before = at.ZAV_Row < 0 ? ZAV_Window.ZAV_GetRowCount() : at.ZAV_Row + (at.ZAV_LowerEdge ? 1 : 0);
      ZAV_Window.ZAV_InsertRow(before, *row);
      break;
    }
  }
}

void ZAV_CListCtrl::ZAV_OnRemoveInsertMark() { ZAV_SetInsertMark({}); }

void ZAV_CListCtrl::ZAV_SetInsertMark(const ZAV_HitTest& mark) {
  // A row without an edge is no mark.
  const ZAV_HitTest shown = mark.ZAV_Row < 0 ? ZAV_HitTest{} : mark;
  // Redraws only when the mark changes, so repeated hovering over one edge redraws nothing.
  if (shown == ZAV_InsertMark) {
    return;
  }
  ZAV_InsertMark = shown;
  if (ZAV_Window.ZAV_RedrawInsertMark) {
    ZAV_Window.ZAV_RedrawInsertMark();
  }
}
