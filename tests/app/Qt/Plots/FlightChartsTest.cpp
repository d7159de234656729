// The flight's charts drawn offscreen into PNG files: every chart there, of
// its size, with its lines drawn; a folder that can't be written is an error
// found before the flight.

#include "app/Qt/Plots/FlightCharts.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Flights/FlightSampler.h"
#include "app/Qt/Plots/ChartPicture.h"
#include "tests/app/Flights/FixtureFlight.h"

namespace {

using ornavel::FlightCharts;

// A folder of the test's own, emptied at both ends.
class FlightChartsTest : public testing::Test {
 protected:
  // Removing the folder before the test as well as after it clears one left behind by an earlier
  // run that stopped midway.
  void SetUp() override { std::filesystem::remove_all(folder_); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The process id in the folder name keeps test processes running side by side out of each
  // other's folders.
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("ornavel-charts-test-" + std::to_string(getpid()));
};

// Builds samples by feeding the fixture approach to EGLL 27 into a FlightSampler after its plan.
// Landed is called only on the step where onGround turns true, so each touchdown counts once while
// the aircraft stays down. The terrain is static and is built once for every call.
ornavel::FlightSamples FixtureSamples() {
  static const simulator::Terrain earth = simulator::Terrain::Earth();
  ornavel::FlightSampler sampler(earth);
  sampler.Plan(fixture::Plan());
  bool wasOnGround = false;
  for (const fixture::Moment& moment : fixture::ApproachToEgll27(4.0, 1.0)) {
    sampler.Sample(moment.elapsedS, moment.truth, moment.targets);
    if (moment.truth.onGround && !wasOnGround) sampler.Landed("EGLL 27");
    wasOnGround = moment.truth.onGround;
  }
  return sampler.Samples();
}

// Pixels within a small distance of a colour: a line of it drawn.
int PixelsOf(const QImage& image, const QColor& colour) {
  // Counts pixels whose red, green and blue differences from the colour add up to less than 40.
  // For example, (250,10,10) against (255,0,0) differs by 25 and counts; alpha is ignored.
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green()) +
              std::abs(pixel.blue() - colour.blue()) <
          40) {
        ++count;
      }
    }
  }
  return count;
}

// Write returns an empty string on success and lists its files in a fixed order. Each file is read
// back as a PNG of the size FlightCharts declares. Each must show more than 300 pixels in the
// measured colour, and every chart but the track more than 100 in the target colour.
TEST_F(FlightChartsTest, EveryChartIsAPngOfItsSizeWithTheFlightAndItsTargetsDrawn) {
  std::vector<std::string> written;
  ASSERT_EQ(FlightCharts::Write(FixtureSamples(), folder_.string(), &written), "");
  const std::vector<std::string> expected = {"track.png", "approach-1.png", "speed.png", "altitude.png", "heading.png"};
  EXPECT_EQ(written, expected);

  struct Case {
    const char* file;
    int width;
    int height;
    bool targetDrawn;  // the targets held, or the glide path
  };
  const Case cases[] = {
      {"track.png", FlightCharts::kTrackWidth, FlightCharts::kTrackHeight, false},
      {"approach-1.png", FlightCharts::kTimeWidth, FlightCharts::kTimeHeight, true},
      {"speed.png", FlightCharts::kTimeWidth, FlightCharts::kTimeHeight, true},
      {"altitude.png", FlightCharts::kTimeWidth, FlightCharts::kTimeHeight, true},
      {"heading.png", FlightCharts::kTimeWidth, FlightCharts::kTimeHeight, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = QString::fromStdString((folder_ / c.file).string());
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "png");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
    // Not blank: the flight's line is there, and the target's beside it.
    EXPECT_GT(PixelsOf(image, ornavel::ChartPicture::kMeasured), 300);
    if (c.targetDrawn) {
      EXPECT_GT(PixelsOf(image, ornavel::ChartPicture::kTarget), 100);
    }
  }
  // The plan's waypoints are marked on the map.
  const QImage track(QString::fromStdString((folder_ / "track.png").string()));
  // The track chart must also show the plan's colour.
  EXPECT_GT(PixelsOf(track, ornavel::ChartPicture::kPlan), 100);
}

// With samples.approaches emptied, no approach chart is written. A folder two levels deep that
// does not exist yet is created by Write.
TEST_F(FlightChartsTest, AFlightWithoutLandingsHasNoApproachChartAndAMissingFolderIsMade) {
  ornavel::FlightSamples samples = FixtureSamples();
  samples.approaches.clear();
  const std::filesystem::path nested = folder_ / "new" / "charts";
  std::vector<std::string> written;
  ASSERT_EQ(FlightCharts::Write(samples, nested.string(), &written), "");
  EXPECT_EQ(written, (std::vector<std::string>{"track.png", "speed.png", "altitude.png", "heading.png"}));
  for (const std::string& name : written) {
    EXPECT_TRUE(std::filesystem::is_regular_file(nested / name)) << name;
  }
}

// Neither a regular file nor a path beneath one can serve as a folder. Write's error must name the
// path, and Prepare must return exactly the same text, so the problem is found before a flight.
TEST_F(FlightChartsTest, AFolderThatCantBeWrittenIsAnErrorThatNamesIt) {
  std::filesystem::create_directories(folder_);
  const std::filesystem::path file = folder_ / "a-file";
  std::ofstream(file) << "not a folder";
  for (const std::filesystem::path& bad : {file, file / "charts"}) {
    SCOPED_TRACE(bad.string());
    const std::string problem = FlightCharts::Write(FixtureSamples(), bad.string());
    EXPECT_NE(problem.find(bad.string()), std::string::npos) << problem;
    EXPECT_EQ(FlightCharts::Prepare(bad.string()), problem);
  }
}

}  // namespace
