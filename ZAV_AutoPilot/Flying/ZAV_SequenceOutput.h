#pragma once
// What a flight sequence may order besides setting fields of the command
// record: reports to the main window, keys in the render window, a request
// to the COM interface thread. The step gathers them, in the order asked,
// into its orders, which are sent after it; the record itself is published
// by the thread after that.

#include "ZAV_Platform/Core/Types.h"

class ZAV_SequenceOutput {
 public:
  virtual ~ZAV_SequenceOutput() = default;

  // ZAV_MSG_MARKER_ZONE, ZAV_MSG_OPTIONS_CHANGED and the flight plan's
  // ZAV_MSG_FLIGHTPLAN_DONE, ZAV_MSG_CURRENT_WAYPOINT, ZAV_MSG_FLIGHTPLAN_ETA.
  // A signed value travels as LPARAM's bits in WPARAM.
  virtual void ZAV_PostToMainWindow(platform::UINT message, int value) = 0;
  // "G" down and up in the render window: the gear goes up or down.
  virtual void ZAV_PressGearKey() = 0;
  // Both wheel-brake keys up, if they are held.
  virtual void ZAV_ReleaseBrakes() = 0;
  // Asks the COM interface thread for a fresh reading now.
  virtual void ZAV_WakeUpCOMAPI() = 0;
  // This step's ground steering may hold a brake key up to the firm press
  // however short the steering gains make it: a touch-down crabbed into a
  // crosswind is straightened before it rolls off the runway.
  virtual void ZAV_SteerFirmly() = 0;
};
