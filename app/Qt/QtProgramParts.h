#pragma once
// The Qt layer's parts of the program, for main to hand in: the display
// probe (ZAV_UI's, tried in a child process) and the charts.

#include "app/CommandLine/ProgramParts.h"

namespace ornavel {

ProgramParts QtProgramParts();

}  // namespace ornavel
