/*
 * Builds the --fault help from kFaultNames and parses the comma list into simulator Faults. Each
 * WHAT@SECONDS item adds one Fault; a +DURATION suffix adds the fault's ending too, DURATION
 * seconds later. Both times must lie from 0 to kLatestS.
 */
#include "app/CommandLine/FaultOption.h"

#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine/NumberOption.h"
#include "app/CommandLine/OptionText.h"

namespace ornavel {

std::string FaultOption::HelpText() const {
  std::string faults;
  std::string ends;
  // Only faults that have an ending are listed here; closed is written into the help text by hand.
  for (const simulator::FaultName& row : simulator::kFaultNames) {
    if (row.ending) {
      faults += (faults.empty() ? "" : ", ") + std::string(row.name);
      ends += (ends.empty() ? "" : ", ") + std::string(simulator::NameOf(*row.ending).name);
    }
  }
  return "Inject faults into the simulator at seconds of the flight, with commas between: WHAT@SECONDS, or "
         "WHAT@SECONDS+DURATION to end the fault DURATION seconds later. WHAT: closed (the render window, for "
         "good), " +
         faults + "; ended by " + ends + ". E.g. hud-off@60,hud-on@90 or input-dropped@40+10";
}

std::string FaultOption::Parse(std::string_view text, std::vector<simulator::Fault>& value) const {
  std::vector<simulator::Fault> faults;
  for (std::string_view item : SplitOptionText(text, ',')) {
    // The first '@' splits the fault's name from its time.
    const std::size_t at = item.find('@');
    if (at == std::string_view::npos) {
      return Quoted(item) + " is not WHAT@SECONDS (a fault, an @ and the seconds of the flight)";
    }
    const std::string_view what = item.substr(0, at);
    const std::optional<simulator::FaultKind> kind = simulator::FaultNamed(what);
    if (!kind) {
      // An unknown name lists every fault and ending name in kFaultNames.
      std::string names;
      for (const simulator::FaultName& row : simulator::kFaultNames) {
        names += (names.empty() ? "" : ", ") + std::string(row.name);
      }
      return Quoted(what) + " is not a fault (" + names + ")";
    }
    std::string_view when = item.substr(at + 1);
    const std::size_t plus = when.find('+');
    // For "input-dropped@40+10", when is "40+10", lasting becomes "10" and when becomes "40"; with
    // no '+', lasting stays empty and when stays whole.
    const std::string_view lasting = plus != std::string_view::npos ? when.substr(plus + 1) : std::string_view();
    when = when.substr(0, plus);
    double atS = 0.0;
    if (std::string problem = ReadOptionPart(when, "the time of " + std::string(what), 0.0, kLatestS, atS);
        !problem.empty()) {
      return problem;
    }
    // Pushed before the duration is checked, but a later error discards the whole list, since
    // value is assigned only at the end.
    faults.push_back({*kind, atS});
    if (plus == std::string_view::npos) {
      continue;
    }
    const std::optional<simulator::FaultKind> ending = simulator::NameOf(*kind).ending;
    // A '+' on a fault with no ending is refused rather than ignored.
    if (!ending) {
      return std::string(what) + " has no end to come DURATION seconds later";
    }
    double forS = 0.0;
    if (std::string problem = ReadOptionPart(lasting, "the duration of " + std::string(what), 0.0, kLatestS, forS);
        !problem.empty()) {
      return problem;
    }
    // input-dropped@40+10 yields input-dropped at 40 and its ending at 50.
    faults.push_back({*ending, atS + forS});
  }
  // A split with no items gives no faults and is refused.
  if (faults.empty()) return "no fault given";
  value = std::move(faults);
  return {};
}

}  // namespace ornavel
