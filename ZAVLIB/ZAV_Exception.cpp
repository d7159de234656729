#include "ZAVLIB/ZAV_Exception.h"

#include <cstdarg>

#include "ZAVLIB/ZAV_FormatText.h"

// Formats the variadic arguments and appends the result to the stored text; earlier text is kept.
void ZAV_Exception::ZAV_AppendFormat(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  ZAV_Message += ZAV_FormatTextV(format, arguments);
  va_end(arguments);
}
