#pragma once
// A thread with a message queue: InitInstance, then a message loop that runs
// each posted thread message's handler from the class's message map, then
// ExitInstance once WM_QUIT is taken.
//
// A class's message map lists (message, member handler) and chains to its
// base class's map:
//
//   const platform::ThreadMessageMap* MyThread::GetMessageMap() const {
//     static const platform::ThreadMessageEntry entries[] = {
//         platform::ON_THREAD_MESSAGE(WM_APP + 21, &MyThread::OnQuit),
//     };
//     static const platform::ThreadMessageMap map{Base::GetMessageMap(), entries};
//     return &map;
//   }
//
// The object is owned by whoever made it; end the thread (post it a quit
// message and wait for it) before deleting it. The destructor of a thread
// still running makes it quit and waits, as a last resort.

#include <initializer_list>
#include <span>
#include <thread>

#include "ZAV_Platform/Core/Types.h"

namespace platform {

class CWinThread;

using ThreadMessageHandler = void (CWinThread::*)(WPARAM, LPARAM);

struct ThreadMessageEntry {
  UINT message;
  ThreadMessageHandler handler;
};

struct ThreadMessageMap {
  const ThreadMessageMap* base;
  std::span<const ThreadMessageEntry> entries;
};

template <class Thread>
ThreadMessageEntry ON_THREAD_MESSAGE(UINT message, void (Thread::*handler)(WPARAM, LPARAM)) {
  return {message, static_cast<ThreadMessageHandler>(handler)};
}

// A thread class by name, so that a thread can be made from its class.
struct CRuntimeClass {
  const char* m_lpszClassName;
  CWinThread* (*m_pfnCreateObject)();
  CWinThread* CreateObject() const { return m_pfnCreateObject(); }
};

template <class Thread>
CWinThread* CreateThreadObject() {
  return new Thread;
}

class CWinThread {
 public:
  CWinThread() = default;
  virtual ~CWinThread();
  CWinThread(const CWinThread&) = delete;
  CWinThread& operator=(const CWinThread&) = delete;

  // Starts the thread, running (flags 0) or suspended (CREATE_SUSPENDED);
  // m_nThreadID is valid from here on, and posts are queued even while
  // suspended. False if it was started before.
  bool CreateThread(DWORD createFlags = 0, UINT stackSize = 0);
  // The previous suspend count; 0xFFFFFFFF if there is no thread.
  DWORD ResumeThread();
  // Best effort: kept and reported; TIME_CRITICAL changes nothing here.
  bool SetThreadPriority(int priority);
  int GetThreadPriority() const { return priority_; }
  bool PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) const;
  bool HasEnded() const;
  // The value the thread ended with (ExitInstance's).
  int GetExitCode() const { return exitCode_; }

  // On the thread, first; false ends the thread at once (through ExitInstance).
  virtual bool InitInstance();
  // On the thread, last; gives the exit code.
  virtual int ExitInstance();
  // The message loop.
  virtual int Run();
  // Sees every message before it is dispatched; true if it handled it.
  virtual bool PreTranslateMessage(MSG& msg);
  virtual const ThreadMessageMap* GetMessageMap() const;
  virtual const CRuntimeClass* GetRuntimeClass() const { return nullptr; }

  DWORD m_nThreadID = 0;

 protected:
  // Runs the handler that the message map holds for a thread message; false
  // if it holds none.
  bool DispatchThreadMessage(const MSG& msg);

 private:
  std::thread thread_;
  int priority_ = THREAD_PRIORITY_NORMAL;
  int exitCode_ = 0;
};

// Makes an object of the class and starts it; the caller owns the object.
// Null if the thread cannot be started.
CWinThread* AfxBeginThread(const CRuntimeClass* threadClass, int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0,
                           DWORD createFlags = 0);

// Waits for the threads to end (WaitForMultipleObjects on their handles, all
// of them): WAIT_OBJECT_0 or WAIT_TIMEOUT. Null entries count as ended.
DWORD WaitForThreads(std::span<const CWinThread* const> threads, DWORD milliseconds);
DWORD WaitForThreads(std::initializer_list<const CWinThread*> threads, DWORD milliseconds);

}  // namespace platform
