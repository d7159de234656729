#pragma once

#include <string>

#include "ZAV_Platform/Graphics/Bitmap.h"

namespace simulator {

// Writes a bitmap as an 8-bit RGB PNG file.
class PngWriter {
 public:
  // False with a message in error when the file cannot be written.
  static bool Write(const platform::Bitmap& bitmap, const std::string& path, std::string* error);
};

}  // namespace simulator
