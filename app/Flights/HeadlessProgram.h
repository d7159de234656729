#pragma once
// The whole program without windows, for a headless flight: the built-in
// simulator with its render window, the flight data recorder, the main
// window's hub with its five worker threads, and the normal-view panel.
// Made and used on one thread, inside a simulated clock that the caller
// installed; the destructor ends the threads and the windows.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ZAV_AutoPilot/MainWindow/ZAV_FlightDataRecorder.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_MainParent_Dialog.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_NormalView_Panel.h"
#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Simulator/Host/Fault.h"
#include "ZAV_Simulator/Host/FaultInjector.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_Simulator/Model/AircraftType.h"
#include "ZAV_Simulator/Model/World.h"
#include "app/Flights/ProgramSetup.h"
#include "app/Flights/TruthFile.h"

namespace ornavel {

class HeadlessProgram {
 public:
  // What reaches the main window, for whoever watches the flight.
  struct HubError {
    double atS = 0.0;  // seconds of the flight
    int error = 0;     // a ZAV_ErrorType
  };
  struct Watch {
    int statusRecords = 0;
    int errors = 0;
    std::vector<HubError> errorsSeen;
    double lastStatusS = -1.0;  // the last status record's seconds of the flight; -1: none
    double lastFixS = -1.0;     // the last automation reading's, likewise
    bool planDone = false;
    int currentWaypoint = -1;
    int secondsToGo = -1;
  };

  explicit HeadlessProgram(const ProgramSetup& setup);
  ~HeadlessProgram();
  HeadlessProgram(const HeadlessProgram&) = delete;
  HeadlessProgram& operator=(const HeadlessProgram&) = delete;

  // The built-in simulator; none when flying Google Earth.
  simulator::SimulatorHost& Host() { return *host_; }
  bool HasHost() const { return host_ != nullptr; }
  // The aircraft now: the built-in simulator's truth, the truth another
  // simulator writes, or else what the autopilot last read of it.
  simulator::TruthSnapshot Observe();
  // The simulator's render window as this program knows it (0 for Google Earth's).
  platform::HWND RenderWindow() const;
  ZAV_MainParent_Dialog& MainWindow();
  ZAV_NormalView_Panel& Panel() { return panel_; }
  const Watch& Watched() const;

  // Runs the program's messages; every `sampleMs` of virtual time calls
  // sample with the seconds since the first call, until it returns false.
  // The faults of the setup are injected from the first call on.
  void FlyWhile(unsigned sampleMs, const std::function<bool(double elapsedS)>& sample);
  // The faults injected so far, each with its seconds of the flight.
  std::vector<simulator::Fault> InjectedFaults() const;

 private:
  class WatchedMainWindow;
  class Ticker;

  std::unique_ptr<simulator::SimulatorHost> host_;
  std::unique_ptr<TruthFile> truthFile_;
  std::vector<simulator::Fault> faults_;
  std::unique_ptr<simulator::FaultInjector> injector_;
  std::unique_ptr<ZAV_FlightDataRecorder> recorder_;
  std::unique_ptr<WatchedMainWindow> mainWindow_;
  ZAV_NormalView_Panel panel_;
};

}  // namespace ornavel
