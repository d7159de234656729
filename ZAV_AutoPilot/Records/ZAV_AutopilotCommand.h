#pragma once
// The orders and settings shared by the main window and the worker threads.
// Every field is a stamped value: each copy knows, field by field, when the
// field was last set, and merging two copies keeps the newer of each field.
// A user's change in the main window and a change the flying thread makes
// itself (a sequence switching modes) so never undo each other.
//
// Copies travel as the payload of a ZAV_InterlockedObject, announced with
// ZAV_MSG_COMMANDS (WPARAM: the object's address): the main window sends to
// the flying, HUD and COM interface threads, the flying thread to the main
// window.
//
// A newly constructed record holds the defaults with stamp 0 (never set), so
// any copy that has been set anywhere wins a merge against it;
// ZAV_SetDefaults() sets the defaults with fresh stamps.
//
// Units: feet, degrees, knots, feet per minute.

#include <cstdint>
#include <type_traits>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAVLIB/ZAV_StampedValue.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/Types.h"

// Run modes of the mode word.
inline constexpr int ZAV_MODE_FLYING = 0;     // HUD and COM interface threads read, the flying thread steps
inline constexpr int ZAV_MODE_MEASURING = 1;  // HUD and COM interface threads read, no flying
inline constexpr int ZAV_MODE_STOPPED = 2;    // HUD and COM interface threads stop

// The six controllers whose gains the record carries, in the record's order.
enum ZAV_ControllerN : int {
  ZAV_CONTROLLER_ALTITUDE = 0,
  ZAV_CONTROLLER_BANK = 1,
  ZAV_CONTROLLER_HEADING = 2,
  ZAV_CONTROLLER_SPEED = 3,
  ZAV_CONTROLLER_STEERING = 4,
  ZAV_CONTROLLER_VERTICALSPEED = 5,
  ZAV_NCONTROLLERS = 6
};
// A controller's gains are applied with ZAV_SetP, ZAV_SetI, ZAV_SetD in this
// order. Steering: first = key-press milliseconds per degree, second = the
// longest press in milliseconds.
inline constexpr int ZAV_NGAINS = 3;

class ZAV_AutopilotCommand {
 public:
  ZAV_AutopilotCommand() = default;

  // Every field its default and a new stamp, in field order.
  void ZAV_SetDefaults();

  // Each field kept where its stamp is not older than the received one's.
  // Gives whether any field was taken over.
  bool ZAV_Merge(const ZAV_AutopilotCommand& received);

  // Same values and same stamps, field by field.
  friend bool operator==(const ZAV_AutopilotCommand& a, const ZAV_AutopilotCommand& b);

  // Copies the record into the holder's object; the holder then posts
  // ZAV_MSG_COMMANDS with object.ZAV_AsWParam().
  void ZAV_Publish(ZAV_InterlockedObject<ZAV_AutopilotCommand>& object) const { object.ZAV_Write(*this); }
  // Copies a received object out and merges it; false (and nothing merged)
  // when the copy overlapped a write.
  bool ZAV_MergeFrom(const ZAV_InterlockedObject<ZAV_AutopilotCommand>& object);

  // 0 mode word (ZAV_MODE_...), default 2.
  const ZAV_StampedValue<int>& ZAV_Mode() const { return ZAV_vMode; }
  void ZAV_SetMode(int mode) { ZAV_vMode.ZAV_Set(mode); }
  // 1 aircraft: row of the performance table, 0 "SR22", 1 "F-16", 2 "Other".
  const ZAV_StampedValue<int>& ZAV_Aircraft() const { return ZAV_vAircraft; }
  void ZAV_SetAircraft(int aircraft) { ZAV_vAircraft.ZAV_Set(aircraft); }

  // 2 … 6 what is held. Altitude and vertical speed exclude each other, and
  // so do heading and bank: setting one true sets its partner false (with a
  // stamp of its own).
  const ZAV_StampedValue<bool>& ZAV_AltitudeIsCommanded() const { return ZAV_vAltitudeIsCommanded; }
  const ZAV_StampedValue<bool>& ZAV_BankIsCommanded() const { return ZAV_vBankIsCommanded; }
  const ZAV_StampedValue<bool>& ZAV_HeadingIsCommanded() const { return ZAV_vHeadingIsCommanded; }
  const ZAV_StampedValue<bool>& ZAV_SpeedIsCommanded() const { return ZAV_vSpeedIsCommanded; }
  const ZAV_StampedValue<bool>& ZAV_VerticalSpeedIsCommanded() const { return ZAV_vVerticalSpeedIsCommanded; }
  void ZAV_SetAltitudeIsCommanded(bool on) {
    ZAV_SetExclusive(ZAV_vAltitudeIsCommanded, ZAV_vVerticalSpeedIsCommanded, on);
  }
  void ZAV_SetBankIsCommanded(bool on) { ZAV_SetExclusive(ZAV_vBankIsCommanded, ZAV_vHeadingIsCommanded, on); }
  void ZAV_SetHeadingIsCommanded(bool on) { ZAV_SetExclusive(ZAV_vHeadingIsCommanded, ZAV_vBankIsCommanded, on); }
  void ZAV_SetSpeedIsCommanded(bool on) { ZAV_vSpeedIsCommanded.ZAV_Set(on); }
  void ZAV_SetVerticalSpeedIsCommanded(bool on) {
    ZAV_SetExclusive(ZAV_vVerticalSpeedIsCommanded, ZAV_vAltitudeIsCommanded, on);
  }

  // 7 … 11 the targets.
  const ZAV_StampedValue<double>& ZAV_AltitudeCommanded() const { return ZAV_vAltitudeCommanded; }
  const ZAV_StampedValue<double>& ZAV_BankCommanded() const { return ZAV_vBankCommanded; }
  const ZAV_StampedValue<double>& ZAV_HeadingCommanded() const { return ZAV_vHeadingCommanded; }
  const ZAV_StampedValue<double>& ZAV_SpeedCommanded() const { return ZAV_vSpeedCommanded; }
  const ZAV_StampedValue<double>& ZAV_VerticalSpeedCommanded() const { return ZAV_vVerticalSpeedCommanded; }
  void ZAV_SetAltitudeCommanded(double feet) { ZAV_vAltitudeCommanded.ZAV_Set(feet); }
  void ZAV_SetBankCommanded(double degrees) { ZAV_vBankCommanded.ZAV_Set(degrees); }
  void ZAV_SetHeadingCommanded(double degrees) { ZAV_vHeadingCommanded.ZAV_Set(degrees); }
  void ZAV_SetSpeedCommanded(double knots) { ZAV_vSpeedCommanded.ZAV_Set(knots); }
  void ZAV_SetVerticalSpeedCommanded(double feetPerMinute) { ZAV_vVerticalSpeedCommanded.ZAV_Set(feetPerMinute); }

  // 12 the algorithm number of every PID controller step, default 12.
  const ZAV_StampedValue<int>& ZAV_PIDAlgorithmN() const { return ZAV_vPIDAlgorithmN; }
  void ZAV_SetPIDAlgorithmN(int algorithmN) { ZAV_vPIDAlgorithmN.ZAV_Set(algorithmN); }
  // 13 0: altitude drives stick Y; 1 (default): altitude → vertical speed → stick Y.
  const ZAV_StampedValue<int>& ZAV_StickYAlgorithmN() const { return ZAV_vStickYAlgorithmN; }
  void ZAV_SetStickYAlgorithmN(int algorithmN) { ZAV_vStickYAlgorithmN.ZAV_Set(algorithmN); }

  // 14 … 31 gains as packed numbers (ZAV_PackedNumber.h): field 14 + 3k + n
  // is gain n (0 … 2) of controller k (ZAV_CONTROLLER_...). Indices are checked.
  const ZAV_StampedValue<std::int32_t>& ZAV_Gain(int controllerN, int gainN) const;
  void ZAV_SetGain(int controllerN, int gainN, std::int32_t packed);
  // Packs to two significant digits first.
  void ZAV_SetGainValue(int controllerN, int gainN, double value);
  double ZAV_GetGainValue(int controllerN, int gainN) const;

  // 32 … 35 the running sequences.
  const ZAV_StampedValue<bool>& ZAV_CircuitFlag() const { return ZAV_vCircuitFlag; }
  const ZAV_StampedValue<bool>& ZAV_LandFlag() const { return ZAV_vLandFlag; }
  const ZAV_StampedValue<bool>& ZAV_TakeOffFlag() const { return ZAV_vTakeOffFlag; }
  const ZAV_StampedValue<bool>& ZAV_TuningFlag() const { return ZAV_vTuningFlag; }
  void ZAV_SetCircuitFlag(bool on) { ZAV_vCircuitFlag.ZAV_Set(on); }
  void ZAV_SetLandFlag(bool on) { ZAV_vLandFlag.ZAV_Set(on); }
  void ZAV_SetTakeOffFlag(bool on) { ZAV_vTakeOffFlag.ZAV_Set(on); }
  void ZAV_SetTuningFlag(bool on) { ZAV_vTuningFlag.ZAV_Set(on); }

  // 36 alpha of the main window and the flight plan dialog, 64 … 254, default 254.
  const ZAV_StampedValue<int>& ZAV_Transparency() const { return ZAV_vTransparency; }
  void ZAV_SetTransparency(int alpha) { ZAV_vTransparency.ZAV_Set(alpha); }
  // 37 gain sensitivity 0 … 100, default 100. The setter stores the number
  // only; ZAV_SetSensitivity(command, s) of the gain presets sets the gains
  // that go with it.
  const ZAV_StampedValue<int>& ZAV_Sensitivity() const { return ZAV_vSensitivity; }
  void ZAV_SetSensitivity(int sensitivity) { ZAV_vSensitivity.ZAV_Set(sensitivity); }
  // 38 the render window picked in the diagnostic view; 0: the one the COM
  // interface reports.
  const ZAV_StampedValue<platform::HWND>& ZAV_GoogleEarthWindow() const { return ZAV_vGoogleEarthWindow; }
  void ZAV_SetGoogleEarthWindow(platform::HWND window) { ZAV_vGoogleEarthWindow.ZAV_Set(window); }

 private:
  static void ZAV_SetExclusive(ZAV_StampedValue<bool>& field, ZAV_StampedValue<bool>& partner, bool on) {
    field.ZAV_Set(on);
    if (on) {
      partner.ZAV_Set(false);
    }
  }

  ZAV_StampedValue<int> ZAV_vMode{ZAV_MODE_STOPPED};
  ZAV_StampedValue<int> ZAV_vAircraft{0};
  ZAV_StampedValue<bool> ZAV_vAltitudeIsCommanded{false};
  ZAV_StampedValue<bool> ZAV_vBankIsCommanded{false};
  ZAV_StampedValue<bool> ZAV_vHeadingIsCommanded{false};
  ZAV_StampedValue<bool> ZAV_vSpeedIsCommanded{false};
  ZAV_StampedValue<bool> ZAV_vVerticalSpeedIsCommanded{false};
  ZAV_StampedValue<double> ZAV_vAltitudeCommanded{0.0};
  ZAV_StampedValue<double> ZAV_vBankCommanded{0.0};
  ZAV_StampedValue<double> ZAV_vHeadingCommanded{0.0};
  ZAV_StampedValue<double> ZAV_vSpeedCommanded{0.0};
  ZAV_StampedValue<double> ZAV_vVerticalSpeedCommanded{0.0};
  ZAV_StampedValue<int> ZAV_vPIDAlgorithmN{12};
  ZAV_StampedValue<int> ZAV_vStickYAlgorithmN{1};
  ZAV_StampedValue<std::int32_t> ZAV_vGains[ZAV_NCONTROLLERS][ZAV_NGAINS]{};
  ZAV_StampedValue<bool> ZAV_vCircuitFlag{false};
  ZAV_StampedValue<bool> ZAV_vLandFlag{false};
  ZAV_StampedValue<bool> ZAV_vTakeOffFlag{false};
  ZAV_StampedValue<bool> ZAV_vTuningFlag{false};
  ZAV_StampedValue<int> ZAV_vTransparency{254};
  ZAV_StampedValue<int> ZAV_vSensitivity{100};
  ZAV_StampedValue<platform::HWND> ZAV_vGoogleEarthWindow{0};

  // Applies f(a's field, b's field) to every field in order.
  template <class A, class B, class F>
  static void ZAV_ForEachField(A& a, B& b, F f);
};

static_assert(std::is_trivially_copyable_v<ZAV_AutopilotCommand>, "travels in a ZAV_InterlockedObject");
