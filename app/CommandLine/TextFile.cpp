#include "app/CommandLine/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ornavel {

TextFileWrite WriteTextFile(const std::string& path, std::string_view text, bool replace) {
  TextFileWrite result;
  // "x": made only when not there, so nothing is lost between a look and the write.
  std::FILE* file = std::fopen(path.c_str(), replace ? "wb" : "wbx");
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
