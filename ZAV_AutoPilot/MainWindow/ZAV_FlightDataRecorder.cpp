/*
 * Builds CSV lines from two column tables: Axis for the controller blocks and APIColumn for the
 * COM interface readings. The header and every data line walk the tables in the same order, so
 * they stay aligned column for column. ZAV_WriteLine checks the option and gets the file through
 * ZAV_GetFile, which writes the header on a fresh open. It then formats into the reused ZAV_Line
 * and writes it, followed by "\r\n". A failed open goes to ZAV_ReportCantOpen, which limits boxes
 * with a showing flag and a quiet period after the last box closed.
 */
#include "ZAV_AutoPilot/MainWindow/ZAV_FlightDataRecorder.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cstdio>
#include <string_view>
#include <utility>

#include "ZAVLIB/ZAV_StartFolder.h"
#include "ZAV_AutoPilot/ControlLaws/ZAV_PIDController.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageBox.h"

namespace {

using CommandFlag = const ZAV_StampedValue<bool>& (ZAV_AutopilotCommand::*)() const;
using CommandValue = const ZAV_StampedValue<double>& (ZAV_AutopilotCommand::*)() const;

// The six controller blocks in column order; all but Steering carry the
// columns of their held quantity after the trace.
struct Axis {
  const char* name;
  // False only for Steering, whose null pointers are never used because the header and line both
  // skip the rest of its block.
  bool hasQuantity;
  ZAV_QuantityN quantity;
  // Member-function pointers, called as (command.*isCommanded)() to read the stamped flag or
  // value.
  CommandFlag isCommanded;
  CommandValue commanded;
  bool ZAV_Thread_HUD_Stuff::*hasMeasured;
  double ZAV_Thread_HUD_Stuff::*measured;
};

// Row k is paired with status.ZAV_Controllers[k] in ZAV_FormatLine, so rows must follow controller
// index order.
constexpr Axis kAxes[ZAV_NCONTROLLERS] = {
    {"Altitude", true, ZAV_QUANTITY_ALTITUDE, &ZAV_AutopilotCommand::ZAV_AltitudeIsCommanded,
     &ZAV_AutopilotCommand::ZAV_AltitudeCommanded, &ZAV_Thread_HUD_Stuff::ZAV_HasAltitude,
     &ZAV_Thread_HUD_Stuff::ZAV_Measured_HUD_Altitude},
    {"Bank", true, ZAV_QUANTITY_BANK, &ZAV_AutopilotCommand::ZAV_BankIsCommanded,
     &ZAV_AutopilotCommand::ZAV_BankCommanded, &ZAV_Thread_HUD_Stuff::ZAV_HasBank,
     &ZAV_Thread_HUD_Stuff::ZAV_Measured_HUD_Bank},
    {"Heading", true, ZAV_QUANTITY_HEADING, &ZAV_AutopilotCommand::ZAV_HeadingIsCommanded,
     &ZAV_AutopilotCommand::ZAV_HeadingCommanded, &ZAV_Thread_HUD_Stuff::ZAV_HasHeading,
     &ZAV_Thread_HUD_Stuff::ZAV_Measured_HUD_Heading},
    {"Speed", true, ZAV_QUANTITY_SPEED, &ZAV_AutopilotCommand::ZAV_SpeedIsCommanded,
     &ZAV_AutopilotCommand::ZAV_SpeedCommanded, &ZAV_Thread_HUD_Stuff::ZAV_HasSpeed,
     &ZAV_Thread_HUD_Stuff::ZAV_Measured_HUD_Speed},
    {"Steering", false, ZAV_NQUANTITIES, nullptr, nullptr, nullptr, nullptr},
    {"VerticalSpeed", true, ZAV_QUANTITY_VERTICALSPEED, &ZAV_AutopilotCommand::ZAV_VerticalSpeedIsCommanded,
     &ZAV_AutopilotCommand::ZAV_VerticalSpeedCommanded, &ZAV_Thread_HUD_Stuff::ZAV_HasVerticalSpeed,
     &ZAV_Thread_HUD_Stuff::ZAV_Measured_HUD_VerticalSpeed},
};

// The COM interface's readings in column order.
struct APIColumn {
  const char* header;
  bool ZAV_APIValues::*has;
  double ZAV_APIValues::*value;
  const char* format;
};

constexpr APIColumn kAPIColumns[] = {
    {"APILongitude measured", &ZAV_APIValues::HasAPILongitude, &ZAV_APIValues::APILongitude, ",%7.6f"},
    {"APILatitude measured", &ZAV_APIValues::HasAPILatitude, &ZAV_APIValues::APILatitude, ",%7.6f"},
    {"APIAltitude measured", &ZAV_APIValues::HasAPIAltitude, &ZAV_APIValues::APIAltitude, ",%7.1f"},
    {"APIGroundAltitude measured", &ZAV_APIValues::HasAPIGroundAltitude, &ZAV_APIValues::APIGroundAltitude, ",%7.1f"},
    {"APIHeading measured", &ZAV_APIValues::HasAPIHeading, &ZAV_APIValues::APIHeading, ",%7.1f"},
    {"APIHeightAboveGround measured", &ZAV_APIValues::HasAPIHeightAboveGround, &ZAV_APIValues::APIHeightAboveGround,
     ",%7.1f"},
};

// Closes both the header and every line, so the two end alike.
constexpr const char* kLastColumn = ",123.456";

// Appends one field formatted with `format` (which carries its comma).
template <class T>
void Append(std::string& line, const char* format, T value) {
  char text[64];
  // snprintf returns the length of the formatted text, which is appended without its terminating
  // zero.
  const int n = std::snprintf(text, sizeof text, format, value);
  line.append(text, static_cast<std::size_t>(n));
}

// A measured value, or "???" when it was not read.
void AppendMeasured(std::string& line, bool has, const char* format, double value) {
  if (has) {
    Append(line, format, value);
  } else {
    // Keeps the column present when a reading is missing, so the later columns stay aligned.
    line += ",???";
  }
}

std::string MakeHeader() {
  // The leading comma leaves the first column empty, as in every line.
  std::string header = ",Time,PIDAlgorithmN,StickYAlgorithmN";
  for (const Axis& axis : kAxes) {
    header += ZAV_PIDController::ZAV_WriteTraceHeader(axis.name);
    if (!axis.hasQuantity) {
      continue;
    }
    const std::string name = axis.name;
    // For Bank this gives ",Bank is commanded,Bank commanded,Bank target,Bank smoothed
    // target,HUD_Bank measured", which matches the five fields ZAV_FormatLine writes after the
    // trace.
    header += "," + name + " is commanded," + name + " commanded," + name + " target," + name +
              " smoothed target,HUD_" + name + " measured";
  }
  header += ",HUD_Throttle measured,StickX,StickY";
  for (const APIColumn& column : kAPIColumns) {
    header += ',';
    header += column.header;
  }
  header += ",Longitude estimated,Latitude estimated,Altitude estimated";
  header += kLastColumn;
  return header;
}

#ifdef _WIN32
// O_BINARY stops the runtime from turning "\n" into "\r\n", which would double the "\r". O_TRUNC
// replaces an older file of the same name.
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_TRUNC | O_BINARY;  // the lines carry their own "\r\n"
#else
constexpr int kCreateFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
#endif

// Nobody looks at a failed write: the line is lost, as a full disk loses it.
void WriteAll(int file, std::string_view text) {
  const auto written = ::write(file, text.data(), static_cast<unsigned>(text.size()));
  (void)written;
}

}  // namespace

ZAV_FlightDataRecorder::ZAV_FlightDataRecorder(std::string fixedFolder, std::string fileName)
    : ZAV_FixedFolder(std::move(fixedFolder)), ZAV_vFileName(std::move(fileName)) {}

ZAV_FlightDataRecorder::~ZAV_FlightDataRecorder() {
  if (ZAV_File >= 0) {
    ::close(ZAV_File);
  }
}

ZAV_FlightDataRecorder& ZAV_FlightDataRecorder::ZAV_TheRecorder() {
  // Built on the first call with the default folder and name, and destroyed at process exit, when
  // its destructor closes the file.
  static ZAV_FlightDataRecorder recorder;
  return recorder;
}

const std::string& ZAV_FlightDataRecorder::ZAV_FormatHeader() {
  static const std::string header = MakeHeader();
  return header;
}

void ZAV_FlightDataRecorder::ZAV_FormatLine(double seconds, const ZAV_FlightStatus& status,
                                            const ZAV_AutopilotCommand& command, const ZAV_Thread_HUD_Stuff& hud,
                                            const ZAV_APIValues& api, std::string& line) {
  line.clear();
  // The field order here must match MakeHeader: the time, the two algorithm numbers, then one
  // block per kAxes row.
  Append(line, ",%f", seconds);
  Append(line, ",%i", command.ZAV_PIDAlgorithmN().ZAV_GetTheValue());
  Append(line, ",%i", command.ZAV_StickYAlgorithmN().ZAV_GetTheValue());
  for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
    const Axis& axis = kAxes[k];
    // The empty name column before each controller's trace values.
    line += ',';
    ZAV_PIDController::ZAV_WriteTraceValues(status.ZAV_Controllers[k], line);
    if (!axis.hasQuantity) {
      continue;
    }
    // The bool is cast to int so that %i prints 0 or 1.
    Append(line, ",%i", static_cast<int>((command.*axis.isCommanded)().ZAV_GetTheValue()));
    Append(line, ",%G", (command.*axis.commanded)().ZAV_GetTheValue());
    Append(line, ",%G", status.ZAV_Targets[axis.quantity]);
    Append(line, ",%G", status.ZAV_SmoothedTargets[axis.quantity]);
    AppendMeasured(line, hud.*axis.hasMeasured, ",%7.1f", hud.*axis.measured);
  }
  AppendMeasured(line, hud.ZAV_HasThrottle, ",%7.1f", hud.ZAV_Measured_HUD_Throttle);
  Append(line, ",%i", static_cast<int>(status.ZAV_StickX));
  Append(line, ",%i", static_cast<int>(status.ZAV_StickY));
  for (const APIColumn& column : kAPIColumns) {
    AppendMeasured(line, api.*column.has, column.format, api.*column.value);
  }
  Append(line, ",%7.6f", status.ZAV_EstimatedLongitude);
  Append(line, ",%7.6f", status.ZAV_EstimatedLatitude);
  Append(line, ",%7.1f", status.ZAV_EstimatedAltitude);
  line += kLastColumn;
}

std::string ZAV_FlightDataRecorder::ZAV_GetPath() const {
  // The folder is prepended as it is, with no separator added.
  return (ZAV_FixedFolder.empty() ? ZAV_GetStartFolder() : ZAV_FixedFolder) + ZAV_vFileName;
}

int ZAV_FlightDataRecorder::ZAV_GetFile() {
  // After a successful open, every call returns the cached descriptor.
  if (ZAV_OpenAttempted) {
    return ZAV_File;
  }
  ZAV_OpenAttempted = true;
  const std::string path = ZAV_GetPath();
  ZAV_File = ::open(path.c_str(), kCreateFlags, 0666);
  if (ZAV_File < 0) {
    // Cleared again so that the next line retries the open instead of getting -1 for good.
    ZAV_OpenAttempted = false;
    ZAV_ReportCantOpen();
    return -1;
  }
  // The header is written only when the file is newly made, before any data line.
  WriteAll(ZAV_File, ZAV_FormatHeader());
  WriteAll(ZAV_File, "\r\n");
  return ZAV_File;
}

void ZAV_FlightDataRecorder::ZAV_WriteLine(const ZAV_FlightStatus& status, const ZAV_AutopilotCommand& command,
                                           const ZAV_Thread_HUD_Stuff& hud, const ZAV_APIValues& api) {
  // Checked first, so no file is made and no box is shown while the option is off.
  if (!ZAV_FlightDataRecorderEnabled.load()) {
    return;
  }
  const int file = ZAV_GetFile();
  if (file < 0) {
    return;
  }
  ZAV_FormatLine(platform::Now(), status, command, hud, api, ZAV_Line);
  WriteAll(file, ZAV_Line);
  WriteAll(file, "\r\n");
}

void ZAV_FlightDataRecorder::ZAV_ReportCantOpen() {
  // The modal box's message loop may deliver more lines that come back here; this flag stops a
  // second box.
  if (ZAV_MessageShowing) {
    return;
  }
  // A box closed at clock 100 s silences failures until 110 s. A close time of zero means no box
  // has closed yet.
  if (ZAV_MessageClosedAt != 0.0 && platform::Now() - ZAV_MessageClosedAt < ZAV_MessageQuietSeconds) {
    return;
  }
  ZAV_MessageShowing = true;
  ZAV_ShowMessageBox(ZAV_CantOpenText, ZAV_CantOpenText, platform::MB_ICONHAND | platform::MB_TASKMODAL);
  ZAV_MessageShowing = false;
  // Timed after the box closes, so the quiet period counts from dismissal, not from the failure.
  ZAV_MessageClosedAt = platform::Now();
}

void ZAV_FlightDataRecorder::ZAV_ShowMessageBox(std::string_view text, std::string_view caption, platform::UINT style) {
  platform::MessageBox(0, text, caption, style);
}
