// ornavel fly: the built-in simulator in a window on the real clock, and the
// autopilot's main window beside it: the pilot engages the autopilot there,
// or flies by hand with the same clicks and keys the autopilot posts.

#include <QCoreApplication>
#include <QObject>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>

#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_Simulator/Model/AircraftType.h"
#include "ZAV_UI/DisplayProbe.h"
#include "ZAV_UI/MainWindow/MainWindow.h"
#include "ZAV_UI/RunFlyWindow.h"
#include "app/CommandLine/Command.h"
#include "app/Flights/Defaults.h"

namespace {

struct FlyArguments {
  simulator::AircraftType aircraft{};
  std::string runway;
  int width = 0;
  int height = 0;
};

// The picture is marked stale and copied out this often: 25 times a second.
constexpr int kRefreshMilliseconds = 40;

ornavel::ExitCode RunFly(const FlyArguments& arguments, ornavel::Console& console) {
  if (const ui::DisplayProbe display = ui::ProbeDisplay(); !display.usable) {
    return console.Fail(display.problem + "; flying needs windows: run it on a desktop or under xvfb-run -a");
  }
  // The platform's clock is the real one unless a run installs another.
  simulator::SimulatorHostOptions hostOptions;
  hostOptions.aircraft = arguments.aircraft;
  hostOptions.runway = arguments.runway;
  hostOptions.left = ornavel::Defaults::kWindowLeft;
  hostOptions.top = ornavel::Defaults::kWindowTop;
  hostOptions.width = arguments.width;
  hostOptions.height = arguments.height;
  hostOptions.refreshMilliseconds = kRefreshMilliseconds;
  std::unique_ptr<simulator::SimulatorHost> host;
  try {
    host = std::make_unique<simulator::SimulatorHost>(hostOptions);
  } catch (const std::invalid_argument& error) {
    return console.Fail(error.what());
  }
  const std::string title =
      "Ornavel: " + std::string(simulator::AircraftTypeName(arguments.aircraft)) + " at " + arguments.runway;
  const auto makeMainWindow = [aircraft = arguments.aircraft]() -> std::unique_ptr<QWidget> {
    auto window = std::make_unique<ui::MainWindow>();
    window->Hub().ZAV_ChooseAircraft(static_cast<int>(aircraft));
    QObject::connect(window.get(), &ui::MainWindow::Closed, &QCoreApplication::quit);
    return window;
  };
  return ui::RunFlyWindow(host->RenderWindow(), title, kRefreshMilliseconds, makeMainWindow) == 0
             ? ornavel::ExitCode::Done
             : ornavel::ExitCode::Failed;
}

const ornavel::RegisteredCommand registration(
    "fly", "Fly the built-in simulator in a window, with the autopilot's main window beside it",
    [](ornavel::Command& command) {
      auto arguments = std::make_shared<FlyArguments>();
      command.Add(ornavel::options::kAircraft, arguments->aircraft);
      command.Add(ornavel::options::kRunway, arguments->runway);
      command.Add(ornavel::options::kWidth, arguments->width);
      command.Add(ornavel::options::kHeight, arguments->height);
      command.Runs([arguments](ornavel::Console& console) { return RunFly(*arguments, console); });
    });

}  // namespace
