#pragma once
// The real window that stands for the simulator's render window on the
// screen: titled "Ornavel Simulator", its client area the render window's
// size, showing the render window's picture pixel for pixel, copied on each
// refresh tick. The stick clicks and keys posted to it (client coordinates,
// as the autopilot posts them) go on to the render window unchanged, so the
// simulator takes them exactly as when the autopilot shares its process.
// Closing it is Google Earth going away: the thread's message loop ends.

#include <functional>

#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"

#include "ZAV_Platform/Win32/WindowsApi.h"

#include "app/SimulatorProgram/WindowPicture.h"

namespace ornavel {

class SimulatorWindow {
 public:
  // tick runs at each refresh before the picture is copied; false closes
  // the window. Check Handle(): null if the window could not be made.
  SimulatorWindow(simulator::SimulatorHost& host, unsigned refreshMilliseconds, std::function<bool()> tick);
  ~SimulatorWindow();
  SimulatorWindow(const SimulatorWindow&) = delete;
  SimulatorWindow& operator=(const SimulatorWindow&) = delete;

  HWND Handle() const { return window_; }

  static constexpr const wchar_t* kTitle = L"Ornavel Simulator";

 private:
  static bool RegisterWindowClass();
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);

  void CopyPicture();
  void Paint();

  simulator::SimulatorHost& host_;
  std::function<bool()> tick_;
  int width_ = 0;
  int height_ = 0;
  platform::Bitmap copy_;
  WindowPicture picture_;
  HWND window_ = nullptr;
};

}  // namespace ornavel
