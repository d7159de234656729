/*
 * Platform threads are made as kernel records under the kernel lock, announced to the clock, and
 * then run on detached std::thread objects. Waits on thread ends register the caller in the
 * kernel's end waiters and block through the kernel until every listed thread has ended or the
 * deadline passes.
 */
#include "ZAV_Platform/Core/Thread.h"

#include <algorithm>
#include <thread>
#include <vector>

#include "ZAV_Platform/Core/Kernel.h"
#include "ZAV_Platform/Core/Window.h"

namespace platform {

namespace detail {

// StartThread calls this with the kernel lock held; the clock learns of the record before any
// system thread exists for it.
ThreadRecord& CreatePlatformThread(bool suspended) {
  Kernel& kernel = Kernel::Get();
  ThreadRecord& record = kernel.NewThread();
  record.platformThread = true;
  record.suspendCount = suspended ? 1 : 0;
  CurrentClock().ThreadCreated(record);
  return record;
}

void RunPlatformThread(ThreadRecord& record, const std::function<void()>& body) {
  Kernel& kernel = Kernel::Get();
  {
    std::unique_lock lock(kernel.mutex);
    kernel.SetCurrent(record);
    // The new thread reports itself to the clock before anything else, then stays blocked with no
    // deadline while it is suspended.
    CurrentClock().ThreadStarting(lock, record);
    while (record.suspendCount > 0) {
      kernel.Block(lock, record, kNoDeadline);
    }
  }
  body();
  // The thread's windows are destroyed before its record is ended, and outside the lock, since
  // DestroyWindow takes the lock itself.
  DestroyThreadWindows();
  std::unique_lock lock(kernel.mutex);
  kernel.EndThread(record);
}

}  // namespace detail

DWORD GetCurrentThreadId() {
  detail::Kernel& kernel = detail::Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  return kernel.Current().id;
}

DWORD GetCurrentProcessId() { return detail::Kernel::Get().processId; }

DWORD StartThread(std::function<void()> body) {
  detail::Kernel& kernel = detail::Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  detail::ThreadRecord& record = detail::CreatePlatformThread(false);
  const DWORD id = record.id;
  lock.unlock();
  std::thread([&record, body = std::move(body)] { detail::RunPlatformThread(record, body); }).detach();
  return id;
}

DWORD WaitForThreads(std::span<const DWORD> threadIds, DWORD milliseconds) {
  detail::Kernel& kernel = detail::Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  detail::ThreadRecord& self = kernel.Current();
  const std::int64_t deadline = kernel.DeadlineAfter(milliseconds);
  // An identifier the kernel no longer knows counts as ended, and an empty list ends the loop at
  // once with WAIT_OBJECT_0.
  auto allEnded = [&] {
    return std::all_of(threadIds.begin(), threadIds.end(), [&](DWORD id) {
      const detail::ThreadRecord* thread = kernel.Find(id);
      return thread == nullptr || thread->ended;
    });
  };
  kernel.endWaiters.push_back(&self);
  DWORD result = WAIT_OBJECT_0;
  // The end check comes before the deadline check, so threads that have all ended by the deadline
  // still give WAIT_OBJECT_0.
  while (!allEnded()) {
    if (kernel.Now() >= deadline) {
      result = WAIT_TIMEOUT;
      break;
    }
    kernel.Block(lock, self, deadline);
  }
  std::erase(kernel.endWaiters, &self);
  return result;
}

DWORD WaitForThreads(std::initializer_list<DWORD> threadIds, DWORD milliseconds) {
  return WaitForThreads(std::span<const DWORD>(threadIds.begin(), threadIds.size()), milliseconds);
}

bool HasThreadEnded(DWORD threadId) {
  detail::Kernel& kernel = detail::Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  const detail::ThreadRecord* thread = kernel.Find(threadId);
  return thread == nullptr || thread->ended;
}

bool SetThreadWaker(DWORD threadId, std::function<void()> waker) {
  detail::Kernel& kernel = detail::Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  detail::ThreadRecord* thread = kernel.Find(threadId);
  if (thread == nullptr) {
    return false;
  }
  thread->waker = std::move(waker);
  return true;
}

}  // namespace platform
