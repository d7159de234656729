// The simulator paints only the parts of its render window that are read;
// the autopilot must not be able to tell: the same flight with whole
// pictures painted writes the same flight data recorder file, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/Flights/HoldFlight.h"
#include "tests/Support/TempFolder.h"

namespace {

std::string Recorded(ornavel::HoldOptions options, bool wholePictures, const std::string& name) {
  const test_support::TempFolder folder("ornavel-whole-pictures");
  const std::filesystem::path file = folder / (name + (wholePictures ? "-whole.fdr" : "-parts.fdr"));
  options.recordFile = file.string();
  options.wholePictures = wholePictures;
  ornavel::HoldFlight(options).Run();
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WholePicturesTest, PaintingOnlyWhatIsReadRecordsTheSameFlightAsPaintingWholePictures) {
  struct Case {
    const char* name;
    int width, height;
    double altitude, heading, speed;
  };
  // A turn at the reference size; a climb and a speed change where the HUD's
  // elements stand elsewhere.
  const Case cases[] = {
      {"turn-1278x933", 1278, 933, 3000, 300, 120},
      {"climb-1024x768", 1024, 768, 3400, 270, 130},
  };
  for (const Case& c : cases) {
    ornavel::HoldOptions options;
    options.width = c.width;
    options.height = c.height;
    options.air = simulator::InFlightStart{51.4775, -0.4617, 3000.0, 270.0, 120.0};
    options.altitude = c.altitude;
    options.heading = c.heading;
    options.speed = c.speed;
    options.minutes = 0.5;
    const std::string parts = Recorded(options, false, c.name);
    const std::string whole = Recorded(options, true, c.name);
    EXPECT_GT(parts.size(), 1000u) << c.name << ": too little recorded to compare";
    EXPECT_TRUE(parts == whole) << c.name << ": the records differ";
  }
}

}  // namespace
