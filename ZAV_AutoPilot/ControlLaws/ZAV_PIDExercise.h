#pragma once
// The developer's fixed controller exercise: what algorithm 12 does on a bank
// loop that saturates. A bank controller (P -7, I -0.1, horizon 5, input
// -180..180, output -1000..1000) sees a bank held at 180 while its target
// creeps from 175 up through the wrap point to -165.01, 2000 steps of a
// forced 1 s each, so the run takes no time on any clock.
//
// The result is the text of "OrnavelVS.csv": the header
// "TargetBank,StickX,Error, " and one "%G,%G,%G, " line per step (target,
// output, error), each ending in "\n".

#include <string>

inline constexpr const char* ZAV_PIDExerciseFileName = "OrnavelVS.csv";

std::string ZAV_RunPIDExercise();
