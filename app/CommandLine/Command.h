#pragma once
// The command-line layer every `ornavel` command is built on. A command is
// one file in app/Commands that registers itself; its options come from the
// shared definitions (SharedOptions.h: name, help, range, default, written
// once) or from its own, one line each. `circuits`, whole:
//
//   struct CircuitsArguments {
//     ornavel::MissionOptions flight;
//     std::string summaryJson;
//   };
//
//   const ornavel::RegisteredCommand registration(
//       "circuits", "Fly circuits headless from a runway: take-off, away, back, land, and again",
//       [](ornavel::Command& command) {
//         auto arguments = std::make_shared<CircuitsArguments>();
//         ornavel::MissionOptions& flight = arguments->flight;
//         // An option of its own, with its range and default:
//         command.Add(ornavel::NumberOption<int>{"--count", "Circuits to fly", 1, 100, 1}, flight.circuits);
//         // The shared ones every flight takes (--aircraft, --runway, ..., --summary-json):
//         ornavel::AddFlightOptions(command, flight, flight.plotsDir, arguments->summaryJson);
//         command.Runs([arguments](ornavel::Console& console) {
//           return ornavel::FlyMission(arguments->flight, arguments->summaryJson, console);
//         });
//       });
//
// A command that measures says why it failed with console.Fail("...") and
// writes its figures with console.Summary() and console.WriteSummary(file,
// summary, verdict) for --summary-json.
//
// Each value is checked once, as it is parsed: a number must be a finite
// number (a whole one for an int) within the option's range, a name one of
// the choices in any case, a file name not empty. Any argument error ends
// the program with ExitCode::Usage and "ornavel circuits: --count: ...", before
// the command runs. The command returns ExitCode::Done, or ExitCode::Failed
// when what it measured missed its figure or a file could not be written
// (console.Fail says why). A new shared option goes into SharedOptions, its
// default into app/Flights/Defaults.h. An option of a kind of its own
// ("--wind DIR/KT") is a struct in a file of its own, like WindOption: name, defaultValue (optional), HelpText(),
// TypeName(), DefaultText(value) and Parse(text, value), which returns what
// is wrong with the text or nothing.

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/CommandLine/ChoiceOption.h"
#include "app/CommandLine/Console.h"
#include "app/CommandLine/ExitCode.h"
#include "app/CommandLine/FlagOption.h"
#include "app/CommandLine/NumberOption.h"
#include "app/CommandLine/PathOption.h"
#include "app/CommandLine/RegisteredCommand.h"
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
