/*
 * Writes captures as 24-bit bottom-up bitmap files, each with a unique number in its name, in the
 * dump folder. The context overload reads pixels into an array and hands it to the array overload.
 * That overload takes a counter number, asks the platform for a private file, and builds the whole
 * file in memory: a 14-byte file header, a 40-byte information header and padded rows. It writes
 * the file in one call and closes it. A failure to create the file goes to a shared report that
 * drops repeats, and a success clears that report and beeps.
 */
#include "ZAVLIB/ZAV_WriteBitmapFile.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "ZAVLIB/ZAV_Check.h"
#include "ZAVLIB/ZAV_FormatText.h"
#include "ZAV_Platform/Core/OperatingSystem.h"
#include "ZAV_Platform/Core/Speaker.h"
#include "ZAV_Platform/Graphics/CDC.h"

namespace {

// Counts every file attempted, written or not, so names never repeat.
std::atomic<std::int32_t> ZAV_BitmapFileCounter{0};

// Appends value low byte first. For example, 54 with nBytes 4 gives 36 00 00 00.
void PutLE(std::vector<unsigned char>& bytes, std::uint32_t value, int nBytes) {
  for (int i = 0; i < nBytes; ++i) {
    bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
  }
}

// Says once why dumps are skipped, not at every capture; again after a dump
// went through and the folder then went wrong.
class ZAV_DumpProblemReport {
 public:
  void Report(const std::string& problem) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A problem with the same text as the last one reported prints nothing. The mutex keeps
    // concurrent writers from racing on the remembered text.
    if (problem == lastReported_) return;
    lastReported_ = problem;
    std::fprintf(stderr, "Ornavel: bitmap dumps skipped: %s; the flight goes on without them\n", problem.c_str());
    std::fflush(stderr);
  }
  void Clear() {
    const std::lock_guard<std::mutex> lock(mutex_);
    lastReported_.clear();
  }

 private:
  std::mutex mutex_;
  std::string lastReported_;
};

// A function-local static, built on first use.
ZAV_DumpProblemReport& ZAV_DumpProblems() {
  static ZAV_DumpProblemReport report;
  return report;
}

}  // namespace

std::string& ZAV_BitmapDumpFolder() {
  // Initialised once from the platform. Assigning through the returned reference moves every later
  // dump.
  static std::string folder = platform::os::DumpFolder();
  return folder;
}

std::string ZAV_BitmapFileName(std::int32_t fileN, const char* label) {
  // For example, file 7 with label "alt" is named "00000007_alt.bmp".
  return ZAV_FormatText("%08i_%s.bmp", fileN, label != nullptr ? label : "");
}

std::int64_t ZAV_BitmapImageSize(std::int64_t extentX, std::int64_t extentY) {
  // Rounds the bits per row up to a multiple of 32 and converts them to bytes. Width 5 gives 120
  // bits, (120 + 31) & ~31 = 128 bits, so 16 bytes, times the height.
  return ((extentX * 24 + 31) & ~std::int64_t{31}) / 8 * extentY;
}

bool ZAV_WriteBitmapFile(const platform::CDC* pCDC, int extentX, int extentY, const char* label) {
  ZAV_CHECK(extentX >= 0 && extentY >= 0);
  ZAV_Array<ZAV_PixelTriple> pixels;
  pixels.ZAV_Allocate(extentX * extentY);
  int n = 0;
  // Device row extentY - 1 becomes the first array entry, which is the first row stored in the
  // file.
  for (int y = extentY - 1; y >= 0; --y) {
    for (int x = 0; x < extentX; ++x) {
      pixels[n++] = ZAV_PixelTriple::ZAV_FromColour(pCDC->GetPixel(x, y));
    }
  }
  return ZAV_WriteBitmapFile(extentX, extentY, pixels, label);
}

bool ZAV_WriteBitmapFile(int extentX, int extentY, const ZAV_Array<ZAV_PixelTriple>& pThePixels, const char* label) {
  ZAV_CHECK(extentX >= 0 && extentY >= 0);
  ZAV_CHECK(pThePixels.ZAV_GetNElements() == extentX * extentY);

  // The number is taken before the file is attempted, so a failed attempt uses up its number too.
  const std::int32_t fileN = ZAV_BitmapFileCounter.fetch_add(1);
  const std::string fileName = ZAV_BitmapFileName(fileN, label);
  std::string problem;
  std::FILE* file = platform::os::CreatePrivateFile(ZAV_BitmapDumpFolder(), fileName, problem);
  if (file == nullptr) {
    ZAV_DumpProblems().Report(problem);
    return false;
  }

  const std::uint32_t imageSize = static_cast<std::uint32_t>(ZAV_BitmapImageSize(extentX, extentY));
  // The padded stride, because imageSize is a whole number of strides; zero height avoids dividing
  // by zero.
  const std::uint32_t rowSize = extentY > 0 ? imageSize / static_cast<std::uint32_t>(extentY) : 0;
  std::vector<unsigned char> bytes;
  bytes.reserve(54 + imageSize);
  // File header.
  PutLE(bytes, 0x4D42, 2);  // "BM"
  // The total file size, which ZAV_ReadBitmapFile compares against its expected size.
  PutLE(bytes, 54 + imageSize, 4);
  PutLE(bytes, 0, 2);
  PutLE(bytes, 0, 2);
  PutLE(bytes, 54, 4);
  // Information header.
  PutLE(bytes, 40, 4);
  PutLE(bytes, static_cast<std::uint32_t>(extentX), 4);
  PutLE(bytes, static_cast<std::uint32_t>(extentY), 4);  // positive: bottom row first
  // One plane, 24 bits per pixel and compression 0, followed by the image size and four zero
  // fields for resolution and palette counts.
  PutLE(bytes, 1, 2);
  PutLE(bytes, 24, 2);
  PutLE(bytes, 0, 4);
  PutLE(bytes, imageSize, 4);
  PutLE(bytes, 0, 4);
  PutLE(bytes, 0, 4);
  PutLE(bytes, 0, 4);
  PutLE(bytes, 0, 4);
  // Pixels: blue, green, red; each row padded with zeros.
  int n = 0;
  for (int y = 0; y < extentY; ++y) {
    const std::size_t rowStart = bytes.size();
    for (int x = 0; x < extentX; ++x) {
      const ZAV_PixelTriple& pixel = pThePixels[n++];
      bytes.push_back(pixel.ZAV_Blue);
      bytes.push_back(pixel.ZAV_Green);
      bytes.push_back(pixel.ZAV_Red);
    }
    // Pads the row with zero bytes up to the stride.
    bytes.resize(rowStart + rowSize, 0);
  }

  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The file is closed even after a failed write. The close result counts too, since buffered data
  // may only fail at close.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    return false;
  }
  // Clearing the report lets a later folder problem be reported again, even one with the same
  // text.
  ZAV_DumpProblems().Clear();
  platform::Beep(8000, 10);
  return true;
}
