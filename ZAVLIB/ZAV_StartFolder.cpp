#include "ZAVLIB/ZAV_StartFolder.h"

#include <filesystem>
#include <system_error>

namespace {

std::string CurrentFolder() {
  std::error_code error;
  std::string folder = std::filesystem::current_path(error).string();
  // A current directory that has gone away leaves the empty text, which
  // names the working directory.
  if (error) {
    return {};
  }
  if (folder.empty() || folder.back() != '/') {
    folder += '/';
  }
  return folder;
}

}  // namespace

const std::string& ZAV_GetStartFolder() {
  static const std::string folder = CurrentFolder();
  return folder;
}
