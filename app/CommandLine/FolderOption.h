#pragma once
// An option naming a folder to write files into (made if missing). An empty name is refused.

#include <optional>
#include <string>
#include <string_view>

namespace ornavel {

struct FolderOption {
  std::string name;
  std::string help;
  std::optional<std::string> defaultValue;

  std::string HelpText() const { return help; }
  std::string TypeName() const { return "DIR"; }
  std::string DefaultText(const std::string& value) const { return value; }
  std::string Parse(std::string_view text, std::string& value) const {
    if (text.empty()) return "the folder name is empty";
    value = std::string(text);
    return {};
  }
};

}  // namespace ornavel
