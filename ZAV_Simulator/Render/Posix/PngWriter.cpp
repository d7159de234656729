/*
 * Writes a bitmap as a PNG through libpng. A C file is opened and the header is set, then each row
 * is packed into one reused buffer of red, green and blue bytes and written from top to bottom.
 * libpng's errors jump back to the setjmp point, which frees its structures and returns false.
 */
#include "ZAV_Simulator/Render/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace simulator {

bool PngWriter::Write(const platform::Bitmap& bitmap, const std::string& path, std::string* error) {
  auto fail = [error](const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
  };
  if (bitmap.Width() < 1 || bitmap.Height() < 1) {
    return fail("empty picture");
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) {
    return fail("cannot write " + path + ": " + std::strerror(errno));
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // When png is null, info stays null, so one check covers both failed allocations.
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return fail("out of memory writing " + path);
  }
  // Three bytes per pixel, reused for every row: a width of 640 gives 1920 bytes.
  std::vector<png_byte> row(static_cast<std::size_t>(bitmap.Width()) * 3);
  // With no error handler given, libpng jumps back here on failure, and the file is still closed
  // as the function returns.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return fail("cannot write " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.Width()), static_cast<png_uint_32>(bitmap.Height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const platform::COLORREF c = bitmap.GetPixel(x, y);
      const auto i = static_cast<std::size_t>(x) * 3;
      row[i] = platform::GetRValue(c);
      row[i + 1] = platform::GetGValue(c);
      row[i + 2] = platform::GetBValue(c);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The holder drops fclose's result, so a failed write of buffered bytes is seen here.
  if (std::fflush(file.get()) != 0) {
    return fail("cannot write " + path + ": " + std::strerror(errno));
  }
  return true;
}

}  // namespace simulator
