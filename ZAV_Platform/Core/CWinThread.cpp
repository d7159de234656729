/*
 * Runs a CWinThread's life on a platform thread: CreateThread registers a thread record under the
 * kernel lock, then a system thread runs InitInstance, the Run message loop and ExitInstance
 * through RunPlatformThread. Thread messages reach handlers found by walking message maps from the
 * derived class to its bases. The destructor, ResumeThread and the waits reach the thread only
 * through its id in the kernel.
 */
#include "ZAV_Platform/Core/CWinThread.h"

#include <vector>

#include "ZAV_Platform/Core/Kernel.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Thread.h"

namespace platform {

using detail::Kernel;

CWinThread::~CWinThread() {
  if (!thread_.joinable()) {
    return;
  }
  {
    Kernel& kernel = Kernel::Get();
    std::unique_lock lock(kernel.mutex);
    if (detail::ThreadRecord* thread = kernel.Find(m_nThreadID); thread != nullptr && !thread->ended) {
      // Clearing the suspend count lets a thread made suspended run far enough to see the quit.
      thread->quitPosted = true;
      thread->suspendCount = 0;
      kernel.Wake(*thread);
    }
  }
  // The platform wait goes through the clock, so a simulated clock sees it; the system join
  // follows once the thread has ended.
  platform::WaitForThreads({m_nThreadID}, INFINITE);
  thread_.join();
}

bool CWinThread::CreateThread(DWORD createFlags, UINT /*stackSize*/) {
  if (m_nThreadID != 0) {
    return false;
  }
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  detail::ThreadRecord& record = detail::CreatePlatformThread((createFlags & CREATE_SUSPENDED) != 0);
  // The id is set before the system thread starts, so posts made right after CreateThread returns
  // are queued.
  m_nThreadID = record.id;
  lock.unlock();
  thread_ = std::thread([this, &record] {
    // Run gives ExitInstance's value itself; a failed InitInstance skips Run.
    detail::RunPlatformThread(record, [this] { exitCode_ = InitInstance() ? Run() : ExitInstance(); });
  });
  return true;
}

DWORD CWinThread::ResumeThread() {
  Kernel& kernel = Kernel::Get();
  std::unique_lock lock(kernel.mutex);
  detail::ThreadRecord* thread = kernel.Find(m_nThreadID);
  if (thread == nullptr) {
    return 0xFFFFFFFFu;
  }
  const DWORD previous = static_cast<DWORD>(thread->suspendCount);
  // Example: a count of 2 returns 2 and leaves 1; a count of 1 returns 1, reaches 0 and wakes the
  // thread; 0 stays 0.
  if (thread->suspendCount > 0 && --thread->suspendCount == 0) {
    kernel.Wake(*thread);
  }
  return previous;
}

bool CWinThread::SetThreadPriority(int priority) {
  priority_ = priority;
  return true;
}

bool CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return m_nThreadID != 0 && platform::PostThreadMessage(m_nThreadID, message, wParam, lParam);
}

bool CWinThread::HasEnded() const { return m_nThreadID != 0 && HasThreadEnded(m_nThreadID); }

bool CWinThread::InitInstance() { return true; }

int CWinThread::ExitInstance() { return 0; }

int CWinThread::Run() {
  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    if (PreTranslateMessage(msg)) {
      continue;
    }
    if (msg.hwnd != 0) {
      DispatchMessage(&msg);
    } else if (msg.message != WM_TIMER || !detail::DispatchTimerProc(msg)) {
      // Thread messages, and ticks of thread timers without a procedure.
      DispatchThreadMessage(msg);
    }
  }
  return ExitInstance();
}

bool CWinThread::PreTranslateMessage(MSG& /*msg*/) { return false; }

const ThreadMessageMap* CWinThread::GetMessageMap() const {
  static const ThreadMessageMap map{nullptr, {}};
  return &map;
}

bool CWinThread::DispatchThreadMessage(const MSG& msg) {
  // The derived map is searched first, so its entry for a message hides a base's; a message no map
  // lists is dropped by Run.
  for (const ThreadMessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
    for (const ThreadMessageEntry& entry : map->entries) {
      if (entry.message == msg.message) {
        (this->*entry.handler)(msg.wParam, msg.lParam);
        return true;
      }
    }
  }
  return false;
}

CWinThread* AfxBeginThread(const CRuntimeClass* threadClass, int priority, UINT stackSize, DWORD createFlags) {
  if (threadClass == nullptr) {
    return nullptr;
  }
  CWinThread* thread = threadClass->CreateObject();
  if (thread == nullptr) {
    return nullptr;
  }
  thread->SetThreadPriority(priority);
  // The object is deleted on failure, so the caller owns it only on success.
  if (!thread->CreateThread(createFlags, stackSize)) {
    delete thread;
    return nullptr;
  }
  return thread;
}

DWORD WaitForThreads(std::initializer_list<const CWinThread*> threads, DWORD milliseconds) {
  return WaitForThreads(std::span<const CWinThread* const>(threads.begin(), threads.size()), milliseconds);
}

DWORD WaitForThreads(std::span<const CWinThread* const> threads, DWORD milliseconds) {
  std::vector<DWORD> ids;
  for (const CWinThread* thread : threads) {
    // Null entries and threads never started contribute no id, so they count as ended.
    if (thread != nullptr && thread->m_nThreadID != 0) {
      ids.push_back(thread->m_nThreadID);
    }
  }
  return platform::WaitForThreads(std::span<const DWORD>(ids), milliseconds);
}

}  // namespace platform
