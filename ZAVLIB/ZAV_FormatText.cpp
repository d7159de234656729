/*
 * Formats printf-style text into a std::string in two passes: measure, then write.
 */
#include "ZAVLIB/ZAV_FormatText.h"

#include <cstdio>

std::string ZAV_FormatText(const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  std::string text = ZAV_FormatTextV(format, arguments);
  va_end(arguments);
  return text;
}

std::string ZAV_FormatTextV(const char* format, std::va_list arguments) {
  std::va_list measure;
  // vsnprintf consumes a va_list, so the length is measured on a copy and the original is kept for
  // the real write.
  va_copy(measure, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  // A failed format (negative length) and an empty result both give an empty string.
  if (length <= 0) {
    return {};
  }
  // The extra byte holds the null that vsnprintf writes, and the resize drops it again.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, arguments);
  text.resize(static_cast<std::size_t>(length));
  return text;
}
