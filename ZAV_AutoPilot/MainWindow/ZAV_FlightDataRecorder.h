#pragma once
// The flight data recorder: one CSV line per control step of the flying
// thread, written by the main window when the flying thread's status record
// arrives, while the "Flight data recorder" option is on.
//
// File "Ornavel.csv": made at the first line after the option is switched on,
// replacing any file of that name, and kept open for the rest of the process
// (never closed or flushed by the program). Each line goes out with one
// write() for its text and a second for "\r\n"; write() hands the bytes to the
// system at once, so nothing waits in a buffer when the process ends.
//
// Line format (138 comma-separated columns, the first always empty; the
// header line names them):
//   Time "%f" (clock seconds), PIDAlgorithmN, StickYAlgorithmN "%i";
//   per controller Altitude, Bank, Heading, Speed, Steering, VerticalSpeed:
//     an empty name column, then the fifteen trace values as ", %G";
//   and, but for Steering: is commanded "%i", commanded, target and smoothed
//     target "%G", the HUD's measured value "%7.1f";
//   HUD throttle "%7.1f", StickX and StickY "%i";
//   the COM interface's longitude and latitude "%7.6f", altitude, ground
//     altitude, heading and height above ground "%7.1f";
//   the estimated longitude and latitude "%7.6f" and altitude "%7.1f";
//   the literal 123.456.
// A measured value without a value is written "???".
//
// A file that cannot be made is reported with the message box "Can't open
// log file"; the line is dropped and the next line tries again. So that a
// stream of lines (two a second) does not bury the user in boxes, no box is
// shown while one is up (its modal loop may deliver further lines) nor within
// ZAV_MessageQuietSeconds of clock time after the last one closed.
//
// One object per file. The program uses the process-wide ZAV_TheRecorder();
// tests make their own, each with its own folder.

#include <string>
#include <string_view>

#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_AutoPilot/Records/ZAV_Thread_HUD_Stuff.h"
#include "ZAV_Platform/Core/Types.h"

class ZAV_FlightDataRecorder {
 public:
  static constexpr const char* ZAV_FileName = "Ornavel.csv";
  static constexpr const char* ZAV_CantOpenText = "Can't open log file";
  static constexpr int ZAV_NColumns = 138;
  static constexpr double ZAV_MessageQuietSeconds = 10.0;

  // fileName: the file's name (a program that is told where to record
  // gives its own). fixedFolder: the folder the file goes in, ending in '/'; empty: the
  // folder the program started in.
  explicit ZAV_FlightDataRecorder(std::string fixedFolder = {}, std::string fileName = ZAV_FileName);
  virtual ~ZAV_FlightDataRecorder();
  ZAV_FlightDataRecorder(const ZAV_FlightDataRecorder&) = delete;
  ZAV_FlightDataRecorder& operator=(const ZAV_FlightDataRecorder&) = delete;

  // The one the main window writes to: no fixed folder.
  static ZAV_FlightDataRecorder& ZAV_TheRecorder();

  // One line from the main window's latest copies; nothing while the option
  // is off. The main window's thread only.
  void ZAV_WriteLine(const ZAV_FlightStatus& status, const ZAV_AutopilotCommand& command,
                     const ZAV_Thread_HUD_Stuff& hud, const ZAV_APIValues& api);

  // The open file, made with its header on the first call; -1 when it cannot
  // be made (then the next call tries again).
  int ZAV_GetFile();
  // Where the file is (or would be) made.
  std::string ZAV_GetPath() const;

  // The header and a data line, without the "\r\n".
  static const std::string& ZAV_FormatHeader();
  static void ZAV_FormatLine(double seconds, const ZAV_FlightStatus& status, const ZAV_AutopilotCommand& command,
                             const ZAV_Thread_HUD_Stuff& hud, const ZAV_APIValues& api, std::string& line);

 protected:
  // Shows the failure to the user and returns once it is dismissed.
  virtual void ZAV_ShowMessageBox(std::string_view text, std::string_view caption, platform::UINT style);

 private:
  void ZAV_ReportCantOpen();

  std::string ZAV_FixedFolder;
  std::string ZAV_vFileName;
  bool ZAV_OpenAttempted = false;
  int ZAV_File = -1;
  bool ZAV_MessageShowing = false;
  double ZAV_MessageClosedAt = 0.0;  // clock seconds; 0: no box yet
  std::string ZAV_Line;              // kept to spare an allocation per line
};
