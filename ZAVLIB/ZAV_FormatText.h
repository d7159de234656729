#pragma once
// printf-style formatting into a std::string, the program's CString::Format.

#include <cstdarg>
#include <string>

// The formats are checked as the standard's printf has them; MinGW's plain
// printf archetype is the system's older one (no %zu).
#ifdef __MINGW32__
#define ZAV_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(gnu_printf, formatIndex, firstArgument)))
#else
#define ZAV_PRINTF_FORMAT(formatIndex, firstArgument) __attribute__((format(printf, formatIndex, firstArgument)))
#endif

std::string ZAV_FormatText(const char* format, ...) ZAV_PRINTF_FORMAT(1, 2);
std::string ZAV_FormatTextV(const char* format, std::va_list arguments);
