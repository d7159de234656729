#pragma once
// A window object: owns its window from Create until DestroyWindow or its
// destructor. Messages posted to it run WindowProc on its thread.

#include <string_view>

#include "ZAV_Platform/Core/Types.h"

namespace platform {

class CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // Makes the window on the calling thread. False if this object already has one.
  bool Create(std::string_view windowName = {}, DWORD style = 0, HWND parent = 0);
  bool DestroyWindow();
  bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  HWND GetSafeHwnd() const { return m_hWnd; }

  // Takes on a window made elsewhere, without owning it: the destructor
  // leaves it alone.
  void Attach(HWND window);
  HWND Detach();

  HWND m_hWnd = 0;

 protected:
  // Posted messages, and WM_DESTROY when the window is destroyed on its own
  // thread (after which the object has no window); the default does nothing
  // and gives 0.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  bool owned_ = false;
};

}  // namespace platform
