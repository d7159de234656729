#pragma once
// Faults injected into a running simulator at given seconds of the flight,
// on the platform clock, by a platform thread of its own: the render window
// closed, moved, resized, covered by another window or minimised (as a user
// or another program would do it on the desktop), and the host's own faults
// (HUD, automation server, process times, input). A fault given for a
// window already closed does nothing but is still noted.

#include <memory>
#include <mutex>
#include <vector>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Simulator/Host/Fault.h"

namespace simulator {

class SimulatorHost;

class FaultInjector {
 public:
  // The window that covers the render window: a plain one, with a frame.
  static constexpr platform::COLORREF kCoverColour = platform::RGB(236, 236, 236);
  static constexpr int kMovedRightPx = 120;
  static constexpr int kMovedDownPx = 80;

  // Starts now: each fault `atS` seconds from now, those at one time in the
  // order given. The host must outlive the injector.
  FaultInjector(SimulatorHost& host, std::vector<Fault> faults);
  // Stops injecting; the covering window goes.
  ~FaultInjector();
  FaultInjector(const FaultInjector&) = delete;
  FaultInjector& operator=(const FaultInjector&) = delete;

  // What has been injected so far, in order, each with the seconds it was injected at.
  std::vector<Fault> Injected() const;

 private:
  struct State;

  std::shared_ptr<State> state_;
  platform::DWORD thread_ = 0;
};

}  // namespace simulator
