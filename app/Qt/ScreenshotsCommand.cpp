// ornavel screenshots: the documentation's pictures of the main window's
// normal view and diagnostic view and of the flight plan dialog (with the
// built-in plan, examples/egll-circuit.plan, opened and added), taken from
// the real windows on Qt's offscreen platform (no display needed) while the
// autopilot flies the built-in simulator on the simulated clock.

#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "ZAV_AutoPilot/FlightPlanDialog/ZAV_Waypoints_Dialog.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_UI/FlightPlan/FlightPlanDialog.h"
#include "ZAV_UI/MainWindow/MainWindow.h"
#include "ZAV_UI/MainWindow/PlatformMessagePump.h"
#include "app/CommandLine/Command.h"
#include "app/Examples/BuiltInPlan.h"

namespace {

namespace fs = std::filesystem;

struct ScreenshotsArguments {
  std::string outputDir;
};

// Virtual seconds flown before the first picture, so that the views show a
// settled flight, and after each change of view.
constexpr double kFlySeconds = 40.0;
constexpr double kSettleSeconds = 2.0;
// The name the dialog shows for the plan it opened.
constexpr const char* kPlanName = "egll-circuit.plan";

class Shots {
 public:
  Shots(fs::path folder, ornavel::Console& console) : folder_(std::move(folder)), console_(console) {}

  bool Take(QWidget& widget, const std::string& name) {
    const fs::path file = folder_ / name;
    if (!widget.grab().save(QString::fromStdString(file.string()), "PNG")) {
      console_.Fail("can't write " + file.string());
      return false;
    }
    console_.Out() << "Wrote " << file.string() << " (" << widget.width() << " x " << widget.height() << ")\n";
    return true;
  }

 private:
  fs::path folder_;
  ornavel::Console& console_;
};

// The plan built into the program, as a file for the dialog to open.
bool WriteBuiltInPlan(const fs::path& file, ornavel::Console& console) {
  std::ofstream out(file, std::ios::binary);
  out << ornavel::BuiltInPlan();
  out.close();
  if (!out) {
    console.Note("can't write " + file.string());
    return false;
  }
  return true;
}

// In level flight west of Heathrow, turning onto 300 at 3000 ft and 120 kt.
void EngageHolds(ui::NormalViewPanel& panel) {
  ZAV_NormalView_Panel& logic = panel.Logic();
  logic.ZAV_EnterHeading(300);
  logic.ZAV_SetHeadingHeld(true);
  logic.ZAV_EnterAltitude(3000);
  logic.ZAV_SetAltitudeHeld(true);
  logic.ZAV_EnterSpeed(120);
  logic.ZAV_SetSpeedHeld(true);
  logic.ZAV_SetEngaged(true);
}

ornavel::ExitCode RunScreenshots(const ScreenshotsArguments& arguments, ornavel::Console& console) {
  const fs::path folder = arguments.outputDir;
  if (std::error_code error; !fs::create_directories(folder, error) && error) {
    return console.Fail("can't make the folder " + folder.string() + ": " + error.message());
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "ornavel";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  platform::SimulatedClock clock;
  platform::ScopedClock scope(clock);
  simulator::SimulatorHostOptions options;
  options.inFlight = simulator::InFlightStart{};
  simulator::SimulatorHost host(options);

  Shots shots(folder, console);
  ui::MainWindow window;
  window.show();
  EngageHolds(*window.Panel());
  ui::PlatformMessagePump::RunFor(kFlySeconds);
  bool written = shots.Take(window, "main-window-normal-view.png");

  window.ShowDiagnosticView();
  ui::PlatformMessagePump::RunFor(kSettleSeconds);
  written = written && shots.Take(window, "main-window-diagnostic-view.png");

  window.ShowNormalView();
  window.OpenFlightPlan();
  auto* plan = qobject_cast<ui::FlightPlanDialog*>(window.FlightPlan());
  const fs::path planFolder = fs::temp_directory_path() / ("ornavel-screenshots-" + std::to_string(getpid()));
  const fs::path planFile = planFolder / kPlanName;
  std::error_code ignored;
  const bool loaded = plan != nullptr && fs::create_directories(planFolder, ignored) &&
                      WriteBuiltInPlan(planFile, console) && plan->LoadFile(planFile);
  fs::remove_all(planFolder, ignored);
  if (!loaded) {
    return console.Fail("can't open the built-in flight plan in the flight plan dialog");
  }
  plan->Logic().ZAV_AddAllAtEnd();
  ui::PlatformMessagePump::RunFor(kSettleSeconds);
  written = written && shots.Take(*plan, "flight-plan-dialog.png");

  window.close();
  return written ? ornavel::ExitCode::Done : ornavel::ExitCode::Failed;
}

const ornavel::RegisteredCommand registration(
    "screenshots", "Write pictures of the autopilot's windows for the documentation (no display needed)",
    [](ornavel::Command& command) {
      auto arguments = std::make_shared<ScreenshotsArguments>();
      command.Add(ornavel::PathOption{"--output-dir", "Folder to write the PNG files to", "docs/images"},
                  arguments->outputDir);
      command.Runs([arguments](ornavel::Console& console) { return RunScreenshots(*arguments, console); });
    });

}  // namespace
