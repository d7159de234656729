/*
 * Dispatches each drawing call on the context's kind. A memory context works on the Bitmap of its
 * selected CBitmap and paints any deferred capture in the touched area before it reads or writes
 * raw pixels. Window and screen contexts go to the virtual desktop, or through foreign::Capture
 * for another program's window or the system screen. CreateCompatibleDC turns a fresh context into
 * a memory one with its stock bitmap selected, SelectObject swaps bitmaps, and DeleteDC returns
 * the context to kNone. BitBlt chooses between a deferred or direct desktop read, a straight copy
 * between two bitmaps, and a general path through a temporary block.
 */
#include "ZAV_Platform/Graphics/CDC.h"

#include <algorithm>
#include <utility>

#include "ZAV_Platform/Core/ForeignWindows.h"
#include "ZAV_Platform/Graphics/Gdi.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace platform {

CDC* CDC::ForWindow(HWND window) {
  auto* dc = new CDC();
  dc->kind_ = Kind::kWindow;
  dc->window_ = window;
  return dc;
}

CDC* CDC::ForScreen() {
  auto* dc = new CDC();
  dc->kind_ = Kind::kScreen;
  dc->window_ = VirtualDesktop::kDesktopWindow;
  return dc;
}

// Only a context of no kind can become a memory one. The stock bitmap is made once per context and
// kept across DeleteDC, so a later CreateCompatibleDC reuses it.
bool CDC::CreateCompatibleDC(CDC* /*dc*/) {
  if (kind_ != Kind::kNone) {
    return false;
  }
  if (stock_.GetBitmap() == nullptr) {
    stock_.CreateCompatibleBitmap(nullptr, 1, 1);
  }
  kind_ = Kind::kMemory;
  selected_ = &stock_;
  return true;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  // GetBitmap here also paints the whole of any capture still pending in the bitmap being
  // selected.
  if (kind_ != Kind::kMemory || bitmap == nullptr || bitmap->GetBitmap() == nullptr) {
    return nullptr;
  }
  CBitmap* previous = selected_;
  selected_ = bitmap;
  return previous;
}

bool CDC::DeleteDC() {
  if (kind_ != Kind::kMemory) {
    return false;
  }
  kind_ = Kind::kNone;
  selected_ = nullptr;
  return true;
}

// These are raw, unpainted pixels; callers paint the area they touch first.
Bitmap* CDC::Surface() const { return kind_ == Kind::kMemory && selected_ != nullptr ? selected_->Raw() : nullptr; }

void CDC::PaintPending(int x, int y, int width, int height) const {
  if (Surface() != nullptr) selected_->PaintPending(RECT{x, y, x + width, y + height});
}

bool CDC::SurfaceSize(int* width, int* height) const {
  switch (kind_) {
    case Kind::kMemory: {
      const Bitmap* bitmap = Surface();
      if (bitmap == nullptr) {
        return false;
      }
      *width = bitmap->Width();
      *height = bitmap->Height();
      return true;
    }
    case Kind::kWindow:
    case Kind::kScreen: {
      // A screen context takes the system screen's size when there is one, and otherwise the
      // desktop window's client rectangle.
      if (kind_ == Kind::kScreen && foreign::SystemScreenSize(width, height)) {
        return true;
      }
      RECT rect;
      if (!ClientRectOnScreen(window_, &rect)) {
        return false;
      }
      *width = rect.Width();
      *height = rect.Height();
      return true;
    }
    case Kind::kNone:
      break;
  }
  return false;
}

COLORREF CDC::GetPixel(int x, int y) const {
  switch (kind_) {
    case Kind::kMemory: {
      const Bitmap* bitmap = Surface();
      if (bitmap == nullptr) {
        return CLR_INVALID;
      }
      // Only the tile holding (x, y) is painted, so a single read costs at most one tile.
      selected_->PaintPending(x, y);
      return bitmap->GetPixel(x, y);
    }
    case Kind::kWindow:
      if (foreign::IsForeign(window_)) {
        COLORREF pixel = CLR_INVALID;
        return foreign::Capture(window_, x, y, 1, 1, &pixel) ? pixel : CLR_INVALID;
      }
      return Desktop().GetClientPixel(window_, x, y);
    case Kind::kScreen:
      if (foreign::SystemScreen()) {
        COLORREF pixel = CLR_INVALID;
        return foreign::Capture(window_, x, y, 1, 1, &pixel) ? pixel : CLR_INVALID;
      }
      return Desktop().GetScreenPixel(x, y);
    case Kind::kNone:
      break;
  }
  return CLR_INVALID;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF colour) {
  switch (kind_) {
    case Kind::kMemory: {
      Bitmap* bitmap = Surface();
      // The bounds are checked before painting, so a pixel outside the bitmap reports CLR_INVALID
      // instead of being silently dropped.
      if (bitmap == nullptr || !bitmap->Contains(x, y)) {
        return CLR_INVALID;
      }
      selected_->PaintPending(x, y);
      bitmap->SetPixel(x, y, colour);
      return colour;
    }
    case Kind::kWindow:
    case Kind::kScreen:
      return Desktop().SetClientPixel(window_, x, y, colour) ? colour : CLR_INVALID;
    case Kind::kNone:
      break;
  }
  return CLR_INVALID;
}

int CDC::GetClipBox(RECT* rect) const {
  int width = 0;
  int height = 0;
  if (rect == nullptr || !SurfaceSize(&width, &height)) {
    return ERROR_REGION;
  }
  *rect = RECT{0, 0, width, height};
  // A zero-sized surface still gets its rectangle and is reported as NULLREGION.
  return width > 0 && height > 0 ? SIMPLEREGION : NULLREGION;
}

bool CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop) {
  if (rop != SRCCOPY || source == nullptr || width < 0 || height < 0 || kind_ == Kind::kNone ||
      source->kind_ == Kind::kNone) {
    return false;
  }
  const bool foreignSource = (source->kind_ == Kind::kWindow && foreign::IsForeign(source->window_)) ||
                             (source->kind_ == Kind::kScreen && foreign::SystemScreen());
  if (kind_ == Kind::kMemory && source->kind_ != Kind::kMemory && !foreignSource) {
    // Straight from the screen into the bitmap: the same pixels as through a block.
    Bitmap* to = Surface();
    if (to == nullptr) {
      return false;
    }
    // A window's picture is taken now and painted where it is read.
    if (auto later =
            Desktop().DeferRead(source->window_, sourceX, sourceY, width, height, to->Width(), to->Height(), x, y)) {
      selected_->Defer(std::move(*later));
      return true;
    }
    // ReadRect is asked to keep destination pixels where the screen gives CLR_INVALID, so those
    // pixels must already hold the earlier capture's values rather than unpainted black.
    PaintPending(x, y, width, height);
    return Desktop().ReadRect(source->window_, sourceX, sourceY, width, height, *to, x, y, true);
  }
  // Two contexts with the same bitmap selected fail the inequality and go through the block, so an
  // overlapping copy reads every source pixel before it writes any.
  if (kind_ == Kind::kMemory && source->Surface() != nullptr && source->Surface() != Surface() &&
      Surface() != nullptr) {
    // Between two different bitmaps no block is needed: row by row, clipped to both.
    source->PaintPending(sourceX, sourceY, width, height);
    PaintPending(x, y, width, height);
    const Bitmap& from = *source->Surface();
    Bitmap& to = *Surface();
    // The copy is clipped to both bitmaps. For example, x = -3, sourceX = 2, width 10, a
    // destination 5 wide and a source 8 wide give i from 3 to 5, writing columns 0..2 from source
    // columns 5..7.
    const int i0 = std::max({0, -x, -sourceX});
    const int j0 = std::max({0, -y, -sourceY});
    const int i1 = std::min({width, to.Width() - x, from.Width() - sourceX});
    const int j1 = std::min({height, to.Height() - y, from.Height() - sourceY});
    for (int j = j0; j < j1; ++j) {
      const COLORREF* in =
          from.Pixels().data() + static_cast<std::size_t>(sourceY + j) * static_cast<std::size_t>(from.Width());
      COLORREF* out = to.Pixels().data() + static_cast<std::size_t>(y + j) * static_cast<std::size_t>(to.Width());
      for (int i = i0; i < i1; ++i) {
        const COLORREF colour = in[sourceX + i];
        if (colour != CLR_INVALID) {
          out[x + i] = colour;
        }
      }
    }
    return true;
  }
  // Gather the source into a block; pixels it does not cover stay invalid
  // and leave the destination as it was.
  Bitmap block(width, height, CLR_INVALID);
  if (source->kind_ == Kind::kMemory) {
    const Bitmap* from = source->Surface();
    if (from == nullptr) {
      return false;
    }
    source->PaintPending(sourceX, sourceY, width, height);
    for (int j = 0; j < height; ++j) {
      for (int i = 0; i < width; ++i) {
        // Bitmap::GetPixel returns CLR_INVALID outside the source, and an invalid pixel leaves the
        // destination pixel unchanged.
        block.SetPixel(i, j, from->GetPixel(sourceX + i, sourceY + j));
      }
    }
  } else if (foreignSource) {
    // Another program's window, captured through the system.
    if (!foreign::Capture(source->window_, sourceX, sourceY, width, height, block.Pixels().data())) {
      return false;
    }
  } else if (!Desktop().ReadRect(source->window_, sourceX, sourceY, width, height, block, 0, 0)) {
    return false;
  }
  if (kind_ == Kind::kMemory) {
    Bitmap* to = Surface();
    if (to == nullptr) {
      return false;
    }
    // The destination is painted first because block pixels left invalid keep whatever the
    // destination holds.
    PaintPending(x, y, width, height);
    const int i0 = std::max(0, -x);
    const int j0 = std::max(0, -y);
    const int i1 = std::min(width, to->Width() - x);
    const int j1 = std::min(height, to->Height() - y);
    for (int j = j0; j < j1; ++j) {
      for (int i = i0; i < i1; ++i) {
        const COLORREF colour = block.GetPixel(i, j);
        if (colour != CLR_INVALID) {
          to->SetPixel(x + i, y + j, colour);
        }
      }
    }
    return true;
  }
  return Desktop().WriteRect(window_, x, y, width, height, block, 0, 0);
}

int CDC::GetDeviceCaps(int index) const {
  int width = 0;
  int height = 0;
  // The system screen's size wins when it is available; any index other than HORZRES or VERTRES
  // gives 0.
  if (foreign::SystemScreenSize(&width, &height)) {
    return index == HORZRES ? width : index == VERTRES ? height : 0;
  }
  if (index == HORZRES) {
    return Desktop().ScreenWidth();
  }
  if (index == VERTRES) {
    return Desktop().ScreenHeight();
  }
  return 0;
}

}  // namespace platform
