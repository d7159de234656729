#pragma once
// A text accumulator for building log lines piece by piece.

#include <string>

#include "ZAVLIB/ZAV_PrintfFormat.h"

class ZAV_Exception {
 public:
  ZAV_Exception() = default;
  virtual ~ZAV_Exception() = default;

  // Appends the text formatted as by printf.
  void ZAV_AppendFormat(const char* format, ...) ZAV_PRINTF_FORMAT(2, 3);

  const std::string& ZAV_GetMessage() const { return ZAV_Message; }

 private:
  std::string ZAV_Message;
};
