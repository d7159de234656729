// The flying thread's flight sequences and flight plan following, driven by
// hand-made HUD and automation records on the simulated clock: what each
// step commands, what reaches the main window and the render window.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "FlyThePlaneFixture.h"
#include "ZAV_AutoPilot/Flying/ZAV_EarthConstants.h"
#include "ZAV_AutoPilot/Flying/ZAV_FinalJoin.h"
#include "ZAV_AutoPilot/Records/ZAV_PackedNumber.h"

namespace {

using namespace flying_test;

constexpr double kFeetPerMetre = 1.0 / ZAV_MetresPerFoot;
// Nautical miles in a degree of latitude on the autopilot's sphere.
constexpr double kNMPerDegree = ZAV_EarthRadiusFeet * ZAV_RadiansPerDegree / ZAV_FeetPerNauticalMile;
constexpr double kGoldenRatioFraction = 0.6180339887498949;

double NorthOf(double latitude, double nauticalMiles) { return latitude + nauticalMiles / kNMPerDegree; }
double MetresNorthOf(double latitude, double metres) {
  return latitude + metres * kFeetPerMetre / ZAV_EarthRadiusFeet / ZAV_RadiansPerDegree;
}
// The longitude `metres` before the threshold at (kLatitude, kLongitude) of
// an eastward runway, on its extended centre line.
double LongitudeBefore(double metres) {
  return kLongitude - metres * kFeetPerMetre / (ZAV_EarthRadiusFeet * std::cos(kLatitude * ZAV_RadiansPerDegree)) /
                          ZAV_RadiansPerDegree;
}
// Nautical miles covered at 120 knots in `seconds`.
double At120Knots(double seconds) { return 120.0 * seconds / 3600.0; }

ZAV_Waypoint Position(double latitude, double longitude, double altitude) {
  ZAV_Waypoint record;
  record.ZAV_Flags = ZAV_WPF_WAYPOINT | ZAV_WPF_POSITION;
  record.ZAV_Latitude = latitude;
  record.ZAV_Longitude = longitude;
  record.ZAV_Altitude = altitude;
  return record;
}
ZAV_Waypoint SpeedChange(double speed) {
  ZAV_Waypoint record;
  record.ZAV_Flags = ZAV_WPF_SPEEDCHANGE | ZAV_WPF_SPEED;
  record.ZAV_Speed = speed;
  return record;
}
ZAV_Waypoint Gear() {
  ZAV_Waypoint record;
  record.ZAV_Flags = ZAV_WPF_GEAR;
  return record;
}
ZAV_Waypoint TakeOff(double speed, double verticalSpeed, double height) {
  ZAV_Waypoint record;
  record.ZAV_Flags = ZAV_WPF_TAKEOFF | ZAV_WPF_SPEED | ZAV_WPF_VERTICALSPEED | ZAV_WPF_HEIGHT;
  record.ZAV_Speed = speed;
  record.ZAV_VerticalSpeed = verticalSpeed;
  record.ZAV_Height = height;
  return record;
}
ZAV_Waypoint Land(double latitude, double longitude, double elevation, double heading) {
  ZAV_Waypoint record;
  record.ZAV_Flags = ZAV_WPF_LAND | ZAV_WPF_POSITION | ZAV_WPF_HEADING;
  record.ZAV_Latitude = latitude;
  record.ZAV_Longitude = longitude;
  record.ZAV_Altitude = elevation;
  record.ZAV_Heading = heading;
  return record;
}

struct IsCommanded {
  bool altitude, bank, heading, speed, verticalSpeed;
  friend bool operator==(const IsCommanded&, const IsCommanded&) = default;
};
IsCommanded Held(const ZAV_AutopilotCommand& c) {
  return {c.ZAV_AltitudeIsCommanded().ZAV_GetTheValue(), c.ZAV_BankIsCommanded().ZAV_GetTheValue(),
          c.ZAV_HeadingIsCommanded().ZAV_GetTheValue(), c.ZAV_SpeedIsCommanded().ZAV_GetTheValue(),
          c.ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue()};
}
void PrintTo(const IsCommanded& h, std::ostream* os) {
  *os << "{alt " << h.altitude << ", bank " << h.bank << ", heading " << h.heading << ", speed " << h.speed << ", vs "
      << h.verticalSpeed << "}";
}
constexpr IsCommanded kNothingHeld{false, false, false, false, false};

class ZAV_Thread_FlyThePlaneSequencesTest : public FlyThePlaneFixture {
 protected:
  double CommandedAltitude() const { return LastCommand().ZAV_AltitudeCommanded().ZAV_GetTheValue(); }
  double CommandedHeading() const { return LastCommand().ZAV_HeadingCommanded().ZAV_GetTheValue(); }
  double CommandedSpeed() const { return LastCommand().ZAV_SpeedCommanded().ZAV_GetTheValue(); }
  double CommandedVerticalSpeed() const { return LastCommand().ZAV_VerticalSpeedCommanded().ZAV_GetTheValue(); }
  bool TakeOffFlag() const { return LastCommand().ZAV_TakeOffFlag().ZAV_GetTheValue(); }
  bool LandFlag() const { return LastCommand().ZAV_LandFlag().ZAV_GetTheValue(); }
  int GearPresses() const {
    EXPECT_EQ(Count(platform::WM_KEYDOWN, kGearKey), Count(platform::WM_KEYUP, kGearKey));
    return Count(platform::WM_KEYDOWN, kGearKey);
  }
};

TEST_F(ZAV_Thread_FlyThePlaneSequencesTest, WithoutASequenceNoCommandRecordIsPublished) {
  command_.ZAV_SetAltitudeIsCommanded(true);
  command_.ZAV_SetAltitudeCommanded(4000.0);
  Engage();
  SendFix(4000.0);
  for (int n = 0; n < 3; ++n) SendHud({});
  EXPECT_EQ(main_.statuses.size(), 4u);
  EXPECT_TRUE(main_.commands.empty()) << "the thread publishes only changes of its own";
}

TEST_F(ZAV_Thread_FlyThePlaneSequencesTest, AFlightPlanIsFollowedRecordByRecordToItsEnd) {
  Engage();
  SendFix({});
  SendHud({.heading = 0.0});
  const double a = NorthOf(kLatitude, At120Knots(150.0));
  SendFlightPlan({SpeedChange(140.0), Gear(), Position(a, kLongitude, 5000.0),
                  Position(NorthOf(a, At120Knots(29.0)), kLongitude, 5500.0),
                  Position(NorthOf(a, At120Knots(31.5)), kLongitude, 6000.0)});
  StartFlightPlan(0);
  // In the start's one step: the speed changes, the gear key goes, and the
  // waypoint 150 s away becomes the one flown.
  EXPECT_EQ(main_.Values(ZAV_MSG_CURRENT_WAYPOINT), (std::vector{0, 1, 2}));
  EXPECT_EQ(GearPresses(), 1);
  ASSERT_EQ(main_.Values(ZAV_MSG_FLIGHTPLAN_ETA).size(), 1u);
  EXPECT_NEAR(LastReport(ZAV_MSG_FLIGHTPLAN_ETA), 150, 1);
  ASSERT_EQ(main_.commands.size(), 1u) << "one record with all of the start's changes";
  EXPECT_EQ(CommandedSpeed(), 140.0);
  EXPECT_EQ(CommandedAltitude(), 5000.0);
  EXPECT_NEAR(std::remainder(CommandedHeading(), 360.0), 0.0, 1e-6) << "due north";
  EXPECT_EQ(Held(LastCommand()), (IsCommanded{true, false, true, false, false}));

  // At the first waypoint: the next, 29 s on, counts as reached at once; the
  // one 31.5 s on stays, and its time to go is posted.
  SendFix({.latitude = a});
  EXPECT_EQ(main_.Values(ZAV_MSG_CURRENT_WAYPOINT), (std::vector{0, 1, 2, 3, 4}));
  EXPECT_EQ(LastReport(ZAV_MSG_FLIGHTPLAN_ETA), 31);
  EXPECT_EQ(CommandedAltitude(), 6000.0);

  SendFix({.latitude = NorthOf(a, At120Knots(31.5))});
  EXPECT_EQ(LastReport(ZAV_MSG_CURRENT_WAYPOINT), 5);
  EXPECT_EQ(main_.Values(ZAV_MSG_FLIGHTPLAN_DONE).size(), 1u);
  EXPECT_EQ(LastReport(ZAV_MSG_FLIGHTPLAN_ETA), -1);

  const std::size_t reports = main_.reports.size();
  SendHud({});
  EXPECT_EQ(main_.reports.size(), reports) << "a finished plan is not followed";
}

TEST_F(ZAV_Thread_FlyThePlaneSequencesTest, ANewFlightPlanReplacesTheOneBeingFlown) {
  Engage();
  SendFix({});
  SendHud({});
  SendFlightPlan({Position(NorthOf(kLatitude, 20.0), kLongitude, 5000.0)});
  StartFlightPlan(0);
  ASSERT_EQ(main_.Values(ZAV_MSG_FLIGHTPLAN_ETA).size(), 1u);
  EXPECT_GT(LastReport(ZAV_MSG_FLIGHTPLAN_ETA), 500);

  // The dialog's empty list before an edit: nothing left to fly.
  SendFlightPlan({});
  SendHud({});
  EXPECT_EQ(main_.Values(ZAV_MSG_FLIGHTPLAN_DONE).size(), 1u);
  EXPECT_EQ(LastReport(ZAV_MSG_FLIGHTPLAN_ETA), -1);

  StartFlightPlan(-1);
  EXPECT_EQ(LastReport(ZAV_MSG_CURRENT_WAYPOINT), -1);
}

TEST_F(ZAV_Thread_FlyThePlaneSequencesTest, TakeOffRecordWaitsForAFreshPositionClimbsOutAndMovesThePlanOn) {
  Engage();
  SendFix({.altitude = 1234.0, .heading = 270.0});
  SendHud({.altitude = 1234.0, .heading = 270.0, .speed = 0.0});
  SendFlightPlan({TakeOff(80.0, 700.0, 600.0), Position(NorthOf(kLatitude, 20.0), kLongitude, 5000.0)});
  StartFlightPlan(0);
  EXPECT_EQ(LastCommand().ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_FLYING);
  EXPECT_TRUE(TakeOffFlag());
  EXPECT_EQ(Held(LastCommand()), (IsCommanded{false, false, false, true, true}));
  EXPECT_EQ(CommandedSpeed(), 80.0);
  EXPECT_EQ(CommandedVerticalSpeed(), 700.0);
  EXPECT_EQ(main_.Values(ZAV_MSG_FLIGHTPLAN_ETA), (std::vector{-1}));

  SendHud({.altitude = 1234.0, .heading = 270.0, .speed = 0.0});
  EXPECT_EQ(Held(LastCommand()), kNothingHeld) << "state 1 lets go of everything";
  EXPECT_EQ(wakeUps_, 0);
  SendHud({.altitude = 1234.0, .heading = 270.0, .speed = 0.0});
  EXPECT_EQ(wakeUps_, 1) << "a fresh position is asked for";
  SendHud({.altitude = 1234.0, .heading = 270.0, .speed = 0.0});
  EXPECT_EQ(wakeUps_, 1);
  EXPECT_EQ(Held(LastCommand()), kNothingHeld) << "still waiting";

  SendFix({.altitude = 1234.0, .heading = 270.0});
  EXPECT_EQ(CommandedAltitude(), 3800.0) << "1234 + 2500, rounded up to the next 100";
  EXPECT_EQ(CommandedHeading(), 270.0);
  EXPECT_EQ(CommandedSpeed(), 150.0) << "the SR22's climb-out speed";
  EXPECT_EQ(CommandedVerticalSpeed(), 1000.0);
  EXPECT_EQ(Held(LastCommand()), (IsCommanded{false, false, true, true, true}));

  SendHud({.altitude = 1234.0 + 600.0, .heading = 270.0, .speed = 100.0});
  EXPECT_TRUE(TakeOffFlag()) << "not yet above the level-off height";
  EXPECT_EQ(main_.Values(ZAV_MSG_CURRENT_WAYPOINT), (std::vector{0}));
  SendHud({.altitude = 1234.0 + 601.0, .heading = 270.0, .speed = 100.0});
  EXPECT_FALSE(TakeOffFlag());
  EXPECT_EQ(main_.Values(ZAV_MSG_CURRENT_WAYPOINT), (std::vector{0, 1}));

  SendHud({.altitude = 1900.0, .heading = 270.0, .speed = 100.0});
  EXPECT_EQ(CommandedAltitude(), 5000.0) << "on to the waypoint";
  EXPECT_EQ(Held(LastCommand()).altitude, true);
  EXPECT_EQ(Held(LastCommand()).heading, true);
}

TEST_F(ZAV_Thread_FlyThePlaneSequencesTest, TakeOffBoxTakesTheCommandedSpeedVerticalSpeedAndAltitude) {
  Engage();
  SendFix({.altitude = 1234.0, .heading = 270.0});
  SendHud({.altitude = 1234.0, .heading = 270.0, .speed = 0.0});
  command_.ZAV_SetSpeedCommanded(80.0);
  command_.ZAV_SetVerticalSpeedCommanded(700.0);
  command_.ZAV_SetAltitudeCommanded(300.0);  // the level-off height
  SendCommand();
  Post(ZAV_MSG_SEQUENCE, ZAV_ID_TAKE_OFF, 1);
  // One record for the start: the normal modes stopped and the take-off
  // engaged in the same message, so the mode word never reads 2 outside.
  ASSERT_EQ(main_.commands.size(), 1u);
  EXPECT_EQ(LastCommand().ZAV_Mode().ZAV_GetTheValue(), ZAV_MODE_FLYING);
  EXPECT_TRUE(TakeOffFlag());
  EXPECT_EQ(CommandedSpeed(), 80.0);
  EXPECT_EQ(CommandedVerticalSpeed(), 700.0);
  EXPECT_EQ(Held(LastCommand()), (IsCommanded{false, false, false, true, true}));

  SendHud({.altitude = 1234.0, .heading = 270.0, .speed = 0.0});
  SendHud({.altitude = 1234.0, .heading = 270.0, .speed = 0.0});
  SendFix({.altitude = 1234.0, .heading = 270.0});
  SendHud({.altitude = 1234.0 + 300.0, .heading = 270.0, .speed = 100.0});
  EXPECT_TRUE(TakeOffFlag());
  SendHud({.altitude = 1234.0 + 310.0, .heading = 270.0, .speed = 100.0});
  EXPECT_FALSE(TakeOffFlag());
  EXPECT_TRUE(main_.Values(ZAV_MSG_CURRENT_WAYPOINT).empty()) << "no plan to move on";
}

TEST_F(ZAV_Thread_FlyThePlaneSequencesTest, LandingFollowsTheApproachThenStopsAndMovesThePlanOn) {
  // The approach as designed: the "Aided approach" option off.
  ZAV_AidedApproachEnabled = false;
  Engage();
  SendFix({.altitude = 2500.0, .longitude = LongitudeBefore(7000.0)});
  SendHud({.altitude = 2500.0, .speed = 120.0});
  SendFlightPlan({Land(kLatitude, kLongitude, kGround, 90.0)});
  StartFlightPlan(0);
  EXPECT_TRUE(LandFlag());
  EXPECT_TRUE(main_.Values(ZAV_MSG_FLIGHTPLAN_ETA).empty()) << "a landing next posts no -1";

  // 7000 m out, above the glide path: onto the centre line, descending.
  SendFix({.altitude = 2500.0, .longitude = LongitudeBefore(7000.0)});
  EXPECT_EQ(LastReport(ZAV_MSG_MARKER_ZONE), ZAV_MARKER_OUTER);
  EXPECT_NEAR(CommandedHeading(), 90.0, 1e-6);
  EXPECT_EQ(Held(LastCommand()), (IsCommanded{false, false, true, true, true}));
  EXPECT_LT(CommandedVerticalSpeed(), -500.0);
  EXPECT_NEAR(CommandedSpeed(), 104.4299, 1e-4) << "between the final and initial approach speeds";
  EXPECT_EQ(LastReport(ZAV_MSG_FLIGHTPLAN_ETA), 130);

  // North of the centre line the course guidance turns right, toward it.
  SendFix({.altitude = 2500.0, .latitude = MetresNorthOf(kLatitude, 300.0), .longitude = LongitudeBefore(7000.0)});
  EXPECT_GT(CommandedHeading(), 95.0);
  EXPECT_LT(CommandedHeading(), 120.0);

  for (const auto& [metres, zone] :
       {std::pair{1000.0, ZAV_MARKER_MIDDLE}, std::pair{200.0, ZAV_MARKER_INNER}, std::pair{3000.0, ZAV_MARKER_NONE}}) {
    SendFix({.altitude = kGround + 50.0 + metres * kFeetPerMetre * 0.0524, .longitude = LongitudeBefore(metres)});
    EXPECT_EQ(LastReport(ZAV_MSG_MARKER_ZONE), zone) << metres << " m";
  }

  // Past the threshold, below 50 feet: sink at 50 feet per minute, close the throttle once.
  SendFix({.altitude = kGround + 30.0, .longitude = LongitudeBefore(-100.0)});
  EXPECT_EQ(CommandedVerticalSpeed(), -50.0);
  EXPECT_EQ(Held(LastCommand()), (IsCommanded{false, false, true, true, true}));
  EXPECT_EQ(CommandedSpeed(), 0.0);
  const int speedStamp = LastCommand().ZAV_SpeedCommanded().ZAV_GetStamp();
  for (int n = 0; n < 3; ++n) SendHud({.altitude = kGround + 30.0, .speed = 60.0});
  EXPECT_EQ(LastCommand().ZAV_SpeedCommanded().ZAV_GetStamp(), speedStamp) << "the speed is cut only once";
  EXPECT_EQ(LastReport(ZAV_MSG_FLIGHTPLAN_ETA), -1);
  EXPECT_EQ(Count(platform::WM_KEYDOWN, platform::VK_OEM_COMMA), 1);
  EXPECT_EQ(Count(platform::WM_KEYDOWN, platform::VK_OEM_PERIOD), 1);

  // Stopped: nothing held, and two seconds later the brakes come off and the plan moves on.
  SendHud({.altitude = kGround + 30.0, .speed = 0.5});
  EXPECT_EQ(Held(LastCommand()), kNothingHeld);
  for (int n = 0; n < 3; ++n) SendHud({.altitude = kGround + 30.0, .speed = 0.0});
  EXPECT_TRUE(LandFlag()) << "1.5 s stopped";
  EXPECT_EQ(Count(platform::WM_KEYUP, platform::VK_OEM_COMMA), 0);
  SendHud({.altitude = kGround + 30.0, .speed = 0.0});
  EXPECT_FALSE(LandFlag());
  EXPECT_EQ(Count(platform::WM_KEYUP, platform::VK_OEM_COMMA), 1);
  EXPECT_EQ(Count(platform::WM_KEYUP, platform::VK_OEM_PERIOD), 1);
  EXPECT_EQ(main_.Values(ZAV_MSG_CURRENT_WAYPOINT), (std::vector{0, 1}));
  SendHud({.altitude = kGround + 30.0, .speed = 0.0});
  EXPECT_EQ(main_.Values(ZAV_MSG_FLIGHTPLAN_DONE).size(), 1u);
}

// The aided approach (the default): started past the threshold, the landing
// holds the altitude it started at and turns round to join the final; lined
// up on the final it flies the centre line by bank; near the runway it flares.
TEST_F(ZAV_Thread_FlyThePlaneSequencesTest, AnAidedLandingPastTheThresholdJoinsTheFinalThenFliesItByBank) {
  constexpr double kStart = kGround + 1500.0;
  Engage();
  SendFix({.altitude = kStart, .longitude = LongitudeBefore(-300.0)});
  SendHud({.altitude = kStart, .speed = 120.0});
  SendFlightPlan({Land(kLatitude, kLongitude, kGround, 90.0)});
  StartFlightPlan(0);
  ASSERT_TRUE(LandFlag());

  // Past the threshold: no descent, round to the entry on the extended centre line.
  SendFix({.altitude = kStart, .longitude = LongitudeBefore(-300.0)});
  EXPECT_EQ(Held(LastCommand()), (IsCommanded{true, false, true, true, false}));
  EXPECT_EQ(CommandedAltitude(), kStart);
  EXPECT_GT(std::abs(std::remainder(CommandedHeading() - 90.0, 360.0)), 90.0) << CommandedHeading();
  EXPECT_EQ(LastReport(ZAV_MSG_MARKER_ZONE), ZAV_MARKER_NONE);
  // At the approach speed of the entry: a turn's radius beyond the glide path's distance for 1500 feet.
  const double glidePath = ZAV_EntryDistance(1500.0, ZAV_ShortestFinal(90.0));
  const double entry = glidePath + ZAV_JoinTurnRadius(ZAV_ApproachSpeed(glidePath, 90.0, 150.0), 30.0);
  EXPECT_NEAR(CommandedSpeed(), ZAV_ApproachSpeed(entry, 90.0, 150.0), 1e-9);

  // Out beyond the entry, on the centre line, heading in with the wings level:
  // on the final, below the glide path, holding the altitude, the track by bank.
  SendFix({.altitude = kStart, .longitude = LongitudeBefore(9000.0)});
  EXPECT_EQ(Held(LastCommand()), (IsCommanded{true, true, false, true, false}));
  EXPECT_NEAR(LastCommand().ZAV_BankCommanded().ZAV_GetTheValue(), 0.0, 1.0);
  // North of the line the bank turns it right, toward the line.
  SendFix({.altitude = kStart, .latitude = MetresNorthOf(kLatitude, 100.0), .longitude = LongitudeBefore(8000.0)});
  EXPECT_GT(LastCommand().ZAV_BankCommanded().ZAV_GetTheValue(), 1.0);
  EXPECT_GT(CommandedHeading(), 90.0);

  // Over the threshold, sinking at 500 feet per minute 45 feet up: the flare
  // asks for less, but still a descent; the throttle is closed.
  SendHud({.altitude = kGround + 45.0, .speed = 95.0, .verticalSpeed = -500.0});
  SendFix({.altitude = kGround + 45.0, .longitude = LongitudeBefore(-50.0)});
  EXPECT_TRUE(Held(LastCommand()).verticalSpeed);
  EXPECT_GT(CommandedVerticalSpeed(), -500.0);
  EXPECT_LT(CommandedVerticalSpeed(), -150.0);
  EXPECT_EQ(CommandedSpeed(), 0.0);

  // On the wheels the heading is held again, for the steering (its press
  // holds the thread a while before the record goes out).
  SendFix({.altitude = kGround + 4.0, .longitude = LongitudeBefore(-400.0)});
  RunFor(0.5);
  EXPECT_EQ(Held(LastCommand()), (IsCommanded{false, false, true, true, true}));
  EXPECT_NEAR(CommandedHeading(), 90.0, 2.0);
}

TEST_F(ZAV_Thread_FlyThePlaneSequencesTest, CircuitGoesRoundWithTheGearAndAFreshHeadingEachTime) {
  constexpr double kStart = kGround + 5.0;
  const double farAway = MetresNorthOf(kLatitude, 11000.0);
  Engage();
  SendFix({.altitude = kStart});
  SendHud({.altitude = kStart, .speed = 0.0});
  Post(ZAV_MSG_TOGGLE, ZAV_ID_CIRCUIT, 1);

  // On the ground with a heading held, a step presses a steering key for a
  // while before it reports.
  const auto fixOnTheGround = [this](double longitude) {
    SendFix({.altitude = kStart, .longitude = longitude});
    RunFor(0.5);
  };
  std::vector<double> departures;
  for (int circuit = 0; circuit < 2; ++circuit) {
    SCOPED_TRACE(circuit);
    // The second circuit takes off where the first landing stopped, 800 m
    // down the eastward runway.
    const double longitude = circuit == 0 ? kLongitude : LongitudeBefore(-800.0);
    const int wakeUps = wakeUps_;
    // Until the circuit asks for a fresh position to take off from.
    for (int n = 0; n < 6 && wakeUps_ == wakeUps; ++n) SendHud({.altitude = kStart, .speed = 0.0});
    ASSERT_EQ(wakeUps_, wakeUps + 1);
    fixOnTheGround(longitude);
    EXPECT_EQ(CommandedAltitude(), 3600.0);
    EXPECT_EQ(CommandedHeading(), 90.0);
    EXPECT_TRUE(TakeOffFlag());
    // The take-off's own wait for a fresh position, then its climb.
    SendHud({.altitude = kStart, .speed = 0.0});
    SendHud({.altitude = kStart, .speed = 0.0});
    ASSERT_EQ(wakeUps_, wakeUps + 2);
    fixOnTheGround(longitude);
    SendHud({.altitude = kStart + 400.0, .speed = 100.0});
    EXPECT_EQ(GearPresses(), 2 * circuit);
    SendHud({.altitude = kStart + 501.0, .speed = 100.0});
    EXPECT_FALSE(TakeOffFlag());
    EXPECT_EQ(GearPresses(), 2 * circuit + 1) << "gear up";
    EXPECT_TRUE(Held(LastCommand()).altitude);

    SendHud({.altitude = kStart + 600.0, .speed = 100.0});
    departures.push_back(CommandedHeading());
    EXPECT_GE(departures.back(), 190.0) << "behind the runway heading of 90";
    EXPECT_LE(departures.back(), 350.0);

    // 11 km out: gear down and the landing back.
    SendFix({.altitude = kStart + 600.0, .latitude = farAway});
    EXPECT_EQ(GearPresses(), 2 * circuit + 2) << "gear down";
    EXPECT_TRUE(LandFlag());
    // Every landing aims at the threshold the first circuit took off from:
    // 1000 m before it is the middle marker (1800 m before the stop point
    // would be no marker at all).
    SendFix({.altitude = kStart + 200.0, .longitude = LongitudeBefore(1000.0)});
    EXPECT_EQ(LastReport(ZAV_MSG_MARKER_ZONE), ZAV_MARKER_MIDDLE);
    SendHud({.altitude = kStart, .speed = 0.5});
    EXPECT_FALSE(LandFlag()) << "stopped";
  }
  // The second departure is the first moved on by the golden ratio of the 160-degree sector.
  const double turn = departures[1] - departures[0];
  EXPECT_TRUE(std::abs(turn - 160.0 * kGoldenRatioFraction) <= 1.0 ||
              std::abs(turn - 160.0 * (kGoldenRatioFraction - 1.0)) <= 1.0)
      << departures[0] << " then " << departures[1];
}

TEST_F(ZAV_Thread_FlyThePlaneSequencesTest, TuningTriesLargerIntegralGainsAndClimbsAfterAFailure) {
  ZAV_AutoSensitivityEnabled = false;
  ZAV_AltitudeAutoSensitivityOff = true;
  Engage();
  SendFix(1000.0);
  SendHud({.altitude = 1000.0});
  Post(ZAV_MSG_TOGGLE, ZAV_ID_TUNE_PID, 1);
  SendHud({.altitude = 1000.0});
  EXPECT_TRUE(ZAV_AutoSensitivityEnabled);
  EXPECT_FALSE(ZAV_AltitudeAutoSensitivityOff);
  EXPECT_TRUE(LastCommand().ZAV_TuningFlag().ZAV_GetTheValue());
  EXPECT_EQ(Held(LastCommand()), (IsCommanded{true, false, true, true, false}));

  const auto trialGain = [this] { return LastCommand().ZAV_Gain(ZAV_CONTROLLER_VERTICALSPEED, 1).ZAV_GetTheValue(); };
  SendHud({.altitude = 1000.0});  // level off at the first test altitude
  for (int trial = 1; trial <= 2; ++trial) {
    SCOPED_TRACE(trial);
    EXPECT_EQ(CommandedAltitude(), 1000.0);
    EXPECT_TRUE(Held(LastCommand()).altitude);
    EXPECT_FALSE(ZAV_VerticalSpeedAutoSensitivityOff);
    SendHud({.altitude = 1000.0});  // level: climb gently
    EXPECT_EQ(CommandedVerticalSpeed(), 50.0);
    EXPECT_TRUE(Held(LastCommand()).verticalSpeed);
    EXPECT_TRUE(ZAV_VerticalSpeedAutoSensitivityOff) << "auto-sensitivity leaves the trial gains alone";
    SendHud({.altitude = 1000.0, .verticalSpeed = 50.0});
    EXPECT_EQ(trialGain(), ZAV_MakePackedNumber(-trial, 2));
    EXPECT_EQ(LastCommand().ZAV_GetGainValue(ZAV_CONTROLLER_VERTICALSPEED, 0), 0.0);
    // Held for more than 10 s, the trial has succeeded: level off again for the next.
    int steps = 0;
    for (; steps < 30 && !Held(LastCommand()).altitude; ++steps) {
      SendHud({.altitude = 1000.0, .verticalSpeed = 50.0});
    }
    EXPECT_GE(steps, 21);
    EXPECT_LE(steps, 23);
    EXPECT_EQ(trialGain(), ZAV_MakePackedNumber(-trial, 2)) << "the next gain comes after levelling off";
  }
  EXPECT_EQ(main_.Values(ZAV_MSG_OPTIONS_CHANGED).size(), 5u);

  SendHud({.altitude = 1000.0});
  SendHud({.altitude = 1000.0, .verticalSpeed = 50.0});
  EXPECT_EQ(trialGain(), ZAV_MakePackedNumber(-3, 2));
  SendHud({.altitude = 1000.0, .verticalSpeed = 50.0});   // the trial starts
  SendHud({.altitude = 1000.0, .verticalSpeed = 300.0});  // and fails
  SendHud({.altitude = 1000.0, .verticalSpeed = 300.0});
  EXPECT_EQ(CommandedAltitude(), 1000.0);
  SendHud({.altitude = 1000.0, .verticalSpeed = 300.0});
  EXPECT_EQ(CommandedAltitude(), 2000.0) << "the next test altitude";
  SendHud({.altitude = 2000.0});
  SendHud({.altitude = 2000.0, .verticalSpeed = 50.0});
  EXPECT_EQ(trialGain(), ZAV_MakePackedNumber(-1, 2)) << "from the smallest gain again";
}

}  // namespace
