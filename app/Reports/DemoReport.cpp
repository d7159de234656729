/*
 * Turns a demo flight into text and JSON. FormatDemoHeading prints the column headings,
 * FormatDemoRow prints one table row under them, and FormatDemoSummary prints the closing figures.
 * The summary's list of misses, DemoPassed and AddDemoSummary all judge the flight through
 * DemoToleranceChecks. That function pairs each worst reading error from DemoResult::Worst with
 * its DemoTolerance constant and its count of records without the reading, so the printed misses,
 * the pass verdict and the JSON tolerances agree. Vertical speed is printed but has no entry in
 * those checks, so it never fails the demo.
 */
#include "app/Reports/DemoReport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "ZAVLIB/ZAV_ErrorType.h"
#include "ZAVLIB/ZAV_FormatText.h"
#include "ZAV_Simulator/Host/HudPicture.h"
#include "ZAV_Simulator/Model/AircraftType.h"
#include "app/Reports/ReportText.h"

namespace ornavel {

namespace {

// "truth read" in a column of fixed width; "-" where the HUD gave no value.
std::string Pair(double truth, bool has, double read, int width, int decimals) {
  // No "-0.0": a value that rounds to zero shows as zero.
  const double unit = std::pow(10.0, -decimals) / 2.0;
  // The cut is half a unit of the last shown decimal. With 1 decimal the unit is 0.05, so -0.04
  // prints as 0.0 rather than -0.0, while 0.05 itself is kept.
  truth = std::abs(truth) < unit ? 0.0 : truth;
  read = std::abs(read) < unit ? 0.0 : read;
  // A missing reading fills the same width with a right-aligned dash, so every pair is 2 * width +
  // 1 wide, the width FormatDemoHeading gives each label. For example, truth 250 at width 5 with 1
  // decimal and no reading gives "250.0     -".
  const std::string readText = has ? ZAV_FormatText("%*.*f", width, decimals, read) : ZAV_FormatText("%*s", width, "-");
  return ZAV_FormatText("%*.*f %s", width, decimals, truth, readText.c_str());
}

// The tolerances missed, e.g. "speed 1.40 kt (tolerance 1)"; empty when all were met.
std::string Misses(const DemoResult& result, const DemoWorst& w) {
  // An empty sample list starts the text non-empty, so a flight with no HUD records is never
  // reported as all met, whatever the checks say.
  std::string misses = result.samples.empty() ? "no HUD record at all" : "";
  for (const DemoToleranceCheck& check : DemoToleranceChecks(w)) {
    if (check.Met()) continue;
    misses += misses.empty() ? "" : "; ";
    // Only a worst error over the tolerance gets its figure. A check failed only by missing
    // readings shows its bare name, followed by the unread count below. An empty unit, as for the
    // throttle, drops the space before it.
    misses += check.worst > check.tolerance
                  ? ZAV_FormatText("%s %.2f%s%s (tolerance %.0f)", check.quantity, check.worst, *check.unit ? " " : "",
                                   check.unit, check.tolerance)
                  : std::string(check.quantity);
    // A count of 1 takes the singular, " unread in 1 record"; every other count takes "records".
    if (check.missing > 0)
      misses += ZAV_FormatText(" unread in %d record%s", check.missing, check.missing == 1 ? "" : "s");
  }
  return misses;
}

}  // namespace

std::string FormatDemoHeading(const DemoOptions& o) {
  std::string text;
  text += ZAV_FormatText("Ornavel demo: %s on %s, %g virtual minutes, render window %d x %d, on the simulated clock.\n",
                         std::string(simulator::AircraftTypeName(o.aircraft)).c_str(), o.runway.c_str(), o.minutes,
                         o.width, o.height);
  text +=
      "The HUD thread reads the render window's pixels every 500 ms (measuring only: the autopilot does not fly yet).\n"
      "A stand-in pilot flies on the simulator's truth, posting the autopilot's clicks and keys to the window.\n"
      "Each pair: the simulator's truth, then what the HUD thread read from the pixels (\"-\": no reading), at the\n"
      "newest HUD record. Position estimate: from the automation interface's camera, read at the row's time; off by:\n"
      "its distance from the truth along the ground.\n\n";
  // Each column as wide as the row's figures below it.
  struct Column {
    const char* label;
    int width;
  };
  // These widths must match the Pair widths used in FormatDemoRow (5, and 6 for vertical speed),
  // or the headings drift from the figures.
  const Column columns[] = {{"altitude ft", 5}, {"speed kt", 5}, {"heading deg", 5},
                            {"bank deg", 5},    {"v/s fpm", 6},  {"throttle", 5}};
  std::string first = ZAV_FormatText("%5s  %-14s|", "time", "pilot");
  std::string second = ZAV_FormatText("%5s  %-14s|", "", "(stand-in)");
  for (const Column& c : columns) {
    // Each label spans both figures and the space between them, so a width of 5 gives an 11-wide
    // label.
    first += ZAV_FormatText(" %-*s |", 2 * c.width + 1, c.label);
    second += ZAV_FormatText(" %*s %*s |", c.width, "truth", c.width, "HUD");
  }
  // The 28 covers the row's latitude, longitude and altitude (9 + 1 + 10 + 1 + 7), and the 7
  // covers the distance off, matching FormatDemoRow's position layout.
  first += ZAV_FormatText(" %-28s %7s\n", "position estimate", "off by");
  second += ZAV_FormatText(" %9s %10s %7s %7s\n", "lat", "lon", "alt ft", "ft");
  text += first + second;
  return text;
}

std::string FormatDemoRow(const DemoRow& row) {
  std::string text = ZAV_FormatText("%5s  %-14s|", ClockText(row.elapsedS).c_str(), row.phase.c_str());
  // Without a HUD record yet: the truth now, and no readings.
  const ZAV_Thread_HUD_Stuff none;
  // Before any HUD record exists, the readings come from a default-constructed record and the
  // truth from the row's own snapshot. Once a record exists, both come from it, so the truth and
  // the reading in a pair are from the same moment.
  const ZAV_Thread_HUD_Stuff& r = row.latest ? row.latest->record : none;
  const simulator::TruthSnapshot& t = row.latest ? row.latest->truth : row.truth;
  const auto cell = [&text](const std::string& pair) {
    text += ' ';
    text += pair;
    text += " |";
  };
  cell(Pair(t.altitudeFt, r.ZAV_HasAltitude, r.ZAV_Measured_HUD_Altitude, 5, 0));
  // The speed truth goes through simulator::SpeedShownKt, as in the summary's end-of-flight line.
  cell(Pair(simulator::SpeedShownKt(t), r.ZAV_HasSpeed, r.ZAV_Measured_HUD_Speed, 5, 1));
  cell(Pair(t.headingDeg, r.ZAV_HasHeading, r.ZAV_Measured_HUD_Heading, 5, 1));
  cell(Pair(t.bankDeg, r.ZAV_HasBank, r.ZAV_Measured_HUD_Bank, 5, 1));
  cell(Pair(t.verticalSpeedFpm, r.ZAV_HasVerticalSpeed, r.ZAV_Measured_HUD_VerticalSpeed, 6, 0));
  cell(Pair(t.throttle, r.ZAV_HasThrottle, r.ZAV_Measured_HUD_Throttle, 5, 0));
  const DemoPositionSample& p = row.position;
  // Without an answer, a sentence replaces the four position figures, so such rows differ in width
  // from answered ones.
  if (p.answered) {
    text += ZAV_FormatText(" %9.5f %10.5f %7.0f %7.0f\n", p.latitude, p.longitude, p.altitudeFt, p.offByFt);
  } else {
    text += " no answer from the automation interface\n";
  }
  return text;
}

std::string FormatDemoSummary(const DemoResult& result) {
  const DemoWorst w = result.Worst();
  std::string text = "\nSummary\n";

  // Shortest starts at infinity and longest at zero; with fewer than two samples the loop never
  // runs and neither is printed. For example, timers 0.5, 1.0 and 1.6 give gaps of 0.5 and 0.6,
  // printed as "0.500 to 0.600 s apart".
  double shortest = std::numeric_limits<double>::infinity();
  double longest = 0.0;
  for (std::size_t n = 1; n < result.samples.size(); ++n) {
    const double gap =
        result.samples[n].record.ZAV_MeasurementTimer - result.samples[n - 1].record.ZAV_MeasurementTimer;
    shortest = std::min(shortest, gap);
    longest = std::max(longest, gap);
  }
  text += ZAV_FormatText("  HUD records: %zu in %.1f virtual s", result.samples.size(), result.virtualSeconds);
  if (result.samples.size() > 1) {
    text += ZAV_FormatText(", %.3f to %.3f s apart", shortest, longest);
  }
  text +=
      ZAV_FormatText("; %d torn copies; %zu errors from the HUD thread", result.tornCopies, result.hudErrors.size());
  // A std::map groups equal error codes and lists them in ascending code order. For example,
  // errors 7, 3, 7 print "(1 x 3 ...)" and then "(2 x 7 ...)".
  std::map<int, int> errorCounts;
  for (int error : result.hudErrors) ++errorCounts[error];
  for (const auto& [error, count] : errorCounts) {
    text += ZAV_FormatText(" (%d x %d \"%s\")", count, error, ZAV_GetErrorText(error));
  }
  text += "\n";

  text += "  Worst HUD reading error over all records (tolerance in brackets):\n";
  text += ZAV_FormatText(
      "    altitude %.1f ft (%.0f), speed %.2f kt (%.0f), heading %.2f deg (%.0f), bank %.2f deg (%.0f),\n",
      w.altitudeFt, DemoTolerance::kAltitudeFt, w.speedKt, DemoTolerance::kSpeedKt, w.headingDeg,
      DemoTolerance::kHeadingDeg, w.bankDeg, DemoTolerance::kBankDeg);
  text += ZAV_FormatText("    vertical speed %.0f fpm from the number shown, throttle %.1f (%.0f)\n",
                         w.verticalSpeedFpm, w.throttle, DemoTolerance::kThrottle);
  // The sum only chooses between the two lines; the detailed line still lists all six counts,
  // zeros included.
  const int missing = w.missingAltitude + w.missingSpeed + w.missingHeading + w.missingBank + w.missingVerticalSpeed +
                      w.missingThrottle;
  if (missing == 0) {
    text += "  Every record had all six readings.\n";
  } else {
    text += ZAV_FormatText(
        "  Readings without a value: altitude %d, speed %d, heading %d, bank %d, vertical speed %d, "
        "throttle %d\n",
        w.missingAltitude, w.missingSpeed, w.missingHeading, w.missingBank, w.missingVerticalSpeed, w.missingThrottle);
  }
  const std::string misses = Misses(result, w);
  // Misses returns an empty text only when samples exist and every check is met, the same rule
  // DemoPassed applies.
  text += misses.empty() ? "  Tolerances: all met.\n" : "  Tolerances missed: " + misses + "\n";
  const auto answered =
      std::count_if(result.rows.begin(), result.rows.end(), [](const DemoRow& row) { return row.position.answered; });
  // When the interface could not be opened, the answered count computed above is not printed.
  if (!result.automationConnected) {
    text += "  Automation interface: could not be opened\n";
  } else {
    text += ZAV_FormatText(
        "  Automation position estimate: %ld of %zu readings answered, worst %.1f ft off along the "
        "ground, %.1f ft off in altitude\n",
        static_cast<long>(answered), result.rows.size(), w.positionFt, w.positionAltitudeFt);
  }
  const simulator::TruthSnapshot& last = result.last;
  // The gear reads "going down" when it is commanded down but not yet down.
  text += ZAV_FormatText(
      "  Where the flight ended: %.0f ft, %.0f kt, heading %.0f deg, %s, gear %s%s\n", last.altitudeFt,
      simulator::SpeedShownKt(last), last.headingDeg, last.onGround ? "on the ground" : "flying",
      last.gearDown ? "down" : (last.gearCommandedDown ? "going down" : "up"), last.crashed ? ", crashed" : "");
  const double minutes = result.virtualSeconds / 60.0;
  // The guard prints 0 per minute for a flight of zero virtual seconds instead of dividing by
  // zero. For example, 3 virtual minutes in 45 s gives 15.00.
  text += ZAV_FormatText("  %.2f virtual minutes flown in %.2f s of wall-clock time (%.2f s per virtual minute)\n",
                         minutes, result.wallSeconds, minutes > 0.0 ? result.wallSeconds / minutes : 0.0);
  return text;
}

// There are five checks and no vertical speed. This order is the order of the summary's misses and
// of the JSON tolerances list.
std::vector<DemoToleranceCheck> DemoToleranceChecks(const DemoWorst& w) {
  return {{"altitude", "ft", w.altitudeFt, DemoTolerance::kAltitudeFt, w.missingAltitude},
          {"speed", "kt", w.speedKt, DemoTolerance::kSpeedKt, w.missingSpeed},
          {"heading", "deg", w.headingDeg, DemoTolerance::kHeadingDeg, w.missingHeading},
          {"bank", "deg", w.bankDeg, DemoTolerance::kBankDeg, w.missingBank},
          {"throttle", "", w.throttle, DemoTolerance::kThrottle, w.missingThrottle}};
}

bool DemoPassed(const DemoResult& result) {
  const std::vector<DemoToleranceCheck> checks = DemoToleranceChecks(result.Worst());
  // An empty sample list fails the demo even when every check is met.
  return !result.samples.empty() &&
         std::all_of(checks.begin(), checks.end(), [](const DemoToleranceCheck& check) { return check.Met(); });
}

void AddDemoSummary(JsonObject& summary, const DemoOptions& options, const DemoResult& result) {
  const DemoWorst worst = result.Worst();
  std::vector<JsonObject> tolerances;
  for (const DemoToleranceCheck& check : DemoToleranceChecks(worst)) {
    JsonObject item;
    item.Text("quantity", check.quantity).Text("unit", check.unit).Number("worst", check.worst);
    item.Number("tolerance", check.tolerance).Number("readingsWithoutAValue", check.missing);
    // Flag returns the item itself, so the moved item already carries its "met" member.
    tolerances.push_back(std::move(item.Flag("met", check.Met())));
  }
  summary.Text("aircraft", simulator::AircraftTypeName(options.aircraft)).Text("runway", options.runway);
  summary.Number("width", options.width).Number("height", options.height);
  summary.Number("virtualMinutes", result.virtualSeconds / 60.0).Number("wallSeconds", result.wallSeconds);
  // Counts are cast to double because Number takes only doubles.
  summary.Number("hudRecords", static_cast<double>(result.samples.size()));
  summary.Number("hudErrors", static_cast<double>(result.hudErrors.size()));
  summary.Number("tornCopies", result.tornCopies);
  summary.List("tolerances", std::move(tolerances));
  summary.Number("worstVerticalSpeedFpm", worst.verticalSpeedFpm);
  summary.Flag("automationConnected", result.automationConnected);
  summary.Number("worstPositionFt", worst.positionFt).Number("worstPositionAltitudeFt", worst.positionAltitudeFt);
}

}  // namespace ornavel
