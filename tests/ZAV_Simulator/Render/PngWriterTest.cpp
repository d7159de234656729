#include "ZAV_Simulator/Render/PngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <vector>

namespace simulator {
namespace {

TEST(PngWriterTest, WritesThePixelsAsRgb) {
  platform::Bitmap bitmap(3, 2, platform::RGB(1, 2, 3));
  bitmap.SetPixel(2, 1, platform::RGB(0, 255, 0));
  bitmap.SetPixel(0, 1, platform::RGB(200, 100, 50));
  const auto path = std::filesystem::temp_directory_path() / "ornavel_png_writer_test.png";
  std::string error;
  ASSERT_TRUE(PngWriter::Write(bitmap, path.string(), &error)) << error;

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path.string().c_str()));
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
  ASSERT_EQ(image.width, 3u);
  ASSERT_EQ(image.height, 2u);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * 3 + x) * 3;
      EXPECT_EQ(platform::RGB(pixels[i], pixels[i + 1], pixels[i + 2]), bitmap.GetPixel(x, y)) << x << "," << y;
    }
  }
  std::filesystem::remove(path);
}

TEST(PngWriterTest, AFileThatCannotBeWrittenIsReported) {
  std::string error;
  EXPECT_FALSE(PngWriter::Write(platform::Bitmap(2, 2), "/nonexistent-folder/x.png", &error));
  EXPECT_NE(error.find("cannot write /nonexistent-folder/x.png"), std::string::npos) << error;
  EXPECT_FALSE(PngWriter::Write(platform::Bitmap(), "/tmp/never.png", &error));
  EXPECT_EQ(error, "empty picture");
}

}  // namespace
}  // namespace simulator
