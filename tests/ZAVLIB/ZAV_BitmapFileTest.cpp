/*
 * Tests the bitmap writer and reader. Each test draws a known pattern into an in-memory device
 * context and writes it with ZAV_WriteBitmapFile into a dump folder made for that test. It then
 * checks the file's size, header fields, name numbering or beep, or reads the file back with
 * ZAV_ReadBitmapFile. The fixture saves the global ZAV_BitmapDumpFolder in SetUp and restores it
 * in TearDown, so a test that points it elsewhere cannot affect later tests. WritePattern takes
 * the last file in sorted name order as the new one, because names begin with a zero-padded
 * counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ZAVLIB/ZAV_ReadBitmapFile.h"
#include "ZAVLIB/ZAV_WriteBitmapFile.h"
#include "ZAV_Platform/Core/Speaker.h"
#include "ZAV_Platform/Graphics/CBitmap.h"
#include "ZAV_Platform/Graphics/CDC.h"
#include "tests/Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::RGB;

// A memory context with a bitmap of its own selected.
class MemoryContext {
 public:
  // Selecting the compatible bitmap gives the context a width by height surface, which SetPixel
  // and GetPixel then work on.
  MemoryContext(int width, int height) {
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, width, height);
    dc.SelectObject(&bitmap);
  }
  platform::CDC dc;
  platform::CBitmap bitmap;
};

// Every pixel a different colour, so that a mirrored or shifted row shows.
platform::COLORREF Pattern(int x, int y) {
  // Each channel is truncated to 8 bits. For example (0, 20) gives R 1, G 222, B 103, and (68, 0)
  // gives R 477 mod 256 = 221, G 2, B 207.
  return RGB(static_cast<std::uint8_t>(x * 7 + 1), static_cast<std::uint8_t>(y * 11 + 2),
             static_cast<std::uint8_t>(x * 3 + y * 5 + 3));
}

std::vector<unsigned char> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads nBytes as a little-endian number by starting at the highest byte and shifting left 8 bits
// for each lower one, so bytes 0x42 0x4D give 0x4D42. offset + nBytes must lie within bytes.
std::uint32_t GetLE(const std::vector<unsigned char>& bytes, std::size_t offset, int nBytes) {
  std::uint32_t value = 0;
  for (int i = nBytes - 1; i >= 0; --i) {
    value = (value << 8) | bytes[offset + static_cast<std::size_t>(i)];
  }
  return value;
}

// Each test writes into a fresh folder of its own.
class ZAV_BitmapFileTest : public ::testing::Test {
 protected:
  // The global folder is saved before it is overwritten. The new folder ends in a slash, the same
  // form that UnmakeableFolder returns.
  void SetUp() override {
    fs::create_directory(folder_);
    savedFolder_ = ZAV_BitmapDumpFolder();
    ZAV_BitmapDumpFolder() = folder_.string() + "/";
  }
  void TearDown() override { ZAV_BitmapDumpFolder() = savedFolder_; }

  // A dump folder that cannot be made: its parent is a file.
  std::string UnmakeableFolder() const {
    std::ofstream(scratch_ / "a-file") << "x";
    return (scratch_ / "a-file" / "ornavel").string() + "/";
  }

  // The files written so far, in name order.
  std::vector<fs::path> Files() const {
    std::vector<fs::path> files;
    // Sorting matters because directory_iterator gives no order, and callers take back() as the
    // newest numbered file.
    for (const auto& entry : fs::directory_iterator(folder_)) {
      files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
  }

  fs::path WritePattern(int width, int height, const char* label = "test") {
    MemoryContext source(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        source.dc.SetPixel(x, y, Pattern(x, y));
      }
    }
    // Counting before and after proves that one successful write adds exactly one file. The
    // empty-path fallback keeps back() from being called on an empty list.
    const auto before = Files().size();
    EXPECT_TRUE(ZAV_WriteBitmapFile(&source.dc, width, height, label));
    const auto files = Files();
    EXPECT_EQ(files.size(), before + 1);
    return files.empty() ? fs::path() : files.back();
  }

  test_support::TempFolder scratch_{"ornavel-bitmaps"};
  const fs::path folder_ = scratch_ / "dumps";
  std::string savedFolder_;
};

TEST_F(ZAV_BitmapFileTest, FileSizesFollowTheRowPadding) {
  struct Case {
    int width;
    int height;
    std::uint32_t rowBytes;
  };
  // rowBytes is width * 3 rounded up to a multiple of 4: 1 gives 3, then 4; 69 gives 207, then
  // 208; 4 gives 12; 5 gives 15, then 16. The file is 54 header bytes plus rowBytes * height.
  for (const Case c : {Case{1, 1, 4}, Case{69, 21, 208}, Case{4, 2, 12}, Case{5, 3, 16}}) {
    const fs::path file = WritePattern(c.width, c.height);
    const std::uint32_t imageSize = c.rowBytes * static_cast<std::uint32_t>(c.height);
    EXPECT_EQ(ZAV_BitmapImageSize(c.width, c.height), imageSize);
    EXPECT_EQ(fs::file_size(file), 54u + imageSize) << c.width << " x " << c.height;
  }
  EXPECT_EQ(ZAV_BitmapImageSize(69, 21), 4368);
  // 54 header bytes plus one 4-byte row gives 58.
  EXPECT_EQ(fs::file_size(WritePattern(1, 1)), 58u);
}

TEST_F(ZAV_BitmapFileTest, HeaderAndPixelsAreInTheBitmapLayout) {
  const std::vector<unsigned char> bytes = ReadAll(WritePattern(69, 21));
  ASSERT_EQ(bytes.size(), 54u + 4368u);
  struct Field {
    std::size_t offset;
    int size;
    std::uint32_t value;
  };
  // Each entry gives an offset, a width and a value: "BM" read as 0x4D42, file size 4422, two zero
  // reserved fields, pixels at 54, a 40-byte info header, 69 by 21 (the positive height means rows
  // are stored bottom-up), 1 plane, 24 bits, no compression, image size 4368, and the four
  // trailing fields zero.
  const Field fields[] = {{0, 2, 0x4D42}, {2, 4, 54 + 4368}, {6, 2, 0},  {8, 2, 0},   {10, 4, 54}, {14, 4, 40},
                          {18, 4, 69},    {22, 4, 21},       {26, 2, 1}, {28, 2, 24}, {30, 4, 0},  {34, 4, 4368},
                          {38, 4, 0},     {42, 4, 0},        {46, 4, 0}, {50, 4, 0}};
  for (const Field& f : fields) {
    EXPECT_EQ(GetLE(bytes, f.offset, f.size), f.value) << "at offset " << f.offset;
  }
  // The first stored row is the picture's bottom row, blue first; the row's padding byte is zero.
  const auto bottomLeft = Pattern(0, 20);
  EXPECT_EQ(bytes[54], platform::GetBValue(bottomLeft));
  EXPECT_EQ(bytes[55], platform::GetGValue(bottomLeft));
  EXPECT_EQ(bytes[56], platform::GetRValue(bottomLeft));
  // 69 pixels take 207 bytes, so byte 207 of the first row is its single padding byte.
  EXPECT_EQ(bytes[54 + 207], 0);
  const auto topRight = Pattern(68, 0);
  // The top row (y 0) is stored last, at row index 20. Pixel 68 starts 204 bytes into that row,
  // and +2 picks red in B, G, R order.
  EXPECT_EQ(bytes[54 + 20 * 208 + 68 * 3 + 2], platform::GetRValue(topRight));
}

// A name is an 8-digit counter, an underscore, the label and ".bmp". The failed write below uses n
// + 1, so the following write with a null label must get n + 2 and the name "_.bmp" after its
// digits.
TEST_F(ZAV_BitmapFileTest, NamesCountEveryFileAttempted) {
  const fs::path first = WritePattern(1, 1, "ZAV_ReadScreenHelper");
  const std::string firstName = first.filename().string();
  ASSERT_EQ(firstName.size(), std::string("00000000_ZAV_ReadScreenHelper.bmp").size());
  EXPECT_EQ(firstName.substr(8), "_ZAV_ReadScreenHelper.bmp");
  const int n = std::stoi(firstName.substr(0, 8));

  // A file that cannot be opened still takes its number.
  const std::string good = ZAV_BitmapDumpFolder();
  ZAV_BitmapDumpFolder() = UnmakeableFolder();
  MemoryContext source(1, 1);
  EXPECT_FALSE(ZAV_WriteBitmapFile(&source.dc, 1, 1, "lost"));
  ZAV_BitmapDumpFolder() = good;

  ZAV_Array<ZAV_PixelTriple> pixels;
  pixels.ZAV_Allocate(1);
  ASSERT_TRUE(ZAV_WriteBitmapFile(1, 1, pixels, nullptr));
  // For example, n + 2 = 42 gives "00000042_.bmp".
  EXPECT_EQ(Files().back().filename().string(), ZAV_BitmapFileName(n + 2, ""));
  EXPECT_EQ(ZAV_BitmapFileName(n + 2, ""),
            std::string(8 - std::to_string(n + 2).size(), '0') + std::to_string(n + 2) + "_.bmp");
}

TEST_F(ZAV_BitmapFileTest, EveryFileWrittenIsMarkedByABeep) {
  platform::ToneRecording tones;
  WritePattern(2, 2);
  ZAV_BitmapDumpFolder() = UnmakeableFolder();
  MemoryContext source(1, 1);
  EXPECT_FALSE(ZAV_WriteBitmapFile(&source.dc, 1, 1, "lost"));
  // Only the successful write left its 8000 Hz, 10 ms tone; the write whose folder could not be
  // made added none.
  EXPECT_EQ(tones.Tones(), (std::vector<platform::Tone>{{8000, 10}}));
}

TEST_F(ZAV_BitmapFileTest, ReadingBackGivesTheSamePicture) {
  // The sizes cover 3, 2, 1 and 1 padding bytes per row, and a single row. Comparing every pixel
  // catches rows stored in the wrong order or shifted.
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{69, 21}, std::pair{5, 1}}) {
    const fs::path file = WritePattern(width, height);
    MemoryContext replay(width, height);
    ASSERT_TRUE(ZAV_ReadBitmapFile(width, height, &replay.dc, file.string().c_str())) << width << " x " << height;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        ASSERT_EQ(replay.dc.GetPixel(x, y), Pattern(x, y)) << x << "," << y;
      }
    }
  }
}

// Each case is the good file with one change. The replay bitmap is filled with RGB(1, 2, 3) first,
// and pixel (0, height - 1), the first one stored in the file, must keep that colour, so the
// reader must refuse before it draws anything.
TEST_F(ZAV_BitmapFileTest, RefusesAnyFileThatDoesNotMatchAndSetsNoPixel) {
  const fs::path original = WritePattern(69, 21);
  const std::vector<unsigned char> good = ReadAll(original);
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    int width = 69;
    int height = 21;
  };
  // Copies the good file and replaces one byte. For example, changed(10, 55) moves the pixel
  // offset from 54 to 55.
  auto changed = [&](std::size_t offset, unsigned char value) {
    std::vector<unsigned char> bytes = good;
    bytes[offset] = value;
    return bytes;
  };
  std::vector<unsigned char> appended = good;
  appended.push_back(0);
  std::vector<unsigned char> truncated = good;
  truncated.pop_back();
  std::vector<Case> cases = {
      {"one byte appended", appended},
      {"one byte short", truncated},
      {"empty", {}},
      {"type", changed(0, 'X')},
      {"file size", changed(2, 0)},
      {"first reserved", changed(6, 1)},
      {"second reserved", changed(8, 1)},
      {"pixel offset", changed(10, 55)},
      {"header size", changed(14, 12)},
      {"planes", changed(26, 2)},
      {"compression", changed(30, 1)},
      {"image size", changed(34, 0)},
      {"wider than expected", good, 70, 21},
      {"lower than expected", good, 69, 20},
  };
  for (const Case& c : cases) {
    const fs::path file = folder_ / "replay.bmp";
    WriteAll(file, c.bytes);
    MemoryContext replay(c.width, c.height);
    replay.bitmap.GetBitmap()->Fill(RGB(1, 2, 3));
    EXPECT_FALSE(ZAV_ReadBitmapFile(c.width, c.height, &replay.dc, file.string().c_str())) << c.what;
    EXPECT_EQ(replay.dc.GetPixel(0, c.height - 1), RGB(1, 2, 3)) << c.what << ": a pixel was set";
  }

  // Fields the reader does not look at.
  for (const std::size_t offset :
       {std::size_t{28}, std::size_t{38}, std::size_t{42}, std::size_t{46}, std::size_t{50}}) {
    // Offset 28 is the bit count, and offsets 38 to 50 are the resolution and colour-count fields.
    // Setting each of them to 9 still reads successfully.
    const fs::path file = folder_ / "replay.bmp";
    WriteAll(file, changed(offset, 9));
    MemoryContext replay(69, 21);
    EXPECT_TRUE(ZAV_ReadBitmapFile(69, 21, &replay.dc, file.string().c_str())) << "offset " << offset;
  }
  MemoryContext replay(69, 21);
  // A file that does not exist also gives false.
  EXPECT_FALSE(ZAV_ReadBitmapFile(69, 21, &replay.dc, (folder_ / "absent.bmp").string().c_str()));
}

}  // namespace
