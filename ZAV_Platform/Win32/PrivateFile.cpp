/*
 * Creates a new file that only its owner may write, inside a folder made if needed, and returns it
 * as a C stream. On failure it returns null and sets problem to a reason. The folder must be a
 * real directory, not a reparse point, before the file is made.
 */
#include <fcntl.h>
#include <io.h>

#include <string>

#include "ZAV_Platform/Core/OperatingSystem.h"
#include "ZAV_Platform/Win32/WindowsApi.h"

namespace platform::os {

namespace {

// The system's message without its trailing line break and full stop, or "error" and the number
// when the system gives no text.
std::string SystemReason(DWORD error) {
  char text[256] = {};
  const DWORD length = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        text, sizeof text, nullptr);
  std::string reason(text, length);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.')) {
    reason.pop_back();
  }
  return reason.empty() ? "error " + std::to_string(error) : reason;
}

}  // namespace

// The user's own folders (under the profile or a temp folder) are closed to
// others by their inherited rights; links (reparse points) are refused.
std::FILE* CreatePrivateFile(const std::string& folderPath, const std::string& fileName, std::string& problem) {
  // Trailing separators are trimmed, keeping a lone root separator, and an empty path means the
  // current folder.
  std::string folder = folderPath;
  while (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  if (folder.empty()) folder.assign(1, '.');
  const std::string named = "the folder \"" + folder + '"';
  DWORD attributes = ::GetFileAttributesA(folder.c_str());
  // Each missing parent is made in turn. The search starts at index 3 to skip a drive prefix: for
  // C:\temp\x the separator at 7 gives C:\temp, then x itself. Errors on the parents are ignored;
  // the last create reports any failure.
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // The folders above it first (C:\temp need not be there).
    for (std::size_t at = folder.find_first_of("\\/", 3); at != std::string::npos;
         at = folder.find_first_of("\\/", at + 1)) {
      ::CreateDirectoryA(folder.substr(0, at).c_str(), nullptr);
    }
    if (::CreateDirectoryA(folder.c_str(), nullptr) == 0 && ::GetLastError() != ERROR_ALREADY_EXISTS) {
      problem = named + " cannot be made: " + SystemReason(::GetLastError());
      return nullptr;
    }
    attributes = ::GetFileAttributesA(folder.c_str());
  }
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    problem = named + " cannot be looked at: " + SystemReason(::GetLastError());
    return nullptr;
  }
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    problem = named + " is a symbolic link, not a folder";
    return nullptr;
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    problem = named + " is not a folder";
    return nullptr;
  }
  const std::string path = folder + '\\' + fileName;
  ::DeleteFileA(path.c_str());
  // An old file is deleted first because CREATE_NEW fails on an existing name; with no sharing and
  // the reparse-point flag, the handle is to the new file alone.
  HANDLE handle = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    problem = '"' + path + "\" cannot be made: " + SystemReason(::GetLastError());
    return nullptr;
  }
  // Once _open_osfhandle succeeds the descriptor owns the handle, so closing it closes both; the
  // handle is closed directly only when that call fails.
  const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
  std::FILE* file = fd >= 0 ? ::_fdopen(fd, "wb") : nullptr;
  if (file == nullptr) {
    problem = '"' + path + "\" cannot be written";
    if (fd >= 0) {
      ::_close(fd);
    } else {
      ::CloseHandle(handle);
    }
  }
  return file;
}

}  // namespace platform::os
