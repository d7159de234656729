/*
 * Event signalling built on the platform kernel: every operation holds the kernel's one mutex, so
 * the signalled flag and the waiter queue always change together. A waiter queues its own thread
 * record and blocks through the kernel; a setter marks records granted and wakes them, and each
 * waiter consumes its grant when it re-checks.
 */
#include "ZAV_Platform/Core/CEvent.h"

#include <algorithm>

#include "ZAV_Platform/Core/Kernel.h"

namespace platform {

using detail::Kernel;
using detail::ThreadRecord;

namespace {

void Release(Kernel& kernel, ThreadRecord& waiter) {
  // Granted is set before the wake because a blocked waiter may wake early, and only a grant ends
  // its wait.
  waiter.granted = true;
  kernel.Wake(waiter);
}

// A manual-reset event lets everyone through; an auto-reset one only the first comer.
void ReleaseWaiters(Kernel& kernel, std::deque<ThreadRecord*>& waiters, bool all) {
  if (all) {
    for (ThreadRecord* waiter : waiters) {
      Release(kernel, *waiter);
    }
    waiters.clear();
  } else if (!waiters.empty()) {
    Release(kernel, *waiters.front());
    waiters.pop_front();
  }
}

}  // namespace

CEvent::CEvent(bool initiallySignalled, bool manualReset) : manualReset_(manualReset), signalled_(initiallySignalled) {}

CEvent::~CEvent() = default;

bool CEvent::SetEvent() {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  // An auto-reset event with waiters hands the signal straight to the first of them, so it stays
  // unsignalled.
  if (manualReset_ || waiters_.empty()) {
    signalled_ = true;
  }
  ReleaseWaiters(kernel, waiters_, manualReset_);
  return true;
}

bool CEvent::PulseEvent() {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  ReleaseWaiters(kernel, waiters_, manualReset_);
  signalled_ = false;
  return true;
}

bool CEvent::ResetEvent() {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  signalled_ = false;
  return true;
}

DWORD CEvent::Wait(DWORD milliseconds) {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  if (signalled_) {
    if (!manualReset_) {
      signalled_ = false;
    }
    return WAIT_OBJECT_0;
  }
  const std::int64_t deadline = kernel.DeadlineAfter(milliseconds);
  if (kernel.Now() >= deadline) {
    return WAIT_TIMEOUT;
  }
  ThreadRecord& self = kernel.Current();
  self.granted = false;
  waiters_.push_back(&self);
  for (;;) {
    if (self.granted) {
      self.granted = false;
      return WAIT_OBJECT_0;
    }
    // Checked after the grant, so a release that lands at the deadline still counts; on timeout
    // the record leaves the queue so no later signal is given to it.
    if (kernel.Now() >= deadline) {
      std::erase(waiters_, &self);
      return WAIT_TIMEOUT;
    }
    kernel.Block(lock, self, deadline);
  }
}

}  // namespace platform
