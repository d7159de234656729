/*
 * Keeps one fixed row per aircraft index, and the getter checks the index against the table's size
 * before returning a reference to its row.
 */
#include "ZAV_AutoPilot/Flying/ZAV_PerformanceTable.h"

#include "ZAVLIB/ZAV_FatalError.h"

namespace {

constexpr ZAV_PerformanceRow kRows[ZAV_NAIRCRAFT] = {
    {30, 90, 150, 1000, -2000, 150, 1000, 500, 96, -96, -150, 30, 4},            // SR22
    {60, 200, 250, 25000, -50000, 400, 5000, 500, 1920, -1920, -250, 100, 3.5},  // F-16
    {60, 200, 250, 25000, -50000, 400, 5000, 500, 1920, -1920, -300, 100, 3},    // Other
};

}  // namespace

const ZAV_PerformanceRow& ZAV_GetPerformanceRow(int aircraft) {
  ZAV_CHECK_ARRAY(ZAV_NAIRCRAFT, aircraft);
  return kRows[aircraft];
}
