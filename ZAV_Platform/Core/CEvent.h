#pragma once
// An event object: auto-reset (one waiter released per signal) or manual-reset.

#include <deque>

#include "ZAV_Platform/Core/Types.h"

namespace platform {

namespace detail {
struct ThreadRecord;
}

class CEvent {
 public:
  explicit CEvent(bool initiallySignalled = false, bool manualReset = false);
  ~CEvent();
  CEvent(const CEvent&) = delete;
  CEvent& operator=(const CEvent&) = delete;

  // Auto-reset: releases one waiter, or stays signalled until one comes.
  // Manual-reset: releases every waiter and stays signalled.
  bool SetEvent();
  // Releases the waiters of this moment (auto-reset: one) and leaves the
  // event not signalled; with nobody waiting it does nothing.
  bool PulseEvent();
  bool ResetEvent();
  // WAIT_OBJECT_0 when released, WAIT_TIMEOUT after `milliseconds` on the clock.
  DWORD Wait(DWORD milliseconds);

 private:
  bool manualReset_;
  bool signalled_;
  std::deque<detail::ThreadRecord*> waiters_;  // first come, first released
};

inline DWORD WaitForSingleObject(CEvent& event, DWORD milliseconds) { return event.Wait(milliseconds); }
inline bool SetEvent(CEvent& event) { return event.SetEvent(); }
inline bool PulseEvent(CEvent& event) { return event.PulseEvent(); }
inline bool ResetEvent(CEvent& event) { return event.ResetEvent(); }

}  // namespace platform
