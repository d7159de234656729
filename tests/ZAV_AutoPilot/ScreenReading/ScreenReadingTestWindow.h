#pragma once
// A window on the virtual desktop whose client area shows a bitmap the test
// draws into; the readers capture it through the desktop as from any window.

#include <memory>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

namespace screenreading_test {

class TestWindow {
 public:
  TestWindow(int clientLeft, int clientTop, int width, int height,
             platform::COLORREF background = platform::RGB(20, 30, 60))
      : handle_(platform::CreateWindow(nullptr, "Google Earth")),
        frame_(std::make_shared<platform::Bitmap>(width, height, background)) {
    platform::Desktop().PlaceWindowWithClient(handle_, clientLeft, clientTop, width, height);
    std::shared_ptr<platform::Bitmap> frame = frame_;
    platform::Desktop().SetPainter(handle_, [frame](platform::Bitmap& client) {
      for (int y = 0; y < client.Height(); ++y) {
        for (int x = 0; x < client.Width(); ++x) client.SetPixel(x, y, frame->GetPixel(x, y));
      }
    });
  }
  ~TestWindow() { Close(); }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  platform::HWND Handle() const { return handle_; }
  // The window disappears from the screen and stops being a window.
  void Close() {
    platform::Desktop().RemoveWindow(handle_);
    platform::DestroyWindow(handle_);
  }
  // Draw here, then Show().
  platform::Bitmap& Frame() { return *frame_; }
  void Show() { platform::Desktop().Invalidate(handle_); }
  platform::COLORREF OnScreen(int x, int y) { return platform::Desktop().GetClientPixel(handle_, x, y); }

 private:
  platform::HWND handle_;
  std::shared_ptr<platform::Bitmap> frame_;
};

}  // namespace screenreading_test
