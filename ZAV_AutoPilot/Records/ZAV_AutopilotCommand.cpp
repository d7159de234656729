/*
 * Implements the command record's whole-record operations on top of one field walker: defaults,
 * newest-wins merge, equality and copying out of an interlocked holder, plus checked access to the
 * packed gain table.
 */
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"

#include "ZAVLIB/ZAV_FatalError.h"
#include "ZAV_AutoPilot/Records/ZAV_PackedNumber.h"

namespace {}  // namespace

// Visits the fields in the header's numbered order, gains controller by controller, so gain n of
// controller k is call 14 + 3k + n; a field left out here is skipped by defaults, merge and
// equality alike.
template <class A, class B, class F>
void ZAV_AutopilotCommand::ZAV_ForEachField(A& a, B& b, F f) {
  f(a.ZAV_vMode, b.ZAV_vMode);
  f(a.ZAV_vAircraft, b.ZAV_vAircraft);
  f(a.ZAV_vAltitudeIsCommanded, b.ZAV_vAltitudeIsCommanded);
  f(a.ZAV_vBankIsCommanded, b.ZAV_vBankIsCommanded);
  f(a.ZAV_vHeadingIsCommanded, b.ZAV_vHeadingIsCommanded);
  f(a.ZAV_vSpeedIsCommanded, b.ZAV_vSpeedIsCommanded);
  f(a.ZAV_vVerticalSpeedIsCommanded, b.ZAV_vVerticalSpeedIsCommanded);
  f(a.ZAV_vAltitudeCommanded, b.ZAV_vAltitudeCommanded);
  f(a.ZAV_vBankCommanded, b.ZAV_vBankCommanded);
  f(a.ZAV_vHeadingCommanded, b.ZAV_vHeadingCommanded);
  f(a.ZAV_vSpeedCommanded, b.ZAV_vSpeedCommanded);
  f(a.ZAV_vVerticalSpeedCommanded, b.ZAV_vVerticalSpeedCommanded);
  f(a.ZAV_vPIDAlgorithmN, b.ZAV_vPIDAlgorithmN);
  f(a.ZAV_vStickYAlgorithmN, b.ZAV_vStickYAlgorithmN);
  for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
    for (int n = 0; n < ZAV_NGAINS; ++n) {
      f(a.ZAV_vGains[k][n], b.ZAV_vGains[k][n]);
    }
  }
  f(a.ZAV_vCircuitFlag, b.ZAV_vCircuitFlag);
  f(a.ZAV_vLandFlag, b.ZAV_vLandFlag);
  f(a.ZAV_vTakeOffFlag, b.ZAV_vTakeOffFlag);
  f(a.ZAV_vTuningFlag, b.ZAV_vTuningFlag);
  f(a.ZAV_vTransparency, b.ZAV_vTransparency);
  f(a.ZAV_vSensitivity, b.ZAV_vSensitivity);
  f(a.ZAV_vGoogleEarthWindow, b.ZAV_vGoogleEarthWindow);
}

void ZAV_AutopilotCommand::ZAV_SetDefaults() {
  // A record as constructed holds exactly the defaults.
  const ZAV_AutopilotCommand defaults;
  // Setting each field from a constant copy gives it a fresh stamp, so these defaults win a later
  // merge against older copies.
  ZAV_ForEachField(*this, defaults,
                   [](auto& field, const auto& byDefault) { field.ZAV_Set(byDefault.ZAV_GetTheValue()); });
}

bool ZAV_AutopilotCommand::ZAV_Merge(const ZAV_AutopilotCommand& received) {
  bool changed = false;
  // The |= (not ||) keeps the walk going, so every field is offered its newer value even after an
  // earlier field changed.
  ZAV_ForEachField(*this, received,
                   [&changed](auto& field, const auto& theirs) { changed |= field.ZAV_TakeIfNewer(theirs); });
  return changed;
}

bool operator==(const ZAV_AutopilotCommand& a, const ZAV_AutopilotCommand& b) {
  bool same = true;
  // Once same is false, the && skips the remaining comparisons, though the walk still visits every
  // field.
  ZAV_AutopilotCommand::ZAV_ForEachField(a, b, [&same](const auto& x, const auto& y) { same = same && x == y; });
  return same;
}

bool ZAV_AutopilotCommand::ZAV_MergeFrom(const ZAV_InterlockedObject<ZAV_AutopilotCommand>& object) {
  ZAV_AutopilotCommand received;
  if (!object.ZAV_Read(received)) {
    return false;
  }
  // Merge's answer is dropped: true here means only that a whole copy was read, even if no field
  // was taken over.
  ZAV_Merge(received);
  return true;
}

const ZAV_StampedValue<std::int32_t>& ZAV_AutopilotCommand::ZAV_Gain(int controllerN, int gainN) const {
  ZAV_CHECK_ARRAY(ZAV_NCONTROLLERS, controllerN);
  ZAV_CHECK_ARRAY(ZAV_NGAINS, gainN);
  return ZAV_vGains[controllerN][gainN];
}

void ZAV_AutopilotCommand::ZAV_SetGain(int controllerN, int gainN, std::int32_t packed) {
  ZAV_CHECK_ARRAY(ZAV_NCONTROLLERS, controllerN);
  ZAV_CHECK_ARRAY(ZAV_NGAINS, gainN);
  ZAV_vGains[controllerN][gainN].ZAV_Set(packed);
}

// For example, 0.25 is stored as mantissa 25 with 2 places and reads back as 0.25; 150 is stored
// as 99 and reads back as 99.
void ZAV_AutopilotCommand::ZAV_SetGainValue(int controllerN, int gainN, double value) {
  ZAV_SetGain(controllerN, gainN, ZAV_PackNumber(value));
}

double ZAV_AutopilotCommand::ZAV_GetGainValue(int controllerN, int gainN) const {
  return ZAV_UnpackNumber(ZAV_Gain(controllerN, gainN).ZAV_GetTheValue());
}
