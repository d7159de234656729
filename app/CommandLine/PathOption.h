#pragma once
// An option that names a file to write. An empty name is refused.

#include <optional>
#include <string>
#include <string_view>

namespace ornavel {

struct PathOption {
  std::string name;  // "--out"
  std::string help;  // "PNG file to write"
  std::optional<std::string> defaultValue;

  std::string HelpText() const { return help; }
  std::string TypeName() const { return "FILE"; }
  std::string DefaultText(const std::string& value) const { return value; }

  // An empty text when the text can name a file (then in value), else what is wrong.
  std::string Parse(std::string_view text, std::string& value) const {
    if (text.empty()) return "the file name is empty";
    value = std::string(text);
    return {};
  }
};

}  // namespace ornavel
