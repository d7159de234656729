/*
 * Exercises TruthRecorder's four parts: Row formats a truth snapshot as one comma-separated line
 * with a fixed number of decimals per field under the columns of Header, Parse reads such a line
 * back, Due decides at which looks a row is owed, and Write puts the header and a row into a
 * stream. A recorder is built on a stream and keeps that stream for Due and Write.
 */
#include "app/Flights/TruthRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using ornavel::TruthRecorder;

// Values with more decimals than a row keeps, so the rounding shows: an airspeed of 61.234 is
// written "61.23", 59.876 is written "59.88" and -612.4 is written "-612".
simulator::TruthSnapshot Landed() {
  simulator::TruthSnapshot t;
  t.latitude = 51.4775123;
  t.longitude = -0.4617456;
  t.altitudeFt = 83.04;
  t.heightAboveGroundFt = 0.0;
  t.headingDeg = 269.5;
  t.trackDeg = 271.25;
  t.airspeedKt = 61.234;
  t.groundSpeedKt = 59.876;
  t.verticalSpeedFpm = -612.4;
  t.bankDeg = -3.5;
  t.pitchDeg = 4.25;
  t.throttle = 120.0;
  t.gearDown = true;
  t.onGround = true;
  t.crashed = true;
  t.crashCause = simulator::CrashCause::SinkRate;
  return t;
}

TEST(TruthRecorderTest, ARowHoldsEveryFieldUnderItsHeading) {
  // The arguments are the snapshot, then the elapsed time, then the unix time; the row puts the
  // unix time first, so 1781234567.125 and 61.5 begin it as "1781234567.125,61.500".
  EXPECT_EQ(TruthRecorder::Row(Landed(), 61.5, 1781234567.125),
            "1781234567.125,61.500,51.4775123,-0.4617456,83.0,0.0,269.50,271.25,61.23,59.88,-612,-3.50,4.25,120,1,1,"
            "1,sink rate");
  // With no crash the cause field is empty, so the row ends in its separating comma.
  EXPECT_EQ(TruthRecorder::Row(simulator::TruthSnapshot{}, 0, 0).back(), ',') << "no cause when not crashed";
  const std::string header = TruthRecorder::Header();
  const std::string row = TruthRecorder::Row(Landed(), 0, 0);
  // An equal comma count keeps every value under its own heading.
  EXPECT_EQ(std::count(header.begin(), header.end(), ','), std::count(row.begin(), row.end(), ','));
}

TEST(TruthRecorderTest, ARowReadsBackAndAnythingElseIsNoRow) {
  // A trailing "\r\n" is accepted; time reads back as the elapsed 61.5, and altitude as 83.0, the
  // row's rounding of 83.04.
  const auto read = TruthRecorder::Parse(TruthRecorder::Row(Landed(), 61.5, 1781234567.125) + "\r\n");
  ASSERT_TRUE(read.has_value());
  EXPECT_DOUBLE_EQ(read->time, 61.5);
  EXPECT_DOUBLE_EQ(read->latitude, 51.4775123);
  EXPECT_DOUBLE_EQ(read->altitudeFt, 83.0);
  EXPECT_DOUBLE_EQ(read->headingDeg, 269.5);
  EXPECT_DOUBLE_EQ(read->verticalSpeedFpm, -612.0);
  EXPECT_TRUE(read->onGround && read->crashed && read->gearDown);
  const std::string whole = TruthRecorder::Row(Landed(), 0, 0);
  std::string unixTimeNotANumber = whole;
  unixTimeNotANumber.front() = 'x';
  // The header, half a row, an empty line, too few fields, and a row whose first field is not a
  // number all give no row.
  for (const std::string& notARow : {TruthRecorder::Header(), whole.substr(0, whole.size() / 2), std::string(),
                                     std::string("1,2,3"), unixTimeNotANumber}) {
    EXPECT_FALSE(TruthRecorder::Parse(notARow).has_value()) << notARow;
  }
}

TEST(TruthRecorderTest, ARowIsDueAtTheFirstLookThenAtTheFirstLookOfEachLaterSecond) {
  struct Case {
    const char* name;
    std::vector<double> looks;
    std::vector<double> rows;
  };
  // The first look is always due; after that a row is due at the first look at or past each later
  // whole second, with 0.9999999 and 2.0000001 taken as on the second. After the stall to 3.7, the
  // next row is due at 4.0, not at 3.8.
  const Case cases[] = {
      {"a look every 100 ms, on the second give or take rounding",
       {0.0, 0.1, 0.5, 0.9999999, 1.1, 1.9, 2.0000001, 2.5},
       {0.0, 0.9999999, 2.0000001}},
      {"looks late: the row comes with the first after the second", {0.05, 0.7, 1.3, 1.8, 2.2}, {0.05, 1.3, 2.2}},
      {"a stall of seconds: one row, then on the next whole second",
       {0.0, 3.7, 3.8, 4.0, 4.9, 5.0},
       {0.0, 3.7, 4.0, 5.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ostringstream out;
    TruthRecorder recorder(out);
    std::vector<double> rows;
    for (double look : c.looks) {
      if (recorder.Due(look)) rows.push_back(look);
    }
    EXPECT_EQ(rows, c.rows);
  }
}

TEST(TruthRecorderTest, EachRowIsInTheFileAsSoonAsItIsWritten) {
  // The file is read while the writing stream is still open, so the row must already be flushed by
  // Write.
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "ornavel-sim-truth-test.csv";
  std::ofstream out(file, std::ios::binary);
  TruthRecorder recorder(out);
  recorder.Write(Landed(), 1.0, 2.0);

  std::ifstream reader(file, std::ios::binary);
  std::stringstream text;
  text << reader.rdbuf();
  // The header and the row each end in a bare "\n" here.
  EXPECT_EQ(text.str(), TruthRecorder::Header() + "\n" + TruthRecorder::Row(Landed(), 1.0, 2.0) + "\n");
  reader.close();
  out.close();
  std::filesystem::remove(file);
}

}  // namespace
