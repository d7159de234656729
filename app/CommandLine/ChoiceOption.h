#pragma once
// An option that takes one of a few names (aircraft, runways), matched
// without regard to case: "sr22", "f-16", "egll 27".

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ornavel {

bool SameIgnoringCase(std::string_view a, std::string_view b);

template <typename T>
struct ChoiceOption {
  std::string name;                                // "--aircraft"
  std::string help;                                // "Aircraft to fly"
  std::string noun;                                // "aircraft", for "unknown aircraft \"B747\""
  std::vector<std::pair<std::string, T>> choices;  // the names as the program writes them
  std::optional<T> defaultValue;

  // "SR22, F-16 or Other".
  std::string ChoicesText() const {
    std::string text;
    for (std::size_t n = 0; n < choices.size(); ++n) {
      text += (n == 0 ? "" : n + 1 == choices.size() ? " or " : ", ") + choices[n].first;
    }
    return text;
  }

  // The same option with another text, e.g. "Only this aircraft".
  ChoiceOption WithHelp(std::string newHelp) const {
    ChoiceOption option = *this;
    option.help = std::move(newHelp);
    return option;
  }

  std::string HelpText() const { return help + ": " + ChoicesText() + " (any case)"; }
  std::string TypeName() const { return "NAME"; }
  std::string DefaultText(const T& value) const {
    for (const auto& [choiceName, choice] : choices) {
      if (choice == value) return choiceName;
    }
    return {};
  }

  // An empty text when the text names a choice (then in value), else what is wrong.
  std::string Parse(std::string_view text, T& value) const {
    for (const auto& [choiceName, choice] : choices) {
      if (SameIgnoringCase(text, choiceName)) {
        value = choice;
        return {};
      }
    }
    return "unknown " + noun + " \"" + std::string(text) + "\"; choose " + ChoicesText();
  }
};

}  // namespace ornavel
