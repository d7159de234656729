#pragma once
// Everything one sequence step works with: the flying thread's own command
// record (the only thing a sequence changes), the latest measurements and
// estimate, the wind the fixes show, the aircraft's performance row, the
// previous control step's status, the time of this step, and the output a
// sequence orders through.

#include "ZAVLIB/ZAV_TimeStamp.h"
#include "ZAV_AutoPilot/Flying/ZAV_DriftEstimator.h"
#include "ZAV_AutoPilot/Flying/ZAV_PerformanceTable.h"
#include "ZAV_AutoPilot/Flying/ZAV_SequenceOutput.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"

// Below this height above the ground the aircraft counts as on it: the
// wings are held level and the wheels steer.
inline constexpr double ZAV_OnGroundHeight = 20.0;

struct ZAV_SequenceStep {
  ZAV_AutopilotCommand& ZAV_Command;
  ZAV_SequenceOutput& ZAV_Output;
  const ZAV_Thread_HUD_Stuff& ZAV_HUD;
  const ZAV_APIValues& ZAV_API;
  const ZAV_FlightStatus& ZAV_Status;
  const ZAV_DriftEstimator& ZAV_Drift;
  const ZAV_PerformanceRow& ZAV_Row;
  double ZAV_EstimatedAltitude;   // feet
  double ZAV_EstimatedLatitude;   // degrees
  double ZAV_EstimatedLongitude;  // degrees
  double ZAV_HeightAboveGround;   // feet
  int ZAV_NCOMRecordsReceived;
  ZAV_TimeStamp ZAV_Now;  // read once per step

  // The HUD's altitude, or the estimate while the HUD shows none.
  double ZAV_AltitudeNow() const {
    return ZAV_HUD.ZAV_HasAltitude ? ZAV_HUD.ZAV_Measured_HUD_Altitude : ZAV_EstimatedAltitude;
  }
};

// The five is-commanded fields set in the record's order: altitude, bank,
// heading, speed, vertical speed (each with a fresh stamp; a later true
// clears its exclusive partner).
inline void ZAV_SetIsCommanded(ZAV_AutopilotCommand& command, bool altitude, bool bank, bool heading, bool speed,
                               bool verticalSpeed) {
  command.ZAV_SetAltitudeIsCommanded(altitude);
  command.ZAV_SetBankIsCommanded(bank);
  command.ZAV_SetHeadingIsCommanded(heading);
  command.ZAV_SetSpeedIsCommanded(speed);
  command.ZAV_SetVerticalSpeedIsCommanded(verticalSpeed);
}

inline void ZAV_ClearIsCommanded(ZAV_AutopilotCommand& command) {
  ZAV_SetIsCommanded(command, false, false, false, false, false);
}
