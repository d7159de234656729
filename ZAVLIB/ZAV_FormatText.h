#pragma once
// printf-style formatting into a std::string, the program's CString::Format.

#include <cstdarg>
#include <string>

#include "ZAVLIB/ZAV_PrintfFormat.h"

std::string ZAV_FormatText(const char* format, ...) ZAV_PRINTF_FORMAT(1, 2);
std::string ZAV_FormatTextV(const char* format, std::va_list arguments);
