#pragma once
// The flight plan the program flies when it is given none: a circuit at
// London Heathrow, off runway 27, round to the north-east and back onto it
// (examples/egll-circuit.plan).

#include <string_view>

namespace ornavel {

inline constexpr std::string_view kBuiltInPlanName = "examples/egll-circuit.plan";

std::string_view BuiltInPlan();

}  // namespace ornavel
