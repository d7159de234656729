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
