/*
 * Builds and runs the window that mirrors the simulator's render window. The constructor reads the
 * render window's client size, copies its first picture, makes a fixed frame whose client area
 * matches that size, and starts the refresh timer. Procedure finds the object through
 * GWLP_USERDATA and passes messages to Receive. Receive forwards clicks and keys, runs the tick
 * and recopies the picture on each timer, paints, and posts the quit that ends the thread's
 * message loop when the window is destroyed.
 */
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"

#include "app/SimulatorProgram/SimulatorWindow.h"

#include <utility>

namespace ornavel {

namespace {

constexpr const wchar_t* kClassName = L"OrnavelSimulatorWindow";
constexpr UINT_PTR kRefreshTimer = 1;
// A frame that keeps its size: the client area is the render window's.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}  // namespace

bool SimulatorWindow::RegisterWindowClass() {
  // A function-local static: the class is registered once per process, and a failed registration
  // is remembered rather than retried.
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &SimulatorWindow::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  return registered;
}

SimulatorWindow::SimulatorWindow(simulator::SimulatorHost& host, unsigned refreshMilliseconds,
                                 std::function<bool()> tick)
    : host_(host), tick_(std::move(tick)) {
  platform::RECT client;
  // Either failure leaves window_ null, which is how Handle() reports it.
  if (!platform::Desktop().GetClientRectOnScreen(host_.RenderWindow(), &client) || !RegisterWindowClass()) {
    return;
  }
  width_ = client.Width();
  height_ = client.Height();
  // Copied before the window exists so that its first paint already has a picture.
  CopyPicture();

  RECT frame{0, 0, width_, height_};
  AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  window_ = CreateWindowExW(0, kClassName, kTitle, kStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) {
    return;
  }
  // The frame a window manager draws may differ from what AdjustWindowRectEx assumed.
  RECT made;
  GetClientRect(window_, &made);
  if (made.right != width_ || made.bottom != height_) {
    RECT outer;
    GetWindowRect(window_, &outer);
    // Grows the outer frame by the shortfall. Example: asked for 800 wide and given 784, the frame
    // widens by 16.
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left + width_ - made.right,
                 outer.bottom - outer.top + height_ - made.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SetTimer(window_, kRefreshTimer, refreshMilliseconds, nullptr);
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
}

SimulatorWindow::~SimulatorWindow() {
  if (window_ != nullptr) {
    // Cleared first so that messages sent while destroying go to DefWindowProc rather than this
    // object.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

LRESULT CALLBACK SimulatorWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* self = reinterpret_cast<SimulatorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // During CreateWindowExW window_ is still null, and after WM_DESTROY it is null again, so those
  // messages take the default path with the real handle.
  if (self == nullptr || self->window_ != window) {
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->Receive(message, wParam, lParam);
}

LRESULT SimulatorWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
      // The coordinates need no change because both client areas are the same size.
      platform::PostMessage(host_.RenderWindow(), message, wParam, lParam);
      return 0;
    case WM_TIMER:
      if (wParam == kRefreshTimer) {
        // DestroyWindow leads to WM_DESTROY below, whose quit message ends the loop.
        if (!tick_()) {
          DestroyWindow(window_);
          return 0;
        }
        CopyPicture();
        // No erase is needed, since the next paint covers the whole client area.
        InvalidateRect(window_, nullptr, FALSE);
      }
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the picture covers the whole client area
    case WM_PAINT:
      Paint();
      return 0;
    case WM_DESTROY:
      KillTimer(window_, kRefreshTimer);
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

void SimulatorWindow::CopyPicture() {
  // If the copy fails, the last good picture stays.
  if (platform::Desktop().CopyClient(host_.RenderWindow(), &copy_)) {
    picture_.Take(copy_);
  }
}

void SimulatorWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  picture_.Paint(dc);
  EndPaint(window_, &paint);
}

}  // namespace ornavel
