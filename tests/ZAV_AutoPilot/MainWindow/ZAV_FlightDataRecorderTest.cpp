// The flight data recorder: its file, its columns and its failure report.

#include "ZAV_AutoPilot/MainWindow/ZAV_FlightDataRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ZAVLIB/ZAV_StartFolder.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageBox.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "tests/Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Splits at every comma: the recorder's own notion of a column.
std::vector<std::string> Columns(const std::string& line) {
  std::vector<std::string> columns;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type comma = line.find(',', start);
    columns.push_back(line.substr(start, comma - start));
    if (comma == std::string::npos) {
      return columns;
    }
    start = comma + 1;
  }
}

// The file's lines without their "\r\n"; fails the test on a line without it.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (start < text.size()) {
    const std::string::size_type end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line without \\r\\n at the end of the file";
    if (end == std::string::npos) {
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Records the message boxes instead of showing them. A box's modal loop
// delivers further status records, so `whileShowing` may write lines.
class Recorder : public ZAV_FlightDataRecorder {
 public:
  using ZAV_FlightDataRecorder::ZAV_FlightDataRecorder;

  struct Box {
    std::string text;
    std::string caption;
    platform::UINT style;
  };
  std::vector<Box> boxes;
  int depth = 0;
  int deepest = 0;
  std::function<void()> whileShowing;

 protected:
  void ZAV_ShowMessageBox(std::string_view text, std::string_view caption, platform::UINT style) override {
    boxes.push_back({std::string(text), std::string(caption), style});
    deepest = std::max(deepest, ++depth);
    if (whileShowing) {
      whileShowing();
    }
    --depth;
  }
};

// Records a step in which every measurement was read, with values that show
// where each lands.
struct Sources {
  ZAV_FlightStatus status;
  ZAV_AutopilotCommand command;
  ZAV_Thread_HUD_Stuff hud;
  ZAV_APIValues api;

  Sources() {
    status.ZAV_StickX = -250;
    status.ZAV_StickY = 999;
    for (int k = 0; k < ZAV_NCONTROLLERS; ++k) {
      status.ZAV_Controllers[k].P = -(k + 1);     // first trace value of each block
      status.ZAV_Controllers[k].Error = k + 0.5;  // last
    }
    for (int q = 0; q < ZAV_NQUANTITIES; ++q) {
      status.ZAV_Targets[q] = 1000.0 * (q + 1);
      status.ZAV_SmoothedTargets[q] = 0.25 * (q + 1);
    }
    status.ZAV_EstimatedLongitude = -0.4614;
    status.ZAV_EstimatedLatitude = 51.4775;
    status.ZAV_EstimatedAltitude = 2500.06;
    command.ZAV_SetAltitudeIsCommanded(true);
    command.ZAV_SetAltitudeCommanded(2500.0);
    command.ZAV_SetHeadingCommanded(270.0);
    command.ZAV_SetSpeedCommanded(123456789.0);
    command.ZAV_SetPIDAlgorithmN(9);
    command.ZAV_SetStickYAlgorithmN(0);
    hud.ZAV_HasAltitude = true;
    hud.ZAV_Measured_HUD_Altitude = 123.4;
    hud.ZAV_HasBank = false;  // a leftover of an earlier cycle
    hud.ZAV_Measured_HUD_Bank = 17.0;
    hud.ZAV_HasVerticalSpeed = true;
    hud.ZAV_Measured_HUD_VerticalSpeed = -1500.0;
    hud.ZAV_HasThrottle = true;
    hud.ZAV_Measured_HUD_Throttle = 612.3;
    api.HasAPILongitude = true;
    api.APILongitude = -0.5;
    api.HasAPIHeightAboveGround = true;
    api.APIHeightAboveGround = 99999.94;
  }
};

class ZAV_FlightDataRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { ZAV_FlightDataRecorderEnabled = true; }
  void TearDown() override { ZAV_FlightDataRecorderEnabled = false; }

  std::string Folder() const { return folder_.Path().string() + "/"; }
  fs::path File() const { return folder_ / "Ornavel.csv"; }
  std::string FileText() const {
    std::ifstream in(File(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(ZAV_FlightDataRecorder& recorder) {
    recorder.ZAV_WriteLine(sources_.status, sources_.command, sources_.hud, sources_.api);
  }

  test_support::TempFolder folder_{"ornavel-recorder"};
  Sources sources_;
};

TEST_F(ZAV_FlightDataRecorderTest, MakesNoFileWhileTheOptionIsOff) {
  ZAV_FlightDataRecorderEnabled = false;
  Recorder recorder(Folder());
  Write(recorder);
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(ZAV_FlightDataRecorderTest, StartsTheFileWithTheHeaderAndEndsEveryLineAlike) {
  Recorder recorder(Folder());
  Write(recorder);
  Write(recorder);

  const std::vector<std::string> lines = Lines(FileText());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], ZAV_FlightDataRecorder::ZAV_FormatHeader());
  for (const std::string& line : lines) {
    EXPECT_EQ(Columns(line).size(), 138u) << line;
    EXPECT_EQ(line.front(), ',') << "the first column is empty";
    EXPECT_TRUE(line.ends_with(",123.456")) << line;
  }
  EXPECT_TRUE(recorder.boxes.empty());
}

TEST_F(ZAV_FlightDataRecorderTest, NamesTheColumnsInTheirOrder) {
  const std::vector<std::string> header = Columns(ZAV_FlightDataRecorder::ZAV_FormatHeader());
  ASSERT_EQ(header.size(), 138u);
  const struct {
    int column;  // counted from 1
    const char* name;
  } expected[] = {
      {1, ""},
      {2, "Time"},
      {3, "PIDAlgorithmN"},
      {4, "StickYAlgorithmN"},
      {5, "Altitude"},
      {6, "P"},
      {20, "Error"},
      {21, "Altitude is commanded"},
      {22, "Altitude commanded"},
      {23, "Altitude target"},
      {24, "Altitude smoothed target"},
      {25, "HUD_Altitude measured"},
      {26, "Bank"},
      {46, "HUD_Bank measured"},
      {47, "Heading"},
      {63, "Heading is commanded"},
      {68, "Speed"},
      {88, "HUD_Speed measured"},
      {89, "Steering"},
      {104, "Error"},
      {105, "VerticalSpeed"},
      {121, "VerticalSpeed is commanded"},
      {125, "HUD_VerticalSpeed measured"},
      {126, "HUD_Throttle measured"},
      {127, "StickX"},
      {128, "StickY"},
      {129, "APILongitude measured"},
      {130, "APILatitude measured"},
      {131, "APIAltitude measured"},
      {132, "APIGroundAltitude measured"},
      {133, "APIHeading measured"},
      {134, "APIHeightAboveGround measured"},
      {135, "Longitude estimated"},
      {136, "Latitude estimated"},
      {137, "Altitude estimated"},
      {138, "123.456"},
  };
  for (const auto& [column, name] : expected) {
    EXPECT_EQ(header[column - 1], name) << "column " << column;
  }
}

TEST_F(ZAV_FlightDataRecorderTest, WritesEachValueInItsColumnAndFormat) {
  std::string line;
  ZAV_FlightDataRecorder::ZAV_FormatLine(1234.5, sources_.status, sources_.command, sources_.hud, sources_.api, line);
  const std::vector<std::string> columns = Columns(line);
  ASSERT_EQ(columns.size(), 138u) << line;
  const struct {
    int column;
    const char* text;
  } expected[] = {
      {1, ""},          {2, "1234.500000"},  {3, "9"},           {4, "0"},
      {5, ""},       // the controller's name column
      {6, " -1"},    // Altitude P, as ", %G"
      {20, " 0.5"},  // Altitude Error
      {21, "1"},        {22, "2500"},        {23, "1000"},       {24, "0.25"},
      {25, "  123.4"},                                                         // right-aligned in seven
      {26, ""},         {27, " -2"},         {42, "0"},          {46, "???"},  // not read: exactly three question marks
      {64, "270"},      {85, "1.23457E+08"}, {88, "???"},        {89, ""},
      {90, " -5"},                                          // Steering P
      {104, " 4.5"},    {105, ""},           {106, " -6"},  // VerticalSpeed P
      {123, "5000"},    {124, "1.25"},       {125, "-1500.0"},   {126, "  612.3"},
      {127, "-250"},    {128, "999"},        {129, "-0.500000"}, {130, "???"},
      {133, "???"},     {134, "99999.9"},    {135, "-0.461400"}, {136, "51.477500"},
      {137, " 2500.1"}, {138, "123.456"},
  };
  for (const auto& [column, text] : expected) {
    EXPECT_EQ(columns[column - 1], text) << "column " << column;
  }
}

TEST_F(ZAV_FlightDataRecorderTest, AppendsWithoutASecondHeaderWhenSwitchedOffAndOnAgain) {
  Recorder recorder(Folder());
  Write(recorder);
  ZAV_FlightDataRecorderEnabled = false;
  Write(recorder);
  ZAV_FlightDataRecorderEnabled = true;
  sources_.status.ZAV_StickX = 77;
  Write(recorder);

  const std::vector<std::string> lines = Lines(FileText());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], ZAV_FlightDataRecorder::ZAV_FormatHeader());
  EXPECT_EQ(Columns(lines[1])[126], "-250");
  EXPECT_EQ(Columns(lines[2])[126], "77");
}

TEST_F(ZAV_FlightDataRecorderTest, ReplacesAFileLeftByAnEarlierRun) {
  std::ofstream(File()) << "an earlier run's lines\r\n";
  Recorder recorder(Folder());
  Write(recorder);
  const std::vector<std::string> lines = Lines(FileText());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], ZAV_FlightDataRecorder::ZAV_FormatHeader());
}

TEST_F(ZAV_FlightDataRecorderTest, GoesInTheStartFolderWithoutAFixedOne) {
  EXPECT_EQ(Recorder().ZAV_GetPath(), ZAV_GetStartFolder() + "Ornavel.csv");
  EXPECT_EQ(Recorder(Folder()).ZAV_GetPath(), Folder() + "Ornavel.csv");
}

TEST_F(ZAV_FlightDataRecorderTest, ReportsAFolderThatIsNotThereAgainOnLaterLinesAndTriesAgain) {
  platform::SimulatedClock clock;
  platform::ScopedClock scope(clock);
  const fs::path missing = folder_ / "missing";
  Recorder recorder(missing.string() + "/");

  Write(recorder);
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].text, "Can't open log file");
  EXPECT_EQ(recorder.boxes[0].caption, "Can't open log file");
  EXPECT_EQ(recorder.boxes[0].style, platform::MB_ICONHAND | platform::MB_TASKMODAL);

  // Two lines a second must not bring two boxes a second.
  platform::Sleep(500);
  Write(recorder);
  EXPECT_EQ(recorder.boxes.size(), 1u);
  platform::Sleep(static_cast<std::uint32_t>(ZAV_FlightDataRecorder::ZAV_MessageQuietSeconds * 1000));
  Write(recorder);
  EXPECT_EQ(recorder.boxes.size(), 2u);

  // Every line tried again: once the folder is there, the file is made.
  fs::create_directory(missing);
  Write(recorder);
  EXPECT_EQ(recorder.boxes.size(), 2u);
  std::ifstream in(missing / "Ornavel.csv", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::vector<std::string> lines = Lines(text.str());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], ZAV_FlightDataRecorder::ZAV_FormatHeader());
}

TEST_F(ZAV_FlightDataRecorderTest, NeverStacksASecondBoxOnTheOneShowing) {
  Recorder recorder((folder_ / "missing").string() + "/");
  // Lines arriving through the box's own message loop.
  recorder.whileShowing = [&] {
    for (int n = 0; n < 3; ++n) {
      Write(recorder);
    }
  };
  Write(recorder);
  EXPECT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.deepest, 1);
}

}  // namespace
