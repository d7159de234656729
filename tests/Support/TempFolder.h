#pragma once
// A folder of the test's own in the system's temp folder, made new under a name no other run takes
// and removed with all it holds when the test is done: tests running side by side never share one.
// It is this user's alone whatever the umask, as bitmap dumps want their folder.

#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace test_support {

class TempFolder {
 public:
  explicit TempFolder(std::string_view prefix = "ornavel") {
    std::random_device seed;
    std::mt19937_64 random((std::uint64_t{seed()} << 32) ^ seed());
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::filesystem::path candidate = temp / (std::string(prefix) + "-" + std::to_string(random() % 1000000000));
      // Made here, not found: a name another run holds is passed over.
      if (std::filesystem::create_directory(candidate)) {
        std::filesystem::permissions(candidate, std::filesystem::perms::owner_all);
        path_ = std::move(candidate);
        return;
      }
    }
    throw std::runtime_error("no temp folder could be made in " + temp.string());
  }
  ~TempFolder() {
    std::error_code ignored;
    // A test may have closed it to its owner's writes.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
