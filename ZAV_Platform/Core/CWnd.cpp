/*
 * Ties a CWnd to a platform window: Create hands the window a procedure forwarding to the virtual
 * WindowProc, and owned_ decides whether the destructor destroys it.
 */
#include "ZAV_Platform/Core/CWnd.h"

#include "ZAV_Platform/Core/Window.h"

namespace platform {

CWnd::~CWnd() {
  if (owned_) {
    platform::DestroyWindow(m_hWnd);
  }
}

bool CWnd::Create(std::string_view windowName, DWORD style, HWND parent) {
  if (m_hWnd != 0) {
    return false;
  }
  m_hWnd = CreateWindow(
      [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) {
        const LRESULT result = WindowProc(message, wParam, lParam);
        // Cleared after WindowProc runs, so the handler still sees its handle and the destructor
        // won't destroy the window again.
        if (message == WM_DESTROY) {
          m_hWnd = 0;
          owned_ = false;
        }
        return result;
      },
      windowName, style, parent);
  owned_ = m_hWnd != 0;
  return owned_;
}

bool CWnd::DestroyWindow() {
  if (m_hWnd == 0) {
    return false;
  }
  const bool destroyed = platform::DestroyWindow(m_hWnd);
  // The handle is dropped even when the destroy fails.
  m_hWnd = 0;
  owned_ = false;
  return destroyed;
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return platform::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::Attach(HWND window) {
  m_hWnd = window;
  owned_ = false;
}

HWND CWnd::Detach() {
  const HWND window = m_hWnd;
  m_hWnd = 0;
  owned_ = false;
  return window;
}

LRESULT CWnd::WindowProc(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }

}  // namespace platform
