// A whole short flight from the windows: the program headless on the
// simulated clock, the flight plan dialog made with its hub, a plan loaded
// and started with the real buttons, and the dialog watched as the flying
// thread's reports reach it through the main window.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_UI/FlightPlan/FlightPlanDialog.h"
#include "app/Flights/HeadlessProgram.h"
#include "tests/ZAV_UI/Controls/OffscreenApplication.h"

namespace ui {
namespace {

// Three rows: a speed, then two waypoints some 3 nm apart, from a start in
// the air over the EGLL 27 threshold heading west.
const std::filesystem::path kShortHop = std::filesystem::path(ORNAVEL_FLIGHTPLAN_TEST_DIR) / "short-hop.plan";
constexpr unsigned kSampleMs = 500;
constexpr double kLongestFlightS = 600.0;

// The row showing the marker, -1 for none.
int MarkedRow(const QTreeWidget* plan) {
  int marked = -1;
  for (int row = 0; row < plan->topLevelItemCount(); ++row) {
    if (plan->topLevelItem(row)->text(0) == ">") {
      EXPECT_EQ(marked, -1) << "two rows marked";
      marked = row;
    }
  }
  return marked;
}

bool IsClockText(const std::string& text) {
  int hours = 0, minutes = 0, seconds = 0;
  char more = 0;
  return std::sscanf(text.c_str(), "%d:%d:%d%c", &hours, &minutes, &seconds, &more) == 3 && minutes < 60 &&
         seconds < 60 && text.size() == 8;
}

class FlightPlanDialogFlightTest : public controls_test::OffscreenTest {};

TEST_F(FlightPlanDialogFlightTest, AShortPlanStartedInTheDialogIsFlownToItsEndWithTheMarkerAndETAFollowing) {
  platform::SimulatedClock clock;
  platform::ScopedClock scope(clock);
  ornavel::ProgramSetup setup;
  setup.air = simulator::InFlightStart{};
  ornavel::HeadlessProgram program(setup);

  FlightPlanDialog* owners = nullptr;
  auto* dialog = new FlightPlanDialog(program.MainWindow(), &owners);
  dialog->show();
  ASSERT_TRUE(dialog->LoadFile(kShortHop));
  QTest::mouseClick(dialog->findChild<QPushButton*>("addAllAtEnd"), Qt::LeftButton);
  QTest::mouseClick(dialog->findChild<QPushButton*>("start"), Qt::LeftButton);
  const QTreeWidget* plan = dialog->findChild<QTreeWidget*>("planList");
  const QLineEdit* eta = dialog->findChild<QLineEdit*>("eta");
  ASSERT_EQ(plan->topLevelItemCount(), 3);

  std::vector<int> markedRows;
  std::set<std::string> etas;
  bool doneSeen = false;
  double flownS = 0.0;
  program.FlyWhile(kSampleMs, [&](double elapsedS) {
    QCoreApplication::processEvents();
    flownS = elapsedS;
    const int marked = MarkedRow(plan);
    if (marked != -1 && (markedRows.empty() || markedRows.back() != marked)) {
      markedRows.push_back(marked);
    }
    const std::string text = eta->text().toStdString();
    if (!text.empty()) {
      EXPECT_TRUE(IsClockText(text)) << text;
      etas.insert(text);
    }
    // One sample more once the plan is done, so that the dialog has its last reports.
    const bool stop = doneSeen || elapsedS > kLongestFlightS;
    doneSeen = program.Watched().planDone;
    return !stop;
  });

  EXPECT_TRUE(program.Watched().planDone) << "flown for " << flownS << " s";
  EXPECT_EQ(program.Watched().errors, 0);
  // The speed row passes at once; each waypoint is marked while it is flown.
  ASSERT_GE(markedRows.size(), 2u);
  EXPECT_EQ(markedRows.back(), 2);
  for (std::size_t n = 1; n < markedRows.size(); ++n) {
    EXPECT_EQ(markedRows[n], markedRows[n - 1] + 1);
  }
  EXPECT_GE(etas.size(), 10u) << "the time to go counts down";
  EXPECT_EQ(MarkedRow(plan), -1) << "markers cleared at the end";
  EXPECT_EQ(eta->text(), "");

  delete dialog;
  EXPECT_EQ(owners, nullptr);
}

}  // namespace
}  // namespace ui
