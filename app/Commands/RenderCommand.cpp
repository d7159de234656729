// ornavel render: the simulator's render window picture for one state, as a PNG.

#include <memory>
#include <string>

#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_Simulator/Render/HudRenderer.h"
#include "ZAV_Simulator/Render/PngWriter.h"
#include "app/CommandLine/Command.h"
#include "app/Flights/Defaults.h"

namespace {

// `width` and `height` stay 0 only until the parser fills them within their bounds. `runwayView`
// is used only when `runway` is set.
struct RenderArguments {
  int width = 0;
  int height = 0;
  simulator::HudValues values;
  bool runway = false;
  simulator::RunwayInView runwayView;
  std::string out;
};

// A picture need not fit the virtual screen: only the HUD's smallest window bounds it.
constexpr int kLargestSide = 16384;

// Works on a copy of the HUD values so that the runway can be attached without touching the parsed
// arguments. Unless `--runway` was given, the `--runway-*` options have no effect on the picture.
// The bitmap takes the requested size, and the renderer draws into it before it is written.
ornavel::ExitCode RunRender(const RenderArguments& arguments, ornavel::Console& console) {
  simulator::HudValues values = arguments.values;
  if (arguments.runway) values.runway = arguments.runwayView;
  platform::Bitmap picture(arguments.width, arguments.height);
  simulator::HudRenderer().Render(values, picture);
  // The error string is scoped to the `if`. On failure, the writer's message becomes the command's
  // failure.
  if (std::string error; !simulator::PngWriter::Write(picture, arguments.out, &error)) {
    return console.Fail(error);
  }
  console.Out() << "Wrote " << arguments.out << " (" << arguments.width << " x " << arguments.height << ")\n";
  return ornavel::ExitCode::Done;
}

const ornavel::RegisteredCommand registration(
    "render", "Write the simulator's render window picture (scene and HUD) as a PNG", [](ornavel::Command& command) {
      using Number = ornavel::NumberOption<double>;
      auto arguments = std::make_shared<RenderArguments>();
      // Each side is bounded below by `Defaults::kMinimumSide` and above by `kLargestSide`, not by
      // any screen size.
      command.Add(ornavel::options::kWidth.Within(ornavel::Defaults::kMinimumSide, kLargestSide), arguments->width);
      command.Add(ornavel::options::kHeight.Within(ornavel::Defaults::kMinimumSide, kLargestSide), arguments->height);
      simulator::HudValues& v = arguments->values;
      // `Number{name, help, low, high}` rejects values outside the range. The options given
      // without bounds, such as `--north`, `--east` and the runway position, accept any number.
      command.Add(Number{"--altitude", "Altitude, ft", -2000.0, 99000.0}, v.altitudeFt);
      command.Add(Number{"--speed", "Indicated airspeed, kt", -100.0, 2000.0}, v.speedKt);
      command.Add(Number{"--heading", "Heading, degrees", -360.0, 720.0}, v.headingDeg);
      command.Add(Number{"--bank", "Bank, degrees, right wing down positive", -180.0, 180.0}, v.bankDeg);
      command.Add(Number{"--pitch", "Pitch, degrees, nose up positive", -90.0, 90.0}, v.pitchDeg);
      command.Add(Number{"--vertical-speed", "Vertical speed, ft/min", -99999.0, 99999.0}, v.verticalSpeedFpm);
      // Throttle runs 0 to 1000 here, a wider scale than the elevator's -1 to 1.
      command.Add(Number{"--throttle", "Throttle", 0.0, 1000.0}, v.throttle);
      command.Add(Number{"--elevator", "Elevator (the inner gauge)", -1.0, 1.0}, v.elevator);
      command.Add(Number{"--height-above-ground", "Eye height above the ground, ft", 0.0, 100000.0},
                  v.heightAboveGroundFt);
      command.Add(Number{"--north", "Position on the ground plane, ft north"}, v.northFt);
      command.Add(Number{"--east", "Position on the ground plane, ft east"}, v.eastFt);
      simulator::RunwayInView& r = arguments->runwayView;
      command.Add(ornavel::FlagOption{"--runway", "Show a runway"}, arguments->runway);
      command.Add(Number{"--runway-along",
                         "Aircraft's distance along the runway from the threshold, ft (negative "
                         "before it)"},
                  r.alongFt);
      command.Add(Number{"--runway-across", "Aircraft's distance right of the centreline, ft"}, r.acrossFt);
      command.Add(Number{"--runway-heading", "Runway heading, degrees"}, r.headingDeg);
      command.Add(Number{"--runway-length", "Runway length, ft", 100.0, 30000.0}, r.lengthFt);
      command.Add(Number{"--runway-width", "Runway width, ft", 20.0, 500.0}, r.widthFt);
      // Written to render.png in the working directory unless another file is named.
      command.Add(ornavel::options::OutputFile("render.png", "PNG file to write"), arguments->out);
      command.Runs([arguments](ornavel::Console& console) { return RunRender(*arguments, console); });
    });

}  // namespace
