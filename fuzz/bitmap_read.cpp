// A replay file loaded in place of the screen (Diagnostics, Replay image).
// Input: the first byte says where the expected size comes from (the bytes
// after it, or the file's own header, so that matching files are reached);
// the rest is the file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAVLIB/ZAV_ReadBitmapFile.h"
#include "ZAVLIB/ZAV_WriteBitmapFile.h"
#include "ZAV_Platform/Graphics/CBitmap.h"
#include "ZAV_Platform/Graphics/CDC.h"
#include "fuzz/ScratchFile.h"

namespace {

// Wide enough for every row padding, small enough to stay fast.
constexpr int kLargestSide = 64;
constexpr platform::COLORREF kUntouched = platform::RGB(1, 2, 3);

std::uint32_t GetLE(const std::uint8_t* bytes, std::size_t offset, int nBytes) {
  std::uint32_t value = 0;
  for (int i = nBytes - 1; i >= 0; --i) {
    value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
  }
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  int width = data[1] % 64;
  int height = data[2] % 64;
  const std::uint8_t* file = data + 1;
  std::size_t fileSize = size - 1;
  if ((data[0] & 1) != 0 && fileSize >= 26) {
    width = static_cast<int>(std::min<std::uint32_t>(GetLE(file, 18, 4), kLargestSide));
    height = static_cast<int>(std::min<std::uint32_t>(GetLE(file, 22, 4), kLargestSide));
  }
  static const ScratchFile scratch("replay.bmp");
  const std::string& path = scratch.Write(file, fileSize);

  platform::CDC dc;
  platform::CBitmap bitmap;
  dc.CreateCompatibleDC(nullptr);
  bitmap.CreateCompatibleBitmap(&dc, std::max(width, 1), std::max(height, 1));
  dc.SelectObject(&bitmap);
  bitmap.GetBitmap()->Fill(kUntouched);

  const bool read = ZAV_ReadBitmapFile(width, height, &dc, path.c_str());
  if (!read) {
    // A refused file sets no pixel.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        ZAV_CHECK(dc.GetPixel(x, y) == kUntouched);
      }
    }
    return 0;
  }
  // Only a file of exactly the written layout is taken, and every pixel comes from its place in it.
  const std::uint32_t imageSize = static_cast<std::uint32_t>(ZAV_BitmapImageSize(width, height));
  ZAV_CHECK(fileSize == 54 + std::size_t{imageSize});
  ZAV_CHECK(file[0] == 'B' && file[1] == 'M' && GetLE(file, 2, 4) == 54 + imageSize && GetLE(file, 6, 4) == 0);
  ZAV_CHECK(GetLE(file, 10, 4) == 54 && GetLE(file, 14, 4) == 40 && GetLE(file, 26, 2) == 1);
  ZAV_CHECK(GetLE(file, 18, 4) == static_cast<std::uint32_t>(width));
  ZAV_CHECK(GetLE(file, 22, 4) == static_cast<std::uint32_t>(height));
  ZAV_CHECK(GetLE(file, 30, 4) == 0 && GetLE(file, 34, 4) == imageSize);
  const std::size_t rowSize = height > 0 ? imageSize / static_cast<std::uint32_t>(height) : 0;
  ZAV_CHECK(height == 0 || (rowSize % 4 == 0 && rowSize >= 3 * static_cast<std::size_t>(width) &&
                            rowSize < 3 * static_cast<std::size_t>(width) + 4));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = file + 54 + static_cast<std::size_t>(height - 1 - y) * rowSize;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* pixel = row + 3 * static_cast<std::size_t>(x);
      ZAV_CHECK(dc.GetPixel(x, y) == platform::RGB(pixel[2], pixel[1], pixel[0]));
    }
  }
  return 0;
}
