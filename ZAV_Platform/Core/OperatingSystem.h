#pragma once
// The few calls the portable platform needs from the system beneath it. Each
// edge gives them: ZAV_Platform/Posix on Linux, ZAV_Platform/Win32 on Windows.

#include <atomic>
#include <bitset>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "ZAV_Platform/Core/Types.h"

namespace platform::os {

DWORD CurrentProcessId();

// Sleeps while `word` holds `value` (it may wake early); WakeOne needs only
// the address, so it may be called after the sleeper's owner let go of it.
void WaitWhileEqual(std::atomic<std::uint32_t>& word, std::uint32_t value);
void WakeOne(std::atomic<std::uint32_t>* word);

// Processors as a set; a processor beyond the set's size is not used.
using ProcessorSet = std::bitset<1024>;
// The processor the calling thread runs on now, if the system says.
std::optional<int> CurrentProcessor();
// The processors the calling thread may run on, if the system says.
std::optional<ProcessorSet> ThreadProcessors();
// False if the system does not allow it.
bool SetThreadProcessors(const ProcessorSet& processors);

// A debugger attached to this process, and a break into it.
bool IsDebuggerPresent();
void BreakIntoDebugger();

// The local time of day and date at `time`.
std::tm LocalTime(std::time_t time);

// Where the program's pictures are dumped unless told otherwise: the temp
// folder's Ornavel on Windows (C:\temp\Ornavel\), /tmp/Ornavel/ elsewhere.
std::string DumpFolder();

// A file made new in `folder` (a path ending in the separator) for this user
// alone. The folder is made, this user's alone, when missing, and refused
// when it is a link, not a folder, another user's or open to others' writes;
// the file is never made through a link, and one of that name is replaced.
// Null, with why in `problem`, when any of that fails.
std::FILE* CreatePrivateFile(const std::string& folder, const std::string& fileName, std::string& problem);

}  // namespace platform::os
