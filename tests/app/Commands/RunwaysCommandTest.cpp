// `ornavel runways` and the example flight plans in examples/: the lines
// they hold are read back as the flight plan file reads them, and the
// example flights are checked against the simulator's runways and ground.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ZAV_Simulator/Model/Earth.h"
#include "ZAV_Simulator/Model/Terrain.h"
#include "app/CommandLine/ChoiceOption.h"
#include "app/CommandLine/Program.h"
#include "tests/Support/TempFolder.h"
#include "tests/app/ProgramRun.h"

namespace ornavel {
namespace {

using simulator::kFeetPerNauticalMile;

const simulator::Terrain& World() {
  static const simulator::Terrain terrain = simulator::Terrain::Earth();
  return terrain;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// One flight plan line as the file format has it: name, action and arguments
// at the commas, each trimmed, an empty last piece dropped. Nothing when
// the line is not one of the steps these files use with its count of arguments.
struct PlanLine {
  std::string name;
  std::string action;  // as the program writes it: TakeOff, Waypoint, Land
  std::vector<std::string> arguments;
};

std::optional<PlanLine> ReadLine(const std::string& text) {
  std::vector<std::string> pieces;
  std::stringstream stream(text);
  for (std::string piece; std::getline(stream, piece, ',');) pieces.push_back(Trim(piece));
  if (!text.empty() && text.back() == ',') pieces.push_back("");
  if (!pieces.empty() && pieces.back().empty()) pieces.pop_back();
  if (pieces.size() < 2 || pieces.size() > 6) return std::nullopt;
  const std::map<std::string, std::size_t> arguments = {{"TakeOff", 3}, {"Waypoint", 3}, {"Land", 4}};
  for (const auto& [action, count] : arguments) {
    if (SameIgnoringCase(pieces[1], action) && pieces.size() - 2 == count) {
      return PlanLine{pieces[0], action, {pieces.begin() + 2, pieces.end()}};
    }
  }
  return std::nullopt;
}

// The whole text one number, as the flight plan reads numbers ("%lf%1c": one conversion).
std::optional<double> Number(const std::string& text) {
  double value = 0;
  char after = 0;
  if (std::sscanf(text.c_str(), "%lf%1c", &value, &after) != 1) return std::nullopt;
  return value;
}

// Decimal degrees and a hemisphere letter ("%lf%1s%1c": two conversions);
// hemispheres "NS" or "EW", the second negative. "12.5E" fails, as it does there.
std::optional<double> Angle(const std::string& text, const char* hemispheres) {
  double value = 0;
  char letter[2] = {};
  char after = 0;
  if (std::sscanf(text.c_str(), "%lf%1s%1c", &value, letter, &after) != 2) return std::nullopt;
  if (letter[0] == hemispheres[0]) return value;
  if (letter[0] == hemispheres[1]) return -value;
  return std::nullopt;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The flight plan lines `ornavel runways` offers for each runway: take-off and landing.
std::map<std::string, std::pair<std::string, std::string>> OfferedLines() {
  const Outcome run = RunWith({"runways"});
  std::map<std::string, std::pair<std::string, std::string>> offered;
  const std::vector<std::string> lines = Lines(run.out);
  for (std::size_t n = 0; n + 2 < lines.size(); ++n) {
    if (World().FindRunway(lines[n].substr(0, 7)) != nullptr) {
      offered[lines[n].substr(0, 7)] = {Trim(lines[n + 1]), Trim(lines[n + 2])};
    }
  }
  return offered;
}

TEST(RunwaysCommandTest, ListsEveryRunwayWithLinesAFlightPlanReadsBackAsTheRunway) {
  const Outcome run = RunWith({"runways"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto offered = OfferedLines();
  EXPECT_EQ(offered.size(), World().Runways().size());
  for (const simulator::Runway& runway : World().Runways()) {
    ASSERT_EQ(offered.count(runway.name), 1u) << runway.name << " not listed\n" << run.out;
    const auto& [takeOffText, landText] = offered.at(runway.name);

    const std::optional<PlanLine> takeOff = ReadLine(takeOffText);
    ASSERT_TRUE(takeOff) << takeOffText;
    EXPECT_EQ(takeOff->action, "TakeOff") << takeOffText;
    EXPECT_EQ(takeOff->name, "Depart " + runway.name);
    for (const std::string& argument : takeOff->arguments) EXPECT_TRUE(Number(argument)) << takeOffText;

    const std::optional<PlanLine> land = ReadLine(landText);
    ASSERT_TRUE(land) << landText;
    EXPECT_EQ(land->action, "Land") << landText;
    EXPECT_EQ(land->name, "Land " + runway.name);
    const std::optional<double> latitude = Angle(land->arguments[0], "NS");
    const std::optional<double> longitude = Angle(land->arguments[1], "EW");
    const std::optional<double> elevation = Number(land->arguments[2]);
    const std::optional<double> heading = Number(land->arguments[3]);
    ASSERT_TRUE(latitude && longitude && elevation && heading) << landText;
    EXPECT_NEAR(*latitude, runway.thresholdLatitude, 5e-7) << landText;
    EXPECT_NEAR(*longitude, runway.thresholdLongitude, 5e-7) << landText;
    EXPECT_NEAR(*elevation, runway.elevationFt, 0.05) << landText;
    EXPECT_NEAR(*heading, runway.headingDeg, 0.05) << landText;
  }
  // The world has runways in every quarter, so each hemisphere letter is written somewhere.
  for (const char* letter : {" N,", " S,", " E,", " W,"}) EXPECT_NE(run.out.find(letter), std::string::npos) << letter;
}

TEST(RunwaysCommandTest, TheSummaryHoldsTheSameRunwaysAndLines) {
  const test_support::TempFolder folder("ornavel-runways");
  const std::string json = (folder / "summary.json").string();
  const Outcome run = RunWith({"runways", "--summary-json", json});
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream file(json);
  const std::string summary((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(summary.find("\"command\": \"runways\""), std::string::npos) << summary;
  for (const auto& [name, lines] : OfferedLines()) {
    EXPECT_NE(summary.find("\"name\": \"" + name + "\""), std::string::npos) << name;
    EXPECT_NE(summary.find("\"takeOffLine\": \"" + lines.first + "\""), std::string::npos) << name;
    EXPECT_NE(summary.find("\"landLine\": \"" + lines.second + "\""), std::string::npos) << name;
  }
}

// The source tree's, as the build names it: the build folder may be anywhere.
const std::filesystem::path kExamplesFolder = ORNAVEL_EXAMPLES_FOLDER;

struct Waypoint {
  std::string name;
  simulator::Vec3 where;
  double altitudeFt = 0;
};

// Each example takes off from a runway with the take-off line's step, flies
// waypoints at least 5 nm apart, 2,000 ft above the ground below them and
// 1,000 ft above the ground within a mile of the legs between them, the
// last one 8 to 10 nm out on the extended centreline, 2,500 to 3,000 ft
// above the field and under the glide path (so the approach captures it
// from below), and lands with the line `ornavel runways` offers.
TEST(RunwaysCommandTest, TheExampleFlightPlansFlyTheRunwaysSensibly) {
  const std::filesystem::path& folder = kExamplesFolder;
  ASSERT_TRUE(std::filesystem::exists(folder / "README.md")) << folder;
  const auto offered = OfferedLines();
  for (const char* file : {"egll-circuit.plan", "egll-to-egkk.plan", "kden-to-kapa.plan"}) {
    SCOPED_TRACE(file);
    std::ifstream stream(folder / file);
    ASSERT_TRUE(stream) << (folder / file);
    std::vector<PlanLine> plan;
    std::string lastText;
    for (std::string text; std::getline(stream, text);) {
      if (Trim(text).empty()) continue;
      const std::optional<PlanLine> line = ReadLine(Trim(text));
      ASSERT_TRUE(line) << "not a step: " << text;
      plan.push_back(*line);
      lastText = Trim(text);
    }
    ASSERT_GE(plan.size(), 4u);
    ASSERT_EQ(plan.front().action, "TakeOff");
    const simulator::Runway* from = World().FindRunway(plan.front().name.substr(plan.front().name.size() - 7));
    ASSERT_NE(from, nullptr) << plan.front().name;
    for (const std::string& argument : plan.front().arguments) EXPECT_TRUE(Number(argument)) << argument;
    ASSERT_EQ(plan.back().action, "Land");
    const simulator::Runway* to = World().FindRunway(plan.back().name.substr(plan.back().name.size() - 7));
    ASSERT_NE(to, nullptr) << plan.back().name;
    EXPECT_EQ(lastText, offered.at(to->name).second);

    std::vector<Waypoint> waypoints;
    for (std::size_t n = 1; n + 1 < plan.size(); ++n) {
      const PlanLine& line = plan[n];
      ASSERT_EQ(line.action, "Waypoint") << line.name;
      const std::optional<double> latitude = Angle(line.arguments[0], "NS");
      const std::optional<double> longitude = Angle(line.arguments[1], "EW");
      const std::optional<double> altitude = Number(line.arguments[2]);
      ASSERT_TRUE(latitude && longitude && altitude) << line.name;
      waypoints.push_back({line.name, simulator::UnitVector(*latitude, *longitude), *altitude});
    }
    ASSERT_GE(waypoints.size(), 2u);
    for (std::size_t n = 0; n < waypoints.size(); ++n) {
      const Waypoint& w = waypoints[n];
      if (n + 1 < waypoints.size()) {
        EXPECT_GE(w.altitudeFt - World().ElevationFt(w.where), 2000) << w.name;
      }
      if (n == 0) continue;
      const Waypoint& before = waypoints[n - 1];
      const double legFt = simulator::SurfaceDistanceFt(before.where, w.where);
      EXPECT_GE(legFt, 5 * kFeetPerNauticalMile) << before.name << " to " << w.name;
      const double course = simulator::HeadingOf(simulator::LocalFrameAt(before.where), w.where - before.where);
      double highest = 0;
      for (double along = 0; along <= legFt; along += 500) {
        const simulator::Vec3 onLeg = simulator::MoveAlong(before.where, course, along);
        for (double side : {-1.0, 0.0, 1.0}) {
          const simulator::Vec3 beside = simulator::MoveAlong(onLeg, course + 90, side * kFeetPerNauticalMile);
          highest = std::max(highest, World().ElevationFt(beside));
        }
      }
      EXPECT_GE(std::min(before.altitudeFt, w.altitudeFt) - highest, 1000) << before.name << " to " << w.name;
    }
    const Waypoint& last = waypoints.back();
    const simulator::Runway::Offset offset = to->OffsetOf(last.where);
    EXPECT_GE(-offset.alongFt, 8 * kFeetPerNauticalMile) << last.name;
    EXPECT_LE(-offset.alongFt, 10 * kFeetPerNauticalMile) << last.name;
    EXPECT_LE(std::abs(offset.acrossFt), 0.1 * kFeetPerNauticalMile) << last.name;
    const double aboveField = last.altitudeFt - to->elevationFt;
    EXPECT_GE(aboveField, 2500) << last.name;
    EXPECT_LE(aboveField, 3000) << last.name;
    EXPECT_LE(aboveField, 50 - offset.alongFt * std::tan(3.0 * simulator::kPi / 180.0)) << last.name;
  }
}

}  // namespace
}  // namespace ornavel
