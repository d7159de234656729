// "ornavel vs-exercise": the developer's fixed controller exercise. Shows a
// tuner what PID algorithm 12 does on a saturated bank loop; the steps use a
// forced 1 s time step, so the run finishes at once.

#include <memory>
#include <string>

#include "ZAV_AutoPilot/ControlLaws/ZAV_PIDExercise.h"
#include "app/CommandLine/Command.h"
#include "app/CommandLine/TextFile.h"

namespace {

struct VsExerciseArguments {
  std::string out;
  bool force = false;
};

ornavel::ExitCode RunVsExercise(const VsExerciseArguments& arguments, ornavel::Console& console) {
  const std::string csv = ZAV_RunPIDExercise();
  if (const ornavel::TextFileWrite write = ornavel::WriteTextFile(arguments.out, csv, arguments.force);
      !write.written) {
    return console.Fail(write.wasThere ? write.problem + "; --force replaces it, --out FILE writes another"
                                       : write.problem);
  }
  console.Out() << "Wrote " << arguments.out
                << ": target bank, stick X and error of a bank controller on algorithm 12, one line per 1 s step\n";
  return ornavel::ExitCode::Done;
}

const ornavel::RegisteredCommand registration(
    "vs-exercise", "Run the fixed bank-controller exercise (PID algorithm 12) and write OrnavelVS.csv here",
    [](ornavel::Command& command) {
      auto arguments = std::make_shared<VsExerciseArguments>();
      command.Add(ornavel::options::OutputFile(ZAV_PIDExerciseFileName, "CSV file to write"), arguments->out);
      command.Add(ornavel::options::kForce, arguments->force);
      command.Runs([arguments](ornavel::Console& console) { return RunVsExercise(*arguments, console); });
    });

}  // namespace
