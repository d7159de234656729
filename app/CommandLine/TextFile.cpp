#include "app/CommandLine/TextFile.h"

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ornavel {

namespace {

#ifdef _WIN32
constexpr int kBytesAsWritten = O_BINARY;
#else
constexpr int kBytesAsWritten = 0;
#endif

// Made only when not there (O_EXCL), so nothing is lost between a look and the write. The C
// library's "x" mode would say the same on Linux, but Windows' ignores it and replaces the file.
std::FILE* Create(const std::string& path, bool replace) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | (replace ? 0 : O_EXCL) | kBytesAsWritten, 0666);
  if (fd < 0) {
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, "wb");
  if (file == nullptr) {
    const int why = errno;
    ::close(fd);
    errno = why;
  }
  return file;
}

}  // namespace

TextFileWrite WriteTextFile(const std::string& path, std::string_view text, bool replace) {
  TextFileWrite result;
  std::FILE* file = Create(path, replace);
  if (file == nullptr) {
    result.wasThere = errno == EEXIST;
    result.problem = result.wasThere ? path + " is there already" : "can't write " + path + ": " + std::strerror(errno);
    return result;
  }
  const bool complete = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const int writeError = errno;
  if (std::fclose(file) != 0 || !complete) {
    result.problem = "can't write " + path + ": " + std::strerror(complete ? errno : writeError);
    return result;
  }
  result.written = true;
  return result;
}

}  // namespace ornavel
