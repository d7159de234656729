/*
 * Each ZAV_ERROR value must map to the exact text that ZAV_GetErrorText returns. The values 5 and
 * -1 both fall back to "Unknown error".
 */
#include "ZAVLIB/ZAV_ErrorType.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

TEST(ZAV_ErrorType, EveryValueHasTheTextTheMainWindowShows) {
  const std::pair<int, std::string> cases[] = {
      {ZAV_ERROR_BAD_GE_WINDOW, "Bad GE window"},
      {ZAV_ERROR_BAD_GE_RENDER_WINDOW, "Bad GE render window"},
      {ZAV_ERROR_BAD_GE_PROCESS, "Bad GE process"},
      {ZAV_ERROR_BAD_GE_PROCESS_TIMES, "Bad GE process times"},
      {ZAV_ERROR_CANT_FIND_HUD, "Can't find HUD"},
      {5, "Unknown error"},
      {-1, "Unknown error"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(ZAV_GetErrorText(value), text) << value;
  }
}

}  // namespace
