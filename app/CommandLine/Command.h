#pragma once
// The command-line layer every `ornavel` command is built on. A command is
// one file in app/ that registers itself; its options come from shared
// definitions (SharedOptions.h: name, help, range, default, written once) or
// from its own, one line each:
//
//   struct HoldArguments {
//     simulator::AircraftType aircraft{};
//     double minutes = 0.0;
//     double radiusNm = 1.0;  // the default of an option of its own
//     std::string summaryJson;
//   };
//
//   const ornavel::RegisteredCommand registration(
//       "hold", "Fly a holding pattern, headless", [](ornavel::Command& command) {
//         auto arguments = std::make_shared<HoldArguments>();
//         command.Add(ornavel::options::kAircraft, arguments->aircraft);  // sets the default too
//         command.Add(ornavel::options::kMinutes, arguments->minutes);
//         command.Add(ornavel::NumberOption<double>{"--radius", "Turn radius in nm", 0.5, 5.0}, arguments->radiusNm);
//         command.Add(ornavel::options::kSummaryJson, arguments->summaryJson);
//         command.Runs([arguments](ornavel::Console& console) {
//           console.Out() << "...";
//           if (drifted) return console.Fail("the hold drifted 0.4 nm (at most 0.2)");
//           ornavel::JsonObject summary = console.Summary();  // for --summary-json
//           summary.Number("driftNm", 0.1);
//           return console.WriteSummary(arguments->summaryJson, summary, ornavel::ExitCode::Done);
//         });
//       });
//
// Each value is checked once, as it is parsed: a number must be a finite
// number (a whole one for an int) within the option's range, a name one of
// the choices in any case, a file name not empty. Any argument error ends
// the program with ExitCode::Usage and "ornavel hold: --radius: ...", before
// the command runs. The command returns ExitCode::Done, or ExitCode::Failed
// when what it measured missed its figure or a file could not be written
// (console.Fail says why). A new shared option goes into SharedOptions, its
// default into Defaults.h. An option of a kind of its own ("--wind DIR/KT")
// is a struct like PathOption: name, defaultValue (optional), HelpText(),
// TypeName(), DefaultText(value) and Parse(text, value), which returns what
// is wrong with the text or nothing.

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/CommandLine/ChoiceOption.h"
#include "app/CommandLine/RegisteredCommand.h"
#include "app/CommandLine/Console.h"
#include "app/CommandLine/ExitCode.h"
#include "app/CommandLine/FlagOption.h"
#include "app/CommandLine/NumberOption.h"
#include "app/CommandLine/PathOption.h"
#include "app/CommandLine/SharedOptions.h"

namespace ornavel {

class Command {
 public:
  using Runner = std::function<ExitCode(Console&)>;

  explicit Command(CLI::App& app) : app_(app) {}

  // An option of a definition (NumberOption, ChoiceOption, PathOption) into
  // value, which lives as long as the command's runner (keep it in the
  // arguments the runner holds). The definition's default, if it has one,
  // is set into value here; else value's own is the default the help shows.
  template <typename Definition, typename T>
  CLI::Option* Add(const Definition& option, T& value) {
    if (option.defaultValue) value = *option.defaultValue;
    CLI::Option* added = app_.add_option(
        option.name,
        [option, &value](const CLI::results_t& results) {
          Take(option, results, value);
          return true;
        },
        option.HelpText());
    added->type_name(option.TypeName());
    added->default_str(option.DefaultText(value));
    return added;
  }

  // A choice that may be left out: value stays empty then.
  template <typename T>
  CLI::Option* Add(const ChoiceOption<T>& option, std::optional<T>& value) {
    CLI::Option* added = app_.add_option(
        option.name,
        [option, &value](const CLI::results_t& results) {
          T chosen{};
          Take(option, results, chosen);
          value = chosen;
          return true;
        },
        option.HelpText());
    added->type_name(option.TypeName());
    return added;
  }

  CLI::Option* Add(const FlagOption& option, bool& value) { return app_.add_flag(option.name, value, option.help); }

  // What the command does once its arguments are parsed and checked.
  void Runs(Runner runner) { runner_ = std::move(runner); }
  ExitCode Run(Console& console) const { return runner_ ? runner_(console) : ExitCode::Done; }

 private:
  template <typename Definition, typename T>
  static void Take(const Definition& option, const CLI::results_t& results, T& value) {
    if (const std::string problem = option.Parse(results.back(), value); !problem.empty()) {
      throw CLI::ValidationError(option.name, problem);
    }
  }

  CLI::App& app_;
  Runner runner_;
};

}  // namespace ornavel
