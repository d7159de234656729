// ornavel_tool templates: makes the character templates (resource 151) from
// the simulator's HUD font and writes them where the build picks them up.
// A command of the developer tool (tools/), not of the program.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"
#include "app/CommandLine/Command.h"
#include "tools/TemplateGeneration.h"

namespace {

// Generates the template resource and writes it to `output`. It prints how many samples went into
// each template, then loads the written bytes into a matcher and reads test numbers back. It
// succeeds only when every reading is right.
ornavel::ExitCode MakeTemplates(const std::string& output, ornavel::Console& console) {
  std::ostream& out = console.Out();
  std::ostream& err = console.Err();
  templates::GenerationReport report;
  const std::vector<unsigned char> bytes = templates::GenerateTemplateResource(&report);
  // Any refused sample stops the command before the file is touched, so an earlier resource stays
  // as it was.
  if (!report.refusedSamples.empty()) {
    err << "templates: " << report.refusedSamples.size() << " samples did not cut into their characters, the first: \""
        << report.refusedSamples.front() << "\"\n";
    return ornavel::ExitCode::Failed;
  }
  // Binary with truncation, so a shorter resource leaves no old bytes behind. The stream is closed
  // before the check so that a failed flush also shows as an error.
  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    err << "templates: cannot write " << output << "\n";
    return ornavel::ExitCode::Failed;
  }
  // Counts are printed in the template order named here: minus, the ten digits, then E, N, S, W.
  out << "Wrote " << bytes.size() << " bytes to " << output << "\nSamples per template (-, 0 .. 9, E, N, S, W):";
  for (int n : report.samplesPerTemplate) {
    out << ' ' << n;
  }
  out << '\n';

  ZAV_MatchCharacters matcher;
  // Loaded from the bytes just made rather than from any built-in resource, so the accuracy
  // describes this output.
  matcher.ZAV_LoadBitmaps(bytes);
  const templates::Accuracy accuracy = templates::MeasureAccuracy(matcher);
  out << "Read back: " << accuracy.nCorrect << " of " << accuracy.nReadings << " numbers right\n"
      << "Closest call: " << accuracy.smallestMarginAt << ", margin " << accuracy.smallestMargin
      << " of the largest error\n";
  for (const std::string& wrong : accuracy.wrong) {
    out << "  wrong: " << wrong << '\n';
  }
  return accuracy.nCorrect == accuracy.nReadings ? ornavel::ExitCode::Done : ornavel::ExitCode::Failed;
}

const ornavel::RegisteredCommand registration(
    "templates", "Make the character templates (resource 151) from the HUD font", [](ornavel::Command& command) {
      auto output = std::make_shared<std::string>();
      // By default, the file lands where the build picks it up.
      command.Add(ornavel::PathOption{"-o,--output", "Where to write the template resource",
                                      "resources/ZAV_MatchCharacters_151.bin"},
                  *output);
      command.Runs([output](ornavel::Console& console) { return MakeTemplates(*output, console); });
    });

}  // namespace
