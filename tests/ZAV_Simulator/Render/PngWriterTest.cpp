/*
 * Writes a small bitmap with PngWriter and checks the file at two levels. The raw bytes of the
 * signature and the IHDR chunk are read with ReadAll and BigEndian. The pixels are read back
 * through the platform's own PNG decoder, the Windows Imaging Component on Windows and libpng
 * elsewhere, so the writer is judged by an independent reader. ReadPng gives the pixels as
 * row-major COLORREF values, or nullopt if any step fails. A second test covers failures: an
 * unwritable path and an empty bitmap both return false with a message, and the empty case leaves
 * no file.
 */
#include "ZAV_Simulator/Render/PngWriter.h"

#include <gtest/gtest.h>

#if defined(_WIN32)
#include "ZAV_Platform/Win32/WindowsApi.h"

#include <wincodec.h>
#else
#include <png.h>
#endif

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/Support/TempFolder.h"

namespace simulator {
namespace {

// A PNG file's pixels as the system's own reader decodes them, top row first.
struct Decoded {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<platform::COLORREF> pixels;
};

#if defined(_WIN32)
// Windows' imaging component: its decoder, converted to 24-bit BGR.
std::optional<Decoded> ReadPng(const std::filesystem::path& path) {
  // CoUninitialize is called only when this call succeeded, which keeps initialisation and
  // uninitialisation paired. A success code such as S_FALSE still counts and is paired too.
  const HRESULT started = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
  std::optional<Decoded> decoded;
  IWICImagingFactory* factory = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  UINT width = 0;
  UINT height = 0;
  // The && chain stops at the first failing step and leaves the later pointers null. The converter
  // turns whatever pixel format the file holds into 24-bit BGR, so the bytes are always read in
  // one fixed layout.
  if (SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
      SUCCEEDED(factory->CreateDecoderFromFilename(path.wstring().c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat24bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                      WICBitmapPaletteTypeCustom)) &&
      SUCCEEDED(converter->GetSize(&width, &height))) {
    // Three bytes a pixel with rows packed, and the stride passed below is width * 3; for example,
    // a 3 x 2 picture needs 18 bytes with a stride of 9.
    std::vector<BYTE> bytes(static_cast<std::size_t>(width) * height * 3);
    if (SUCCEEDED(converter->CopyPixels(nullptr, width * 3, static_cast<UINT>(bytes.size()), bytes.data()))) {
      decoded = Decoded{width, height, {}};
      for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The bytes come in blue, green, red order, so byte i + 2 is red.
        decoded->pixels.push_back(platform::RGB(bytes[i + 2], bytes[i + 1], bytes[i]));
      }
    }
  }
  // Releases the objects in the reverse order of their creation and skips any left null because
  // the chain stopped early.
  for (IUnknown* held : std::array<IUnknown*, 4>{converter, frame, decoder, factory}) {
    if (held != nullptr) held->Release();
  }
  if (SUCCEEDED(started)) ::CoUninitialize();
  return decoded;
}
#else
// libpng's simplified reader, as RGB.
std::optional<Decoded> ReadPng(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // begin_read fills in the width and height from the file. The format is set to RGB afterwards,
  // so PNG_IMAGE_SIZE sizes the buffer for three bytes a pixel.
  if (!png_image_begin_read_from_file(&image, path.string().c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks libpng for its default packed stride, which matches the buffer's size.
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return std::nullopt;
  Decoded decoded{image.width, image.height, {}};
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    decoded.pixels.push_back(platform::RGB(bytes[i], bytes[i + 1], bytes[i + 2]));
  }
  return decoded;
}
#endif

std::vector<unsigned char> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores integers with the most significant byte first; for example, the bytes 00 00 00 03
// give 3. The caller must ensure that offset + 3 is inside the vector.
std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t offset) {
  return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
         std::uint32_t{bytes[offset + 2]} << 8 | bytes[offset + 3];
}

TEST(PngWriterTest, WritesThePixelsAsRgb) {
  // The two pixels differ from the background and from each other, so a flipped row order or
  // swapped red and blue would show. For example, (200, 100, 50) read back with red and blue
  // swapped would come out as (50, 100, 200).
  platform::Bitmap bitmap(3, 2, platform::RGB(1, 2, 3));
  bitmap.SetPixel(2, 1, platform::RGB(0, 255, 0));
  bitmap.SetPixel(0, 1, platform::RGB(200, 100, 50));
  const test_support::TempFolder folder("ornavel-png-writer");
  const auto path = folder / "picture.png";
  std::string error;
  ASSERT_TRUE(PngWriter::Write(bitmap, path.string(), &error)) << error;

  // The signature, then the header chunk first: 3 x 2, 8 bits a channel, RGB (colour type 2).
  const std::vector<unsigned char> bytes = ReadAll(path);
  // Thirty-three bytes are the 8-byte signature plus the IHDR chunk's 4-byte length, 4-byte type,
  // 13 bytes of data and 4-byte CRC. Width then sits at offset 16, height at 20, bit depth at 24
  // and colour type at 25.
  ASSERT_GE(bytes.size(), 33u);
  EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 8),
            (std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
  EXPECT_EQ(BigEndian(bytes, 16), 3u);
  EXPECT_EQ(BigEndian(bytes, 20), 2u);
  EXPECT_EQ(bytes[24], 8);
  EXPECT_EQ(bytes[25], 2);

  const std::optional<Decoded> decoded = ReadPng(path);
  ASSERT_TRUE(decoded.has_value());
  ASSERT_EQ(decoded->width, 3u);
  ASSERT_EQ(decoded->height, 2u);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Index y * 3 + x matches the decoder's top-row-first, row-major order.
      EXPECT_EQ(decoded->pixels[static_cast<std::size_t>(y * 3 + x)], bitmap.GetPixel(x, y)) << x << "," << y;
    }
  }
}

TEST(PngWriterTest, AFileThatCannotBeWrittenIsReported) {
  const test_support::TempFolder folder("ornavel-png-writer");
  const std::string absent = (folder / "absent-folder" / "x.png").string();
  std::string error;
  // The folder in the path does not exist, so writing fails and the message must name the path.
  EXPECT_FALSE(PngWriter::Write(platform::Bitmap(2, 2), absent, &error));
  EXPECT_NE(error.find("cannot write " + absent), std::string::npos) << error;
  // The empty bitmap is refused before any file is made, as the check two lines down confirms.
  EXPECT_FALSE(PngWriter::Write(platform::Bitmap(), (folder / "never.png").string(), &error));
  EXPECT_EQ(error, "empty picture");
  EXPECT_FALSE(std::filesystem::exists(folder / "never.png"));
}

}  // namespace
}  // namespace simulator
