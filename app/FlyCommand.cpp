// ornavel fly: the built-in simulator in a window, flown by hand with the
// same clicks and keys the autopilot posts to it, on the real clock.

#include <QApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_Simulator/Model/AircraftType.h"
#include "ZAV_Simulator/Model/World.h"
#include "ZAV_Simulator/Render/HudLayout.h"
#include "ZAV_UI/FlyWindow.h"
#include "app/CommandRegistry.h"
#include "app/Display.h"

namespace {

struct FlyOptions {
  std::string aircraft = "SR22";
  std::string runway = "EGLL 27";
  int width = 1278;
  int height = 933;
};

// Where the render window sits on the virtual screen.
constexpr int kWindowLeft = 200;
constexpr int kWindowTop = 120;
// The picture is marked stale and copied out this often: 25 times a second.
constexpr int kRefreshMilliseconds = 40;

// Qt ends the process on a display it cannot open; say so plainly and exit
// with an error status instead of aborting.
void ExitOnFatalQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "ornavel fly: could not open a window: %s\n", message.toLocal8Bit().constData());
    std::_Exit(1);
  }
  if (type != QtDebugMsg) {
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
  }
}

int RunFly(const FlyOptions& options) {
  const auto aircraft = simulator::AircraftTypeFromName(options.aircraft);
  if (!aircraft) {
    std::cerr << "ornavel fly: unknown aircraft \"" << options.aircraft << "\"; choose SR22, F-16 or Other.\n";
    return 1;
  }
  auto world = std::make_shared<const simulator::World>();
  if (world->terrain.FindRunway(options.runway) == nullptr) {
    std::cerr << "ornavel fly: no runway named \"" << options.runway << "\"; the runways:";
    const char* separator = " ";
    for (const simulator::Runway& runway : world->terrain.Runways()) {
      std::cerr << separator << runway.name;
      separator = ", ";
    }
    std::cerr << ".\n";
    return 1;
  }
  if (!ornavel::HasDisplay()) {
    std::cerr << "ornavel fly: no display. It needs a window system: set DISPLAY or WAYLAND_DISPLAY "
                 "(or QT_QPA_PLATFORM), or run it under xvfb-run.\n";
    return 1;
  }
  qInstallMessageHandler(ExitOnFatalQtMessage);
  static int argc = 1;
  static char name[] = "ornavel";
  static char* argv[] = {name, nullptr};
  QApplication application(argc, argv);

  // The platform's clock is the real one unless a run installs another.
  simulator::SimulatorHostOptions hostOptions;
  hostOptions.aircraft = *aircraft;
  hostOptions.runway = options.runway;
  hostOptions.world = world;
  hostOptions.left = kWindowLeft;
  hostOptions.top = kWindowTop;
  hostOptions.width = options.width;
  hostOptions.height = options.height;
  hostOptions.refreshMilliseconds = kRefreshMilliseconds;
  std::unique_ptr<simulator::SimulatorHost> host;
  try {
    host = std::make_unique<simulator::SimulatorHost>(hostOptions);
  } catch (const std::invalid_argument& error) {
    std::cerr << "ornavel fly: " << error.what() << "\n";
    return 1;
  }

  const QString title = QString::fromStdString("Ornavel: " + std::string(simulator::AircraftTypeName(*aircraft)) +
                                               " at " + options.runway);
  ui::FlyWindow window(host->RenderWindow(), title, kRefreshMilliseconds);
  window.show();
  return application.exec();
}

const ornavel::CommandRegistration registration([](CLI::App& app) {
  auto options = std::make_shared<FlyOptions>();
  CLI::App* fly = app.add_subcommand("fly", "Fly the built-in simulator by hand in a window");
  fly->add_option("--aircraft", options->aircraft, "SR22, F-16 or Other")->capture_default_str();
  fly->add_option("--runway", options->runway, "Runway to start on, e.g. \"EGLL 27\"")->capture_default_str();
  const int maxWidth = platform::VirtualDesktop::kDefaultWidth - kWindowLeft;
  const int maxHeight = platform::VirtualDesktop::kDefaultHeight - kWindowTop;
  fly->add_option("--width", options->width, "Render window client width in pixels")
      ->check(CLI::Range(simulator::HudLayout::kMinimumSide, maxWidth))
      ->capture_default_str();
  fly->add_option("--height", options->height, "Render window client height in pixels")
      ->check(CLI::Range(simulator::HudLayout::kMinimumSide, maxHeight))
      ->capture_default_str();
  fly->callback([options] {
    const int code = RunFly(*options);
    if (code != 0) throw CLI::RuntimeError(code);
  });
});

}  // namespace
