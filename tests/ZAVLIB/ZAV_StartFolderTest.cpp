#include "ZAVLIB/ZAV_StartFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ZAV_StartFolder, IsTheFirstCurrentDirectoryWithASlashAndStaysSo) {
  const std::filesystem::path before = std::filesystem::current_path();
  const std::string folder = ZAV_GetStartFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // Its parent as a path: Windows' C library looks at no folder named with a separator at its end.
  EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::path(folder).parent_path(), before));
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  EXPECT_EQ(ZAV_GetStartFolder(), folder);
  std::filesystem::current_path(before);
}

}  // namespace
