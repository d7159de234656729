#pragma once
// A file of a fuzz target's own, rewritten for every input, in a fresh
// folder that goes away with the process. In memory where the machine has
// it: on disk, rewriting a file flushes it at every close.

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "ZAVLIB/ZAV_Check.h"

class ScratchFile {
 public:
  explicit ScratchFile(const std::string& name) {
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/ornavel-fuzz-XXXXXX" : "/tmp/ornavel-fuzz-XXXXXX";
    ZAV_CHECK(mkdtemp(pattern.data()) != nullptr);
    folder_ = pattern;
    path_ = folder_ + "/" + name;
  }
  ~ScratchFile() {
    std::remove(path_.c_str());
    std::remove(folder_.c_str());
  }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Replaces the file's bytes; gives its path.
  const std::string& Write(const std::uint8_t* data, std::size_t size) const {
    // A new file each time, not the old one truncated.
    std::remove(path_.c_str());
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    ZAV_CHECK(file != nullptr);
    ZAV_CHECK(std::fwrite(data, 1, size, file) == size);
    ZAV_CHECK(std::fclose(file) == 0);
    return path_;
  }

 private:
  std::string folder_;
  std::string path_;
};
