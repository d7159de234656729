/*
 * Describes what injected faults did to a flight, as console text and as members of the JSON
 * summary. Both functions walk the same FaultOutcome: the faults injected with their times, the
 * errors that reached the main window, and the times of the last control step and the last
 * automation reading, where a negative time is treated as none.
 */
#include "app/Reports/FaultReport.h"

#include <cmath>
#include <utility>
#include <vector>

#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAVLIB/ZAV_FormatText.h"

namespace ornavel {

std::string FormatFaultOutcome(const FaultOutcome& o) {
  if (o.injected.empty()) {
    return {};
  }
  std::string text = "Faults injected:";
  for (const simulator::Fault& fault : o.injected) {
    text += ZAV_FormatText(" %s at %.1f s;", std::string(simulator::NameOf(fault.kind).name).c_str(), fault.atS);
  }
  // Each fault ends in ';', so the last one's is overwritten with the line's new line. This is
  // reached only when injected is not empty.
  text.back() = '\n';
  if (o.errors.empty()) {
    text += "No error reached the main window.\n";
  }
  for (const HeadlessProgram::HubError& error : o.errors) {
    text += ZAV_FormatText("Error at %.1f s: \"%s\" reached the main window", error.atS, ZAV_GetErrorText(error.error));
    // Only the first error in the list is worded as the one that switched the autopilot off; later
    // errors are just listed.
    text += &error == &o.errors.front() ? ", which switched the autopilot off.\n" : ".\n";
  }
  // FlewOn is tested first, so "stopped stepping" appears only when FlewOn is false and a step
  // time of zero or more was recorded.
  if (o.FlewOn()) {
    text += ZAV_FormatText("The autopilot flew on: its last control step at %.1f s.\n", o.lastStepS);
  } else if (o.lastStepS >= 0.0) {
    text += ZAV_FormatText("The autopilot stopped stepping: its last control step at %.1f s.\n", o.lastStepS);
  } else {
    text += "The autopilot never stepped.\n";
  }
  if (o.lastFixS >= 0.0) {
    text += ZAV_FormatText("The last reading of the automation interface at %.1f s.\n", o.lastFixS);
  }
  return text;
}

void AddFaultSummary(JsonObject& summary, const FaultOutcome& o) {
  std::vector<JsonObject> injected;
  for (const simulator::Fault& fault : o.injected) {
    JsonObject item;
    item.Text("fault", simulator::NameOf(fault.kind).name).Number("atS", fault.atS);
    injected.push_back(std::move(item));
  }
  summary.List("faults", std::move(injected));
  std::vector<JsonObject> errors;
  for (const HeadlessProgram::HubError& error : o.errors) {
    JsonObject item;
    item.Number("atS", error.atS).Number("error", error.error).Text("text", ZAV_GetErrorText(error.error));
    errors.push_back(std::move(item));
  }
  summary.List("errorsAtMainWindow", std::move(errors));
  summary.Flag("disengagedByError", o.Disengaged()).Flag("flewOn", o.FlewOn());
  // A NaN is written as null by JsonObject::Number, so an absent time appears as null rather than
  // as a negative number.
  summary.Number("lastControlStepS", o.lastStepS >= 0.0 ? o.lastStepS : std::nan(""));
  summary.Number("lastAutomationReadingS", o.lastFixS >= 0.0 ? o.lastFixS : std::nan(""));
}

}  // namespace ornavel
