#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "ZAV_Platform/Core/OperatingSystem.h"

namespace platform::os {

namespace {

std::string SystemReason() { return std::strerror(errno); }

// A file descriptor closed with its scope.
class ScopedFd {
 public:
  explicit ScopedFd(int fd) : fd_(fd) {}
  ~ScopedFd() {
    if (fd_ >= 0) close(fd_);
  }
  ScopedFd(const ScopedFd&) = delete;
  ScopedFd& operator=(const ScopedFd&) = delete;
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// The folder, opened; -1 with why in problem.
int OpenPrivateFolder(std::string folder, std::string& problem) {
  // A trailing '/' would make the system follow a link in its place.
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder.empty()) folder.assign(1, '.');
  // Appended, not "..." + folder: GCC 12 at -O3 reports a false overlap for that.
  std::string named = "the folder \"";
  named += folder;
  named += '"';

  struct stat seen {};
  if (lstat(folder.c_str(), &seen) != 0) {
    if (errno != ENOENT) {
      problem = named + " cannot be looked at: " + SystemReason();
      return -1;
    }
    // Made for this user alone; anyone else's is refused below.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
      problem = named + " cannot be made: " + SystemReason();
      return -1;
    }
    if (lstat(folder.c_str(), &seen) != 0) {
      problem = named + " cannot be looked at: " + SystemReason();
      return -1;
    }
  }
  if (S_ISLNK(seen.st_mode)) {
    problem = named + " is a symbolic link, not a folder";
    return -1;
  }
  if (!S_ISDIR(seen.st_mode)) {
    problem = named + " is not a folder";
    return -1;
  }
  if (seen.st_uid != geteuid()) {
    problem = named + " belongs to another user";
    return -1;
  }
  if ((seen.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    problem = named + " may be written by other users (chmod go-w it, or remove it)";
    return -1;
  }
  // The folder opened must be the one looked at, not one swapped in since.
  ScopedFd fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat opened {};
  if (fd.Get() < 0 || fstat(fd.Get(), &opened) != 0) {
    problem = named + " cannot be opened: " + SystemReason();
    return -1;
  }
  if (opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino) {
    problem = named + " was replaced while it was being checked";
    return -1;
  }
  return fd.Release();
}

}  // namespace

std::FILE* CreatePrivateFile(const std::string& folderPath, const std::string& fileName, std::string& problem) {
  const ScopedFd folder(OpenPrivateFolder(folderPath, problem));
  if (folder.Get() < 0) {
    return nullptr;
  }
  // Never through a link, never into a file that is there: a file of an
  // earlier run under the same name is removed first, which only this user
  // can do in a folder of its own.
  constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = openat(folder.Get(), fileName.c_str(), kCreate, 0600);
  if (fd < 0 && errno == EEXIST && unlinkat(folder.Get(), fileName.c_str(), 0) == 0) {
    fd = openat(folder.Get(), fileName.c_str(), kCreate, 0600);
  }
  if (fd < 0) {
    std::string path(1, '"');
    path += folderPath;
    path += fileName;
    problem = path + "\" cannot be made: " + SystemReason();
    return nullptr;
  }
  std::FILE* file = fdopen(fd, "wb");
  if (file == nullptr) {
    problem = "\"" + folderPath + fileName + "\" cannot be written: " + SystemReason();
    close(fd);
  }
  return file;
}

}  // namespace platform::os
