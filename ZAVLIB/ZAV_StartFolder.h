#pragma once
// The folder the program started in, ending in '/': the log writers put
// their files there. Taken on the first call and kept for all later ones, so
// a later change of the current directory does not move the logs.

#include <string>

const std::string& ZAV_GetStartFolder();
