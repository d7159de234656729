#pragma once
// What a broken invariant prints, as the regular expression a death test
// expects. Expressions and files are written as they stand in the code; the
// line is any number, since it moves whenever the file is edited.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace test_support {

// A line number. GoogleTest's own expressions (on Windows) have \d but no
// brackets; POSIX's have brackets but no \d.
#if defined(GTEST_USES_SIMPLE_RE)
inline constexpr std::string_view kLineNumber = "\\d+";
#else
inline constexpr std::string_view kLineNumber = "[0-9]+";
#endif

// A regular expression matching exactly `text`.
inline std::string RegexLiteral(std::string_view text) {
  constexpr std::string_view kSpecial = "\\^$.|?*+()[]{}";
  std::string pattern;
  for (char c : text) {
    if (kSpecial.find(c) != std::string_view::npos) {
      pattern += '\\';
    }
    pattern += c;
  }
  return pattern;
}

// ZAV_CHECK(expression) failing in `file` (relative to the source tree).
inline std::string FailedCheck(std::string_view expression, std::string_view file) {
  return "ZAV_Check:\n\\(" + RegexLiteral(expression) + "\\)\nis not true at\n" + RegexLiteral(file) + ":" +
         std::string(kLineNumber);
}

// ZAV_CHECK_ARRAY(Na, n) failing in `file`.
inline std::string FailedCheckArray(int Na, int n, std::string_view file) {
  return "ZAV_FatalError ZAV_CheckArray\\(" + std::to_string(Na) + ":Na, " + std::to_string(n) + ":n, " +
         RegexLiteral(file) + ":file, " + std::string(kLineNumber) + ":lineN\\)";
}

}  // namespace test_support
