/*
 * Adds the shared option definitions from SharedOptions to a command, each bound to a ProgramSetup
 * field or one of the two names. Those must outlive the command's runner, because the options
 * write into them while parsing.
 */
#include "app/CommandLine/FlightOptions.h"

#include "app/CommandLine/Command.h"
#include "app/CommandLine/SharedOptions.h"

namespace ornavel {

void AddFlightOptions(Command& command, ProgramSetup& setup, std::string& plotsDir, std::string& summaryJson) {
  command.Add(options::kAircraft, setup.aircraft);
  command.Add(options::kRunway, setup.runway);
  command.Add(options::kWind, setup.wind);
  command.Add(options::kWidth, setup.width);
  command.Add(options::kHeight, setup.height);
  command.Add(options::kRecord, setup.recordFile);
  command.Add(options::kFastPosition, setup.fastPosition);
  command.Add(options::kApproach, setup.aidedApproach);
  command.Add(options::kPlots, plotsDir);
  command.Add(options::kSummaryJson, summaryJson);
}

CLI::Option* AddFaultOption(Command& command, ProgramSetup& setup) {
  // The option is returned so AddGoogleEarthOptions can exclude it; add the faults first.
  return command.Add(options::kFault, setup.faults);
}

void AddGoogleEarthOptions(Command& command, ProgramSetup& setup, CLI::Option* faults) {
  // excludes makes CLI11 refuse --google-earth and --fault together, a usage error before the
  // command runs.
  command.Add(options::kGoogleEarth, setup.googleEarth)->excludes(faults);
  command.Add(options::kTruth, setup.truthFile);
}

}  // namespace ornavel
