#pragma once
// Writing a command's output file, and saying why when it can't be written.

#include <string>
#include <string_view>

namespace ornavel {

struct TextFileWrite {
  bool written = false;
  bool wasThere = false;  // not written: the file is there and replacing it was not asked for
  std::string problem;    // why not: "OrnavelVS.csv is there already", "can't write x/y.csv: No such file or directory"
};

TextFileWrite WriteTextFile(const std::string& path, std::string_view text, bool replace);

}  // namespace ornavel
