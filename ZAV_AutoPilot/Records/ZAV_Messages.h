#pragma once
// The messages WM_APP + n that pass between the main window, the views and
// the worker threads, in one table. A "record" message carries in WPARAM the
// address of the sender's ZAV_InterlockedObject, copied out by the receiver.
// Nobody waits for an answer: all are posted.

#include "ZAV_Platform/Core/Types.h"

// Main window or flying thread -> the other, HUD and COM interface threads,
// views: a ZAV_AutopilotCommand record.
inline constexpr platform::UINT ZAV_MSG_COMMANDS = platform::WM_APP + 10;
// HUD thread -> main window and flying thread; main window -> diagnostic
// view: a ZAV_Thread_HUD_Stuff record.
inline constexpr platform::UINT ZAV_MSG_HUDVALUES = platform::WM_APP + 12;
// HUD thread -> main window: a ZAV_ErrorType in WPARAM.
inline constexpr platform::UINT ZAV_MSG_ERROR = platform::WM_APP + 13;
// COM interface thread -> main window, flying, HUD and throttle threads;
// main window -> diagnostic view: a ZAV_APIValues record.
inline constexpr platform::UINT ZAV_MSG_APIVALUES = platform::WM_APP + 14;
// Flying thread -> main window -> diagnostic view: a ZAV_FlightStatus record.
inline constexpr platform::UINT ZAV_MSG_FLIGHTSTATUS = platform::WM_APP + 15;
// The HUD thread's 500 ms timer -> the HUD thread.
inline constexpr platform::UINT ZAV_MSG_HUD_TICK = platform::WM_APP + 16;
// The COM interface thread -> itself: run one reading cycle.
inline constexpr platform::UINT ZAV_MSG_COMAPI_CYCLE = platform::WM_APP + 20;
// Main window -> every worker thread: end the message loop.
inline constexpr platform::UINT ZAV_MSG_QUIT_THREAD = platform::WM_APP + 21;
// Main window -> HUD thread: WPARAM the reader, LPARAM an owned file name.
inline constexpr platform::UINT ZAV_MSG_REPLAY_IMAGE = platform::WM_APP + 28;
// Views -> main window -> HUD thread: show the readers' rectangles.
inline constexpr platform::UINT ZAV_MSG_SHOW_AREAS = platform::WM_APP + 31;
// Flying thread -> HUD thread: flash the stick point (x, y on the screen).
inline constexpr platform::UINT ZAV_MSG_SHOW_POINT = platform::WM_APP + 32;
// Panel toggle buttons -> main window -> flying thread: WPARAM the control
// identifier ("Circuit", "Tune PID Controllers"), LPARAM on (1) or off (0).
inline constexpr platform::UINT ZAV_MSG_TOGGLE = platform::WM_APP + 4;
// "Land" and "Take off" boxes -> main window -> flying thread: identifier, on/off.
inline constexpr platform::UINT ZAV_MSG_SEQUENCE = platform::WM_APP + 5;
// A slider -> main window: identifier, position.
inline constexpr platform::UINT ZAV_MSG_SLIDER = platform::WM_APP + 6;
// Reset buttons -> main window -> flying thread: the button's identifier.
inline constexpr platform::UINT ZAV_MSG_RESET_CONTROLLER = platform::WM_APP + 7;
// A view -> main window -> flying thread: a one-byte record.
inline constexpr platform::UINT ZAV_MSG_ONE_BYTE = platform::WM_APP + 11;
// Flying thread -> throttle thread: the signed press time in milliseconds.
inline constexpr platform::UINT ZAV_MSG_THROTTLE_PRESS = platform::WM_APP + 17;
// Throttle thread -> main window: a ZAV_ErrorType in WPARAM.
inline constexpr platform::UINT ZAV_MSG_THROTTLE_ERROR = platform::WM_APP + 18;
// Flying thread -> throttle thread: the address of the throttle-busy counter.
inline constexpr platform::UINT ZAV_MSG_THROTTLE_BUSY_COUNTER = platform::WM_APP + 19;
// Marker tones thread's timer -> itself.
inline constexpr platform::UINT ZAV_MSG_MARKER_TICK = platform::WM_APP + 2;
// Flying thread -> main window -> marker tones thread and views: zone 0 ... 3.
inline constexpr platform::UINT ZAV_MSG_MARKER_ZONE = platform::WM_APP + 29;
// Flying thread or the options -> main window -> views and flying thread.
inline constexpr platform::UINT ZAV_MSG_OPTIONS_CHANGED = platform::WM_APP + 30;
// Flight plan messages: flying thread <-> main window <-> flight plan dialog.
inline constexpr platform::UINT ZAV_MSG_FLIGHTPLAN_DONE = platform::WM_APP + 33;
inline constexpr platform::UINT ZAV_MSG_NEW_FLIGHTPLAN = platform::WM_APP + 34;
inline constexpr platform::UINT ZAV_MSG_CURRENT_WAYPOINT = platform::WM_APP + 35;
inline constexpr platform::UINT ZAV_MSG_START_FLIGHTPLAN = platform::WM_APP + 36;
inline constexpr platform::UINT ZAV_MSG_FLIGHTPLAN_ETA = platform::WM_APP + 37;
// Views -> main window -> flying thread: reset the smoothing functions.
inline constexpr platform::UINT ZAV_MSG_RESET_SMOOTHING = platform::WM_APP + 39;
// Main window -> diagnostic view: a ZAV_ErrorType to show.
inline constexpr platform::UINT ZAV_MSG_SHOW_ERROR = platform::WM_APP + 40;

// Control identifiers that travel in the messages above.
inline constexpr int ZAV_ID_CIRCUIT = 1043;          // "Circuit"
inline constexpr int ZAV_ID_TUNE_PID = 1072;         // "Tune PID Controllers"
inline constexpr int ZAV_ID_LAND = 1095;             // "Land"
inline constexpr int ZAV_ID_TAKE_OFF = 1106;         // "Take off"
inline constexpr int ZAV_ID_GAINS_HIGH = 1062;       // "High"
inline constexpr int ZAV_ID_GAINS_LOW = 1063;        // "Low"
inline constexpr int ZAV_ID_GAINS_MEDIUM = 1064;     // "Medium"
inline constexpr int ZAV_ID_SENSITIVITY = 1206;      // the "Sensitivity" slider
inline constexpr int ZAV_ID_TRANSPARENCY = 1208;     // the transparency slider
inline constexpr int ZAV_ID_RESET_SMOOTHING = 1042;  // the smoothing functions' reset
inline constexpr int ZAV_ID_RESET_FIRST = 1055;      // controller reset buttons: controller = id - 1055
inline constexpr int ZAV_ID_RESET_LAST = 1060;
inline constexpr int ZAV_ID_ENGAGE = 1250;  // "ENGAGE" (its press sets the mode word; never sent)
