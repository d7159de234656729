#pragma once
// Where a command writes: its output, its messages, and the JSON summary
// of what it measured, and the charts when the build can draw them.
// Messages go out as "ornavel <command>: ...".

#include <ostream>
#include <string>
#include <string_view>

#include "app/CommandLine/ExitCode.h"
#include "app/Flights/ChartWriter.h"
#include "app/Reports/JsonObject.h"

namespace ornavel {

class Console {
 public:
  // command: "demo"; empty for the program itself. charts: null when the
  // build draws none.
  Console(std::string command, std::ostream& out, std::ostream& err, const ChartWriter* charts = nullptr);

  std::ostream& Out() { return out_; }
  std::ostream& Err() { return err_; }
  const ChartWriter* Charts() const { return charts_; }

  // One line on the error stream; Fail returns ExitCode::Failed for the command to return.
  void Note(std::string_view message);
  ExitCode Fail(std::string_view message);

  // A summary begun with the command's name and the program's version.
  JsonObject Summary() const;
  // Writes the summary, ending in "passed", when a file was asked for (path
  // not empty); replaces the file. Failed, with the reason said, when it
  // can't be written; else the verdict.
  ExitCode WriteSummary(const std::string& path, JsonObject summary, ExitCode verdict);

 private:
  std::string command_;
  std::ostream& out_;
  std::ostream& err_;
  const ChartWriter* charts_;
};

}  // namespace ornavel
