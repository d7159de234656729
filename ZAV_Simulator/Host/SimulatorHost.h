#pragma once
// The built-in simulator running as Google Earth runs beside the autopilot:
// a render window on the virtual desktop, owned by a thread of its own, that
// takes the stick clicks and keys posted to it; the model advanced lazily on
// the platform clock (whenever it is looked at or given an input); the
// picture painted by the HUD and scene renderers whenever the screen is read
// after a refresh tick; the automation server registered for
// CoCreateInstance; and its processor times registered for the window's
// process. Destroying the host ends all of it.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Simulator/Model/AircraftType.h"
#include "ZAV_Simulator/Model/TruthSnapshot.h"
#include "ZAV_Simulator/Model/World.h"

namespace simulator {

class AutomationLink;

struct InFlightStart {
  double latitude = 51.4775;
  double longitude = -0.4617;
  double altitudeFt = 3000.0;
  double headingDeg = 270.0;
  double airspeedKt = 120.0;
};

struct SimulatorHostOptions {
  AircraftType aircraft = AircraftType::SR22;
  std::string runway = "EGLL 27";         // standing at its threshold ...
  std::optional<InFlightStart> inFlight;  // ... unless flying
  std::shared_ptr<const World> world;     // the Earth when null
  // The render window's client area on the screen; its smaller side at
  // least the HUD's smallest (623 px).
  int left = 200;
  int top = 120;
  int width = 1024;
  int height = 768;
  // How often the picture is marked for repainting (milliseconds).
  unsigned refreshMilliseconds = 100;
  bool registerAutomation = true;
  // The mouse flies trimmed: the neutral point holds the flight path level
  // at the speed and bank of the moment of each click, and a click off it
  // asks for that much more or less. Off: the stick is the raw elevator.
  bool trimmedStick = true;
  // Paint the whole picture whenever any of it is read, even where the
  // desktop asks for the part read alone; what is read is the same either
  // way, only slower.
  bool wholePictures = false;
};

class SimulatorHost {
 public:
  // Unknown runway or a window too small: std::invalid_argument.
  explicit SimulatorHost(SimulatorHostOptions options);
  ~SimulatorHost();
  SimulatorHost(const SimulatorHost&) = delete;
  SimulatorHost& operator=(const SimulatorHost&) = delete;

  platform::HWND RenderWindow() const { return window_; }
  platform::DWORD ProcessId() const { return process_; }
  platform::DWORD ThreadId() const { return thread_; }
  // The aircraft now, the model advanced to the platform clock first.
  TruthSnapshot Observe();

  // Faults, callable from any thread while the host lives (FaultInjector
  // drives them; where the window is on the screen is the desktop's own).
  // The render window destroyed, as when Google Earth closes it; for good.
  void CloseRenderWindow();
  // The picture with or without the HUD.
  void ShowHud(bool shown);
  // The automation server dies (objects held answer RPC_E_DISCONNECTED and
  // CoCreateInstance fails), or a new one starts (new objects answer).
  void RunAutomation(bool running);
  // The process's times stop where they are, or follow the steps again.
  void FreezeProcessTimes(bool frozen);
  // Clicks and keys posted to the render window are lost, or taken again.
  void DropInput(bool dropped);

  // Kernel and user time added per physics step, in 100 ns units.
  static constexpr std::uint64_t kKernelTimePerStep = 25;
  static constexpr std::uint64_t kUserTimePerStep = 75;

 private:
  struct Core;

  std::shared_ptr<const World> world_;
  std::shared_ptr<Core> core_;
  std::mutex automationMutex_;
  std::shared_ptr<AutomationLink> link_;
  bool offersAutomation_ = false;
  bool registeredAutomation_ = false;
  platform::DWORD thread_ = 0;
  platform::HWND window_ = 0;
  platform::DWORD process_ = 0;
};

}  // namespace simulator
