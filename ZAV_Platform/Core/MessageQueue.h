#pragma once
// Posting to and taking from threads' message queues. Nobody waits for an
// answer to a post. A queue holds at most kMaxPostedMessages; a post to a full
// queue fails.
//
// Order of taking: posted messages first, in order; then WM_QUIT once
// PostQuitMessage was called; then WM_TIMER of a due timer.

#include <cstddef>

#include "ZAV_Platform/Core/Types.h"

namespace platform {

inline constexpr std::size_t kMaxPostedMessages = 10000;

// False if the thread does not exist (or has ended) or its queue is full.
bool PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// The calling thread's next GetMessage gives WM_QUIT (wParam = exitCode)
// once the messages posted before are taken.
void PostQuitMessage(int exitCode);

// Waits for a message of the calling thread (filter: window 0 = any, a range
// of 0, 0 = any message). False for WM_QUIT, true otherwise.
bool GetMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax);
// As GetMessage but never waits: false if nothing matches. PM_REMOVE takes
// the message out. The window (HWND)-1 selects thread messages only.
bool PeekMessage(MSG* msg, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags);
// Runs a window message's window procedure, or a WM_TIMER's timer procedure,
// on the calling thread. 0 if there is none (the window or timer is gone).
LRESULT DispatchMessage(const MSG* msg);

// The clock time (seconds) at which the calling thread's next timer is due,
// 0 if it has none; for event loops that take messages with PeekMessage.
double GetNextTimerTime();

}  // namespace platform
