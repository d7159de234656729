#pragma once
// Threads of the platform, by identifier. Every platform thread has a message
// queue from the start; any other thread gets one when it first uses one.
// Identifiers are never reused, so an unknown identifier is a thread that has
// ended (or never was).

#include <functional>
#include <initializer_list>
#include <span>

#include "ZAV_Platform/Core/Types.h"

namespace platform {

DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();

// Starts `body` on a platform thread of its own, which ends when `body`
// returns (nobody joins it). Gives the thread's identifier.
DWORD StartThread(std::function<void()> body);

// WAIT_OBJECT_0 once every thread listed has ended, WAIT_TIMEOUT after
// `milliseconds` (INFINITE: no limit) on the clock.
DWORD WaitForThreads(std::span<const DWORD> threadIds, DWORD milliseconds);
DWORD WaitForThreads(std::initializer_list<DWORD> threadIds, DWORD milliseconds);
bool HasThreadEnded(DWORD threadId);

// For a thread that runs another event loop (a GUI toolkit's): called, on the
// posting thread and outside the platform's lock, whenever a message is
// posted to that thread or a timer of it is set. The loop then takes the
// messages with PeekMessage and DispatchMessage. Empty to remove.
bool SetThreadWaker(DWORD threadId, std::function<void()> waker);

}  // namespace platform
