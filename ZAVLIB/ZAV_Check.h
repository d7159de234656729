#pragma once
// How the program fails on a broken invariant: the check names the
// expression, the file and the line, tells the user, and ends the process at
// once. The checks stay in the release program.

[[noreturn]] void ZAV_CheckFailed(const char* expression, const char* file, int line);

inline void ZAV_Check(bool condition, const char* expression, const char* file, int line) {
  if (!condition) [[unlikely]] {
    ZAV_CheckFailed(expression, file, line);
  }
}

// Every check of the program: the expression's own text, the source file
// (relative to the source tree, as the build maps it) and the line.
#define ZAV_CHECK(condition) ZAV_Check(static_cast<bool>(condition), #condition, __FILE__, __LINE__)
