#pragma once
// An option without a value: on when given.

#include <string>

namespace ornavel {

struct FlagOption {
  std::string name;  // "--force"
  std::string help;
};

}  // namespace ornavel
