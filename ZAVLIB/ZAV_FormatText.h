#pragma once
// printf-style formatting into a std::string, the program's CString::Format.

#include <cstdarg>
#include <string>

std::string ZAV_FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string ZAV_FormatTextV(const char* format, std::va_list arguments);
