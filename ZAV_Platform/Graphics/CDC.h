#pragma once

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/CBitmap.h"

namespace platform {

// A device context: a memory context drawing into its selected bitmap, or a
// window or screen context (from GetDC) reading and writing the virtual
// desktop. Memory contexts belong to one thread; window and screen contexts
// may be used from any thread, the desktop locks.
class CDC {
 public:
  CDC() = default;
  ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // A memory context; nullptr means compatible with the screen. It starts
  // with a 1 x 1 stock bitmap selected, as on Windows.
  bool CreateCompatibleDC(CDC* dc);
  // Returns the previously selected bitmap, nullptr on failure (no memory
  // context, or a bitmap not created).
  CBitmap* SelectObject(CBitmap* bitmap);
  bool DeleteDC();

  COLORREF GetPixel(int x, int y) const;             // CLR_INVALID outside the surface
  COLORREF SetPixel(int x, int y, COLORREF colour);  // CLR_INVALID when not set
  int GetClipBox(RECT* rect) const;                  // (0, 0, width, height) of the surface
  // Only SRCCOPY; source pixels outside the source surface leave the
  // destination as it was.
  bool BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
  int GetDeviceCaps(int index) const;  // HORZRES, VERTRES: the screen size

  enum class Kind { kNone, kMemory, kWindow, kScreen };
  Kind GetKind() const { return kind_; }
  HWND GetWindow() const { return window_; }

  // Window and screen contexts come from GetDC.
  static CDC* ForWindow(HWND window);
  static CDC* ForScreen();

 private:
  Bitmap* Surface() const;
  // Paints what a deferred capture left pending in the selected bitmap there.
  void PaintPending(int x, int y, int width, int height) const;
  bool SurfaceSize(int* width, int* height) const;

  Kind kind_ = Kind::kNone;
  HWND window_ = 0;
  CBitmap stock_;
  CBitmap* selected_ = nullptr;
};

}  // namespace platform
