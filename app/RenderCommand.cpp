// ornavel render: the simulator's render window picture for one state, as a PNG.

#include <iostream>
#include <string>

#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Simulator/Render/HudLayout.h"
#include "ZAV_Simulator/Render/HudRenderer.h"
#include "ZAV_Simulator/Render/PngWriter.h"
#include "app/CommandRegistry.h"

namespace {

// Defaults used when an option is not given: a 1278 by 933 client area and render.png. runwayView
// is used only with --runway.
struct RenderOptions {
  int width = 1278;
  int height = 933;
  simulator::HudValues values;
  bool runway = false;
  simulator::RunwayInView runwayView;
  std::string out = "render.png";
};

// Returns 1 when the HUD cannot lay out at this size or the PNG cannot be written, and 0 after the
// file is written.
int RunRender(const RenderOptions& options) {
  const simulator::HudLayout layout(options.width, options.height);
  // The size passes the parser's range checks yet can still be too small for the HUD layout.
  if (!layout.Supported()) {
    std::cerr << "The HUD needs a window whose smaller side is at least " << simulator::HudLayout::kMinimumSide
              << " pixels; " << options.width << " x " << options.height << " is too small.\n";
    return 1;
  }
  // A copy, so the parsed options stay as given; without the flag, the runway field keeps what
  // HudValues holds by default.
  simulator::HudValues values = options.values;
  if (options.runway) values.runway = options.runwayView;
  platform::Bitmap picture(options.width, options.height);
  simulator::HudRenderer().Render(values, picture);
  std::string error;
  // On failure the writer's message is printed as it stands.
  if (!simulator::PngWriter::Write(picture, options.out, &error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::cout << "Wrote " << options.out << " (" << options.width << " x " << options.height << ")\n";
  return 0;
}

// Runs when the registry builds the parser. The options sit in a shared_ptr because the option
// bindings write into its fields and the callback reads them after parsing.
const ornavel::CommandRegistration registration([](CLI::App& app) {
  auto options = std::make_shared<RenderOptions>();
  CLI::App* render = app.add_subcommand("render", "Write the simulator's render window picture (scene and HUD) as a PNG");
  // Range checks reject out-of-range values while parsing, before RunRender runs.
  render->add_option("--width", options->width, "Client width in pixels")->check(CLI::Range(1, 16384));
  render->add_option("--height", options->height, "Client height in pixels")->check(CLI::Range(1, 16384));
  simulator::HudValues& v = options->values;
  render->add_option("--altitude", v.altitudeFt, "Altitude, ft")->check(CLI::Range(-2000.0, 99000.0));
  render->add_option("--speed", v.speedKt, "Indicated airspeed, kt")->check(CLI::Range(-100.0, 2000.0));
  render->add_option("--heading", v.headingDeg, "Heading, degrees")->check(CLI::Range(-360.0, 720.0));
  render->add_option("--bank", v.bankDeg, "Bank, degrees, right wing down positive")->check(CLI::Range(-180.0, 180.0));
  render->add_option("--pitch", v.pitchDeg, "Pitch, degrees, nose up positive")->check(CLI::Range(-90.0, 90.0));
  render->add_option("--vertical-speed", v.verticalSpeedFpm, "Vertical speed, ft/min")
      ->check(CLI::Range(-99999.0, 99999.0));
  render->add_option("--throttle", v.throttle, "Throttle, 0 .. 1000")->check(CLI::Range(0.0, 1000.0));
  render->add_option("--elevator", v.elevator, "Elevator, -1 .. 1 (the inner gauge)")->check(CLI::Range(-1.0, 1.0));
  render->add_option("--height-above-ground", v.heightAboveGroundFt, "Eye height above the ground, ft")
      ->check(CLI::Range(0.0, 100000.0));
  // The position on the ground plane has no range check.
  render->add_option("--north", v.northFt, "Position on the ground plane, ft north");
  render->add_option("--east", v.eastFt, "Position on the ground plane, ft east");
  render->add_flag("--runway", options->runway, "Show a runway");
  render->add_option("--runway-along", options->runwayView.alongFt,
                     "Aircraft's distance along the runway from the threshold, ft (negative before it)");
  render->add_option("--runway-across", options->runwayView.acrossFt,
                     "Aircraft's distance right of the centreline, ft");
  render->add_option("--runway-heading", options->runwayView.headingDeg, "Runway heading, degrees");
  render->add_option("--runway-length", options->runwayView.lengthFt, "Runway length, ft")
      ->check(CLI::Range(100.0, 30000.0));
  render->add_option("--runway-width", options->runwayView.widthFt, "Runway width, ft")->check(CLI::Range(20.0, 500.0));
  render->add_option("--out", options->out, "PNG file to write");
  render->callback([options] {
    const int code = RunRender(*options);
    // A nonzero code is thrown as CLI::RuntimeError carrying it, so the parser's caller can exit
    // with it.
    if (code != 0) throw CLI::RuntimeError(code);
  });
});

}  // namespace
