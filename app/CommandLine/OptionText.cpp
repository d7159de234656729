/*
 * Splits a multi-part option text into views of it, reads one part as a number in an inclusive
 * range with a message naming the part, and quotes a text for messages.
 */
#include "app/CommandLine/OptionText.h"

#include "app/CommandLine/NumberOption.h"

namespace ornavel {

std::vector<std::string_view> SplitOptionText(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  // Runs one past the end so the last part is pushed; empty parts are kept, so "270/" gives "270"
  // and "". The views point into text, which must outlive them.
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at == text.size() || text[at] == separator) {
      parts.push_back(text.substr(start, at - start));
      start = at + 1;
    }
  }
  return parts;
}

std::string ReadOptionPart(std::string_view part, std::string_view what, double low, double high, double& value) {
  if (std::string problem = ReadNumberText(part, false, value); !problem.empty()) {
    return std::string(what) + ": " + problem;
  }
  if (value < low || value > high) {
    return std::string(what) + " " + std::string(part) + " is out of range (" + NumberText(low) + " to " +
           NumberText(high) + ")";
  }
  return {};
}

// Built by appending: GCC 12 at -O3 reports a false overlap for "..." + std::string.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted.append(text);
  quoted += '"';
  return quoted;
}

}  // namespace ornavel
