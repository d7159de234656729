/*
 * Reads the simulator's automation object the way the autopilot does, camera and terrain point in
 * the same order, and runs the autopilot's position estimate on the results. It compares that
 * estimate with the aircraft state the link was built from. The first test does this for chosen
 * hard places and for 400 generated ones. The second test registers the server, creates the object
 * through CoCreateInstance and checks its handle and version; after Disconnect and revocation, the
 * existing object fails with RPC_E_DISCONNECTED and new creation fails.
 */
#include "ZAV_Simulator/Host/SimulatorAutomation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "ZAV_AutoPilot/Flying/ZAV_EstimatePosition.h"
#include "ZAV_Simulator/Model/Earth.h"
#include "tests/Support/AircraftAt.h"
#include "tests/Support/Earth.h"

namespace simulator {
namespace {

using platform::ComPtr;

using test_support::AircraftAt;
using test_support::Earth;

// What the COM interface thread does with the application object, in its order.
ZAV_APIValues ReadLikeTheAutopilot(platform::IApplicationGE& application) {
  ZAV_APIValues values;
  bool good = true;
  ComPtr<platform::ICameraInfoGE> camera;
  EXPECT_EQ(application.GetCamera(0, camera.put()), platform::S_OK);
  ComPtr<platform::IPointOnTerrainGE> point;
  // The terrain altitude comes in metres and is turned into feet; if the call fails,
  // TerrainAltitude keeps its default.
  if (application.GetPointOnTerrainFromScreenCoords(0.0, -1.0, point.put()) == platform::S_OK && point) {
    double metres = 0;
    good = good && point->get_Altitude(&metres) == platform::S_OK;
    values.TerrainAltitude = metres / kMetresPerFoot;
  }
  if (!camera) {
    ADD_FAILURE() << "no camera";
    return values;
  }
  double range = 0;
  // The altitude mode is set before the focus point is read; every later read only runs while all
  // earlier ones succeeded.
  good = good && camera->put_FocusPointAltitudeMode(platform::AbsoluteAltitudeGE) == platform::S_OK;
  good = good && camera->get_FocusPointLatitude(&values.FocusPointLatitude) == platform::S_OK;
  good = good && camera->get_FocusPointLongitude(&values.FocusPointLongitude) == platform::S_OK;
  good = good && camera->get_Range(&range) == platform::S_OK;
  good = good && camera->get_Tilt(&values.Tilt) == platform::S_OK;
  good = good && camera->get_Azimuth(&values.Azimuth) == platform::S_OK;
  EXPECT_TRUE(good);
  values.Range = range / kMetresPerFoot;
  // A negative azimuth is brought into 0..360, for example -90 becomes 270.
  if (values.Azimuth < 0) {
    values.Azimuth += 360;
  }
  // Fills the API fields of values from the camera readings.
  ZAV_EstimatePosition(values);
  return values;
}

struct Errors {
  double altitudeFt = 0;
  double positionFt = 0;
  double headingDeg = 0;
};

Errors RoundTrip(const TruthSnapshot& truth) {
  // The link reports handle 42 and always returns the captured truth.
  auto link = std::make_shared<AutomationLink>(Earth(), 42, [truth] { return truth; });
  ComPtr<platform::IApplicationGE> application(NewSimulatorApplication(link));
  const ZAV_APIValues values = ReadLikeTheAutopilot(*application);
  Errors e;
  e.altitudeFt = std::abs(values.APIAltitude - truth.altitudeFt);
  e.positionFt = SurfaceDistanceFt(UnitVector(values.APILatitude, values.APILongitude),
                                   UnitVector(truth.latitude, truth.longitude));
  // Wrapping to ±180 makes 359.9 against 0.1 an error of 0.2 degrees, not 359.8.
  e.headingDeg = std::abs(WrapDegrees180(values.APIHeading - truth.headingDeg));
  return e;
}

TEST(SimulatorAutomationTest, PositionEstimateRecoversTheAircraftWhereverItFlies) {
  // Places near both poles, on and next to ±180 longitude, at 15 to 60000 ft, and one 50 ft below
  // sea level.
  std::vector<TruthSnapshot> places = {AircraftAt(51.4775, -0.4617, 87, 270), AircraftAt(0, 0, 1000, 0),
                                       AircraftAt(89.9995, 12, 3000, 180),    AircraftAt(-89.999, -150, 45000, 33),
                                       AircraftAt(88.5, 179.9999, 20000, 90), AircraftAt(-17.75, -179.99999, 5000, 271),
                                       AircraftAt(10, 180, 15, 359.9),        AircraftAt(39.85, -104.67, 5336, 355),
                                       AircraftAt(-45, 100, 60000, 123.4),    AircraftAt(30, -60, -50, 200)};
  // And a spread over the whole globe, every altitude and heading.
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    // A linear congruential step. The top 24 bits of the seed, divided by 2^24 = 16777216, give a
    // value in [0, 1).
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>(seed >> 8) / 16777216.0;
  };
  for (int i = 0; i < 400; ++i) {
    places.push_back(
        AircraftAt(Degrees(std::asin(2 * next() - 1)), 360 * next() - 180, 50000 * next() * next(), 360 * next()));
  }
  Errors worst;
  for (const TruthSnapshot& truth : places) {
    const Errors e = RoundTrip(truth);
    EXPECT_LT(e.altitudeFt, 1.0) << truth.latitude << " " << truth.longitude << " " << truth.altitudeFt;
    EXPECT_LT(e.positionFt, 10.0) << truth.latitude << " " << truth.longitude << " " << truth.altitudeFt;
    worst.altitudeFt = std::max(worst.altitudeFt, e.altitudeFt);
    worst.positionFt = std::max(worst.positionFt, e.positionFt);
    // Heading is only scored below 80 degrees of latitude and under 10000 ft.
    if (std::abs(truth.latitude) < 80 && truth.altitudeFt < 10000) {
      // The camera's azimuth is the aircraft's heading, up to the meridians' convergence.
      worst.headingDeg = std::max(worst.headingDeg, e.headingDeg);
    }
  }
  char worstText[80];
  std::snprintf(worstText, sizeof worstText, "%.3g ft in altitude, %.3g ft in position", worst.altitudeFt,
                worst.positionFt);
  // The worst altitude and position errors are recorded with the test result.
  RecordProperty("WorstErrors", worstText);
  EXPECT_LT(worst.headingDeg, 0.5);
}

TEST(SimulatorAutomationTest, AnswersThroughComAndStopsAnsweringWhenCut) {
  auto link = std::make_shared<AutomationLink>(Earth(), 77, [] { return AircraftAt(51.4775, -0.4617, 87, 270); });
  RegisterSimulatorAutomation(link);
  ASSERT_EQ(platform::CoInitialize(nullptr), platform::S_OK);
  void* object = nullptr;
  ASSERT_EQ(
      platform::CoCreateInstance(platform::CLSID_ApplicationGE, nullptr, 7, platform::IID_IApplicationGE, &object),
      platform::S_OK);
  ComPtr<platform::IApplicationGE> application(static_cast<platform::IApplicationGE*>(object));
  platform::HWND window = 0;
  int major = 0, minor = 0, build = 0;
  EXPECT_EQ(application->GetRenderHwnd(&window), platform::S_OK);
  // The render handle the link was built with.
  EXPECT_EQ(window, 77u);
  EXPECT_EQ(application->get_VersionMajor(&major), platform::S_OK);
  EXPECT_EQ(application->get_VersionMinor(&minor), platform::S_OK);
  EXPECT_EQ(application->get_VersionBuild(&build), platform::S_OK);
  EXPECT_EQ(major, kSimulatorVersionMajor);
  const ZAV_APIValues values = ReadLikeTheAutopilot(*application);
  EXPECT_NEAR(values.TerrainAltitude, 83.0, 1e-6);  // on the airport
  EXPECT_NEAR(values.APIHeightAboveGround, 4.0, 0.5);

  ComPtr<platform::IPointOnTerrainGE> point;
  // A screen y of -1.5 is refused with E_INVALIDARG, and no point is returned.
  EXPECT_EQ(application->GetPointOnTerrainFromScreenCoords(0.0, -1.5, point.put()), platform::E_INVALIDARG);
  EXPECT_FALSE(point);

  link->Disconnect();
  platform::RevokeAutomationServer();
  ComPtr<platform::ICameraInfoGE> camera;
  // An object made before the cut stays dead, even though the pointer is still held.
  EXPECT_EQ(application->GetCamera(0, camera.put()), platform::RPC_E_DISCONNECTED);
  EXPECT_FALSE(camera);
  EXPECT_NE(application->GetRenderHwnd(&window), platform::S_OK);
  object = nullptr;
  EXPECT_NE(
      platform::CoCreateInstance(platform::CLSID_ApplicationGE, nullptr, 7, platform::IID_IApplicationGE, &object),
      platform::S_OK);
  EXPECT_EQ(object, nullptr);
  // Released before CoUninitialize.
  application.Reset();
  platform::CoUninitialize();
}

}  // namespace
}  // namespace simulator
