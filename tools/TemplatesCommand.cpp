// ornavel_tool templates: makes the character templates (resource 151) from
// the simulator's HUD font and writes them where the build picks them up.

#include <fstream>
#include <iostream>
#include <string>

#include "ZAV_MatchCharacters/ZAV_MatchCharacters.h"
#include "app/CommandRegistry.h"
#include "tools/TemplateGeneration.h"

namespace {

// Generates the templates and writes them only if every sample cut into its characters. It then
// prints the sample counts and reads the bytes back to measure accuracy. It returns 1 unless every
// reading was right.
int MakeTemplates(const std::string& output) {
  templates::GenerationReport report;
  const std::vector<unsigned char> bytes = templates::GenerateTemplateResource(&report);
  if (!report.refusedSamples.empty()) {
    std::cerr << "templates: " << report.refusedSamples.size()
              << " samples did not cut into their characters, the first: \"" << report.refusedSamples.front()
              << "\"\n";
    return 1;
  }
  // Truncation makes a shorter output replace the old file completely.
  std::ofstream file(output, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // The stream is checked after close, so a failure while writing or flushing is also reported.
  if (!file) {
    std::cerr << "templates: cannot write " << output << "\n";
    return 1;
  }
  std::cout << "Wrote " << bytes.size() << " bytes to " << output << "\nSamples per template (-, 0 .. 9, E, N, S, W):";
  for (int n : report.samplesPerTemplate) {
    std::cout << ' ' << n;
  }
  std::cout << '\n';

  // Accuracy is measured on the generated bytes in memory, not on the file just written.
  ZAV_MatchCharacters matcher;
  matcher.ZAV_LoadBitmaps(bytes);
  const templates::Accuracy accuracy = templates::MeasureAccuracy(matcher);
  std::cout << "Read back: " << accuracy.nCorrect << " of " << accuracy.nReadings << " numbers right\n"
            << "Closest call: " << accuracy.smallestMarginAt << ", margin " << accuracy.smallestMargin
            << " of the largest error\n";
  for (const std::string& wrong : accuracy.wrong) {
    std::cout << "  wrong: " << wrong << '\n';
  }
  return accuracy.nCorrect == accuracy.nReadings ? 0 : 1;
}

// Registers the subcommand during static initialisation, before main parses the command line.
const ornavel::CommandRegistration registration([](CLI::App& app) {
  auto* command = app.add_subcommand("templates", "Make the character templates (resource 151) from the HUD font");
  // Held in a shared_ptr so the option's target outlives this lambda; the callback captures it by
  // copy.
  auto output = std::make_shared<std::string>("resources/ZAV_MatchCharacters_151.bin");
  command->add_option("-o,--output", *output, "Where to write the template resource")->capture_default_str();
  command->callback([output] {
    const int result = MakeTemplates(*output);
    if (result != 0) {
      // A non-zero result is thrown as CLI::RuntimeError, which carries it out as the exit code.
      throw CLI::RuntimeError(result);
    }
  });
});

}  // namespace
