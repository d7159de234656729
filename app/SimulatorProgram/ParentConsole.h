#pragma once
// A windowed program has no console of its own: started from one, it writes
// its messages there, unless its output already goes somewhere (redirected,
// or under Wine, the terminal's).

namespace ornavel {

void WriteToParentConsole();

}  // namespace ornavel
