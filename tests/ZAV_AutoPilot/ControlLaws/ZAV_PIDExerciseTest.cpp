/*
 * Runs the PID exercise once and checks its CSV text: the header, the first row's numbers, 2000
 * rows, targets crossing from 180 to -180, errors taken the short way round and outputs held
 * within ±1000. ParseLines splits the text into the header and one record per row for these
 * checks.
 */
#include "ZAV_AutoPilot/ControlLaws/ZAV_PIDExercise.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ExerciseLine {
  double target;
  double output;
  double error;
};

// Reads the first line into header and each later line as three numbers; strtod leaves end on the
// comma after each number, so end + 1 starts the next one.
std::vector<ExerciseLine> ParseLines(const std::string& csv, std::string& header) {
  std::istringstream in(csv);
  std::getline(in, header);
  std::vector<ExerciseLine> lines;
  for (std::string line; std::getline(in, line);) {
    EXPECT_EQ(line.substr(line.size() - 2), ", ") << line;
    ExerciseLine parsed{};
    char* end = nullptr;
    parsed.target = std::strtod(line.c_str(), &end);
    parsed.output = std::strtod(end + 1, &end);
    parsed.error = std::strtod(end + 1, &end);
    lines.push_back(parsed);
  }
  return lines;
}

TEST(ZAV_PIDExercise, WritesTheHeaderAndOneLinePerStep) {
  const std::string csv = ZAV_RunPIDExercise();
  EXPECT_EQ(csv.substr(0, 26), "TargetBank,StickX,Error, \n");
  EXPECT_EQ(csv.back(), '\n');
  // First step: error 180 - 175 = 5, P term -35, integral 5 x -0.1 x 1 s.
  EXPECT_EQ(csv.substr(26, 14), "175,-35.5,5, \n");
  std::string header;
  const std::vector<ExerciseLine> lines = ParseLines(csv, header);
  ASSERT_EQ(lines.size(), 2000u);
  // Targets rise 0.01 a step from 175, so index 499 is 179.99; one more step reaches 180, given as
  // -180, and 1499 steps later it is -165.01.
  EXPECT_DOUBLE_EQ(lines[499].target, 179.99);
  EXPECT_DOUBLE_EQ(lines[500].target, -180);
  EXPECT_DOUBLE_EQ(lines[1999].target, -165.01);
}

TEST(ZAV_PIDExercise, ErrorIsTakenTheShortWayAndTheOutputStaysWithinItsLimits) {
  std::string header;
  const std::vector<ExerciseLine> lines = ParseLines(ZAV_RunPIDExercise(), header);
  bool reachedTheLimit = false;
  for (const ExerciseLine& line : lines) {
    // The bank is held at 180: the error is 180 - target the short way round.
    const double shortError = line.target > 0 ? 180 - line.target : -180 - line.target;
    EXPECT_NEAR(line.error, shortError, 1e-3) << line.target;
    EXPECT_LE(std::abs(line.output), 1000);
    // At least one row must sit exactly on the limit, so the clamp is actually reached.
    reachedTheLimit = reachedTheLimit || std::abs(line.output) == 1000;
  }
  EXPECT_TRUE(reachedTheLimit);
}

}  // namespace
