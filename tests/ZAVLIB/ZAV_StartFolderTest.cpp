#include "ZAVLIB/ZAV_StartFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ZAV_StartFolder, IsTheFirstCurrentDirectoryWithASlashAndStaysSo) {
  const std::filesystem::path before = std::filesystem::current_path();
  const std::string folder = ZAV_GetStartFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(std::filesystem::equivalent(folder, before));
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  EXPECT_EQ(ZAV_GetStartFolder(), folder);
  std::filesystem::current_path(before);
}

}  // namespace
