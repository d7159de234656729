/*
 * Holds the platform's shared state: a record per thread keyed by id, the window table, and the
 * hand-off of blocking, waking and time to the current clock. Each system thread reaches its
 * record through a thread-local pointer. A thread the platform did not make gets a record on its
 * first Current call, and a thread-local guard ends that record when the system thread exits.
 * Thread ids step by 4 and window handles by 2 from fixed starting points, skipping any still in
 * use; RestartNumbering puts both back at their starting points.
 */
#include "ZAV_Platform/Core/Kernel.h"

#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/OperatingSystem.h"

#include <algorithm>

namespace platform::detail {

namespace {

// Null until Current or SetCurrent binds it; EndThread clears it, so a later Current on the same
// system thread makes a fresh record.
thread_local ThreadRecord* currentRecord = nullptr;

// Frees the record of a thread the platform did not make when that thread ends.
struct ForeignThreadGuard {
  // Runs at system thread exit, when the thread holds no lock, so it takes the kernel lock itself;
  // only records made by Current are set here.
  ~ForeignThreadGuard() {
    if (record == nullptr) {
      return;
    }
    Kernel& kernel = Kernel::Get();
    std::unique_lock lock(kernel.mutex);
    kernel.EndThread(*record);
  }
  ThreadRecord* record = nullptr;
};

thread_local ForeignThreadGuard foreignThreadGuard;

}  // namespace

Kernel::Kernel() : processId(os::CurrentProcessId()) {}

Kernel& Kernel::Get() {
  // Never destroyed: threads may still use it while the process ends.
  static Kernel* kernel = new Kernel();
  return *kernel;
}

ThreadRecord& Kernel::Current() {
  if (currentRecord == nullptr) {
    ThreadRecord& record = NewThread();
    currentRecord = &record;
    // Platform threads bound through SetCurrent skip this, so the guard never ends their records.
    foreignThreadGuard.record = &record;
  }
  return *currentRecord;
}

void Kernel::SetCurrent(ThreadRecord& record) { currentRecord = &record; }

ThreadRecord* Kernel::Find(DWORD threadId) {
  const auto found = threads_.find(threadId);
  return found != threads_.end() ? found->second.get() : nullptr;
}

// The record is owned by threads_ through a unique_ptr, so the returned reference survives
// rehashing until EndThread erases it. For example, if 0x100 is still in use after
// RestartNumbering, the loop moves on to 0x104.
ThreadRecord& Kernel::NewThread() {
  auto record = std::make_unique<ThreadRecord>();
  do {
    record->id = nextThreadId_;
    nextThreadId_ += 4;
  } while (threads_.count(record->id) != 0);
  ThreadRecord& result = *record;
  threads_.emplace(result.id, std::move(record));
  return result;
}

HWND Kernel::NewWindowHandle() {
  HWND window;
  do {
    window = nextWindow_;
    nextWindow_ += 2;
  } while (windows.count(window) != 0);
  return window;
}

void Kernel::RestartNumbering() {
  nextThreadId_ = kFirstThreadId;
  nextWindow_ = kFirstWindow;
  nextThreadTimerId = 0x7FF0;
}

// Everything before the erase still uses `thread`, so freeing it must come last. The clock is told
// after the windows and waiters so it can hand the turn on from a consistent state.
void Kernel::EndThread(ThreadRecord& thread) {
  thread.ended = true;
  std::erase_if(windows, [&](const auto& entry) { return entry.second.threadId == thread.id; });
  // The foreground is reset only when its window belonged to the ending thread.
  if (foreground != 0 && windows.find(foreground) == windows.end()) {
    foreground = 0;
  }
  for (ThreadRecord* waiter : endWaiters) {
    Wake(*waiter);
  }
  CurrentClock().ThreadEnded(thread);
  if (currentRecord == &thread) {
    currentRecord = nullptr;
  }
  threads_.erase(thread.id);
}

void Kernel::Block(std::unique_lock<std::mutex>& lock, ThreadRecord& self, std::int64_t deadline) {
  CurrentClock().Block(lock, self, deadline);
}

void Kernel::Wake(ThreadRecord& thread) { CurrentClock().Wake(thread); }

std::int64_t Kernel::Now() { return CurrentClock().NowNanoseconds(); }

std::int64_t Kernel::DeadlineAfter(DWORD milliseconds) {
  if (milliseconds == INFINITE) {
    return kNoDeadline;
  }
  // For example, 250 ms from a reading of N gives N + 250'000'000 ns.
  return Now() + static_cast<std::int64_t>(milliseconds) * 1'000'000;
}

bool Kernel::Post(ThreadRecord& thread, const MSG& msg, std::function<void()>& waker) {
  // An ended thread or a queue already at kMaxPostedMessages refuses the post, and the queue is
  // left untouched.
  if (thread.ended || thread.queue.size() >= kMaxPostedMessages) {
    return false;
  }
  thread.queue.push_back(msg);
  Wake(thread);
  // The waker is copied out so the caller can run it after releasing the lock.
  waker = thread.waker;
  return true;
}

}  // namespace platform::detail
