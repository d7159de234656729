/*
 * Says a command's messages on the error stream, prefixed with the program and command names, and
 * builds and writes its JSON summary with a "passed" flag from the verdict.
 */
#include "app/CommandLine/Console.h"

#include <utility>

#include "app/CommandLine/Program.h"
#include "app/CommandLine/TextFile.h"

namespace ornavel {

Console::Console(std::string command, std::ostream& out, std::ostream& err, const ChartWriter* charts)
    : command_(std::move(command)), out_(out), err_(err), charts_(charts) {}

void Console::Note(std::string_view message) {
  // Output is flushed first, so a message lands after what was already written when both streams
  // share one terminal.
  out_.flush();
  err_ << kProgramName << (command_.empty() ? "" : " ") << command_ << ": " << message << "\n" << std::flush;
}

ExitCode Console::Fail(std::string_view message) {
  Note(message);
  return ExitCode::Failed;
}

JsonObject Console::Summary() const {
  JsonObject summary;
  summary.Text("command", command_).Text("version", ProgramVersion());
  return summary;
}

ExitCode Console::WriteSummary(const std::string& path, JsonObject summary, ExitCode verdict) {
  // No file asked for: nothing is written and the verdict passes through unchanged.
  if (path.empty()) return verdict;
  summary.Flag("passed", verdict == ExitCode::Done);
  // A failed write turns even a Done verdict into Failed.
  if (const TextFileWrite write = WriteTextFile(path, summary.ToString(), true); !write.written) {
    return Fail(write.problem);
  }
  return verdict;
}

}  // namespace ornavel
