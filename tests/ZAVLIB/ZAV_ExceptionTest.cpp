#include "ZAVLIB/ZAV_Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The message starts empty, and each ZAV_AppendFormat adds printf-style text at its end. The
// 5000-character piece is kept whole, so the length becomes 10 + 5000.
TEST(ZAV_Exception, AppendsFormattedPiecesToAnInitiallyEmptyText) {
  ZAV_Exception line;
  EXPECT_EQ(line.ZAV_GetMessage(), "");
  line.ZAV_AppendFormat("%i,", 12);
  line.ZAV_AppendFormat("%.3f,%s", 0.5, "P");
  line.ZAV_AppendFormat("%s", "");
  EXPECT_EQ(line.ZAV_GetMessage(), "12,0.500,P");
  const std::string longPiece(5000, 'x');
  line.ZAV_AppendFormat("%s", longPiece.c_str());
  EXPECT_EQ(line.ZAV_GetMessage().size(), 10u + 5000u);
}

}  // namespace
