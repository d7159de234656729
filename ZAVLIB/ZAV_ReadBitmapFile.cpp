/*
 * Reads back a bitmap dump written by ZAV_WriteBitmapFile and paints its pixels into a device
 * context. The function first checks that the size is sane. It then reads only the 54 header bytes
 * and compares them field by field with what the writer would produce for the expected width and
 * height. Next it reads the pixel rows and demands that the file end exactly after them. The rows
 * are unpacked from blue-green-red bytes into triples in stored order, and only then is any pixel
 * set, bottom row first.
 */
#include "ZAVLIB/ZAV_ReadBitmapFile.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "ZAVLIB/ZAV_Array.h"
#include "ZAVLIB/ZAV_PixelTriple.h"
#include "ZAVLIB/ZAV_WriteBitmapFile.h"
#include "ZAV_Platform/Graphics/CDC.h"

namespace {

// Larger images than any screen are refused before anything is allocated.
constexpr std::int64_t kLargestImage = std::int64_t{1} << 30;

// Builds a little-endian value by walking from the highest byte down to offset, shifting eight
// bits each time. For example, bytes 36 00 with nBytes 2 give 0x0036 = 54. The caller must keep
// offset + nBytes within the vector.
std::uint32_t GetLE(const std::vector<unsigned char>& bytes, std::size_t offset, int nBytes) {
  std::uint32_t value = 0;
  for (int i = nBytes - 1; i >= 0; --i) {
    value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
  }
  return value;
}

// The unique_ptr deleter, so the file is closed on every early return below.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool ZAV_ReadBitmapFile(int expectedWidth, int expectedHeight, platform::CDC* pCDC, const char* fileName) {
  if (expectedWidth < 0 || expectedHeight < 0) {
    return false;
  }
  // The size is computed in 64 bits and checked before any size_t conversion or allocation. For
  // example, 1000 x 1000 gives 3000-byte rows (already a multiple of 4) and 3,000,000 bytes.
  const std::int64_t imageSize = ZAV_BitmapImageSize(expectedWidth, expectedHeight);
  if (imageSize > kLargestImage) {
    return false;
  }
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName, "rb"));
  if (!file) {
    return false;
  }
  // The headers first, so that a file of another picture costs no pixel buffer.
  constexpr std::size_t kHeaderBytes = 54;
  // imageSize is at most 2^30 here, so this sum cannot overflow.
  const std::size_t expectedBytes = kHeaderBytes + static_cast<std::size_t>(imageSize);
  std::vector<unsigned char> bytes(kHeaderBytes);
  if (std::fread(bytes.data(), 1, kHeaderBytes, file.get()) != kHeaderBytes) {
    return false;
  }
  // The fields compared are the signature, total file size, two reserved words, pixel offset,
  // information header size, width, height, planes, compression and image size, all at their
  // standard bitmap offsets.
  const bool matches = GetLE(bytes, 0, 2) == 0x4D42 && GetLE(bytes, 2, 4) == expectedBytes && GetLE(bytes, 6, 2) == 0 &&
                       GetLE(bytes, 8, 2) == 0 && GetLE(bytes, 10, 4) == 54 && GetLE(bytes, 14, 4) == 40 &&
                       GetLE(bytes, 18, 4) == static_cast<std::uint32_t>(expectedWidth) &&
                       GetLE(bytes, 22, 4) == static_cast<std::uint32_t>(expectedHeight) && GetLE(bytes, 26, 2) == 1 &&
                       GetLE(bytes, 30, 4) == 0 && GetLE(bytes, 34, 4) == static_cast<std::uint32_t>(imageSize);
  if (!matches) {
    return false;
  }
  // The pixels and one byte more, which must not be there.
  bytes.resize(expectedBytes + 1);
  // Asks for one byte more than the pixels need. A file that ends exactly after the pixels yields
  // imageSize bytes, while a longer one yields imageSize + 1 and is refused.
  const std::size_t nRead = std::fread(bytes.data() + kHeaderBytes, 1, bytes.size() - kHeaderBytes, file.get());
  if (nRead != static_cast<std::size_t>(imageSize)) {
    return false;
  }

  ZAV_Array<ZAV_PixelTriple> pixels;
  pixels.ZAV_Allocate(expectedWidth * expectedHeight);
  // The padded stride of one row. For width 5 that is 15 bytes rounded up to 16. Zero height skips
  // the division.
  const std::size_t rowSize = expectedHeight > 0 ? static_cast<std::size_t>(imageSize / expectedHeight) : 0;
  int n = 0;
  for (int row = 0; row < expectedHeight; ++row) {
    const std::size_t rowStart = 54 + static_cast<std::size_t>(row) * rowSize;
    for (int x = 0; x < expectedWidth; ++x) {
      const std::size_t at = rowStart + 3 * static_cast<std::size_t>(x);
      // Stored order is blue, green, red, so red sits two bytes on.
      pixels[n++] = {bytes[at + 2], bytes[at + 1], bytes[at]};
    }
  }
  // The first stored row is the picture's bottom row.
  n = 0;
  // Pixel n was the n-th stored, and the first stored row goes to y = height - 1.
  for (int y = expectedHeight - 1; y >= 0; --y) {
    for (int x = 0; x < expectedWidth; ++x) {
      pCDC->SetPixel(x, y, pixels[n++].ZAV_ToColour());
    }
  }
  return true;
}
