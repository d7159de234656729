#pragma once
// What the worker thread tests share: the main window and a listener thread
// as the workers see them, and a way to let simulated time pass while the
// test's own thread takes its window messages.

#include <mutex>
#include <vector>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"

namespace workers_test {

struct Posted {
  platform::UINT message;
  platform::WPARAM wParam;
  platform::LPARAM lParam;
  friend bool operator==(const Posted&, const Posted&) = default;
};

// A window on the test's thread: a copy of every COM interface record at
// the moment it arrives, and every other message as it came.
class RecordingWindow : public platform::CWnd {
 public:
  std::vector<ZAV_APIValues> records;
  std::vector<Posted> others;
  int tornCopies = 0;

 protected:
  platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override {
    if (message == ZAV_MSG_APIVALUES) {
      ZAV_APIValues copy;
      if (ZAV_InterlockedObject<ZAV_APIValues>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
        records.push_back(copy);
      } else {
        ++tornCopies;
      }
    } else if (message != platform::WM_DESTROY) {
      others.push_back({message, wParam, lParam});
    }
    return 0;
  }
};

// A worker thread that only counts the COM interface records it is sent.
class ListenerThread : public platform::CWinThread {
 public:
  int Records() const {
    std::lock_guard lock(mutex_);
    return records_;
  }

 protected:
  const platform::ThreadMessageMap* GetMessageMap() const override {
    static const platform::ThreadMessageEntry entries[] = {
        platform::ON_THREAD_MESSAGE(ZAV_MSG_APIVALUES, &ListenerThread::OnRecord),
        platform::ON_THREAD_MESSAGE(ZAV_MSG_QUIT_THREAD, &ListenerThread::OnQuit),
    };
    static const platform::ThreadMessageMap map{platform::CWinThread::GetMessageMap(), entries};
    return &map;
  }

 private:
  void OnRecord(platform::WPARAM wParam, platform::LPARAM) {
    ZAV_APIValues copy;
    if (ZAV_InterlockedObject<ZAV_APIValues>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
      std::lock_guard lock(mutex_);
      ++records_;
    }
  }
  void OnQuit(platform::WPARAM, platform::LPARAM) { platform::PostQuitMessage(0); }

  mutable std::mutex mutex_;
  int records_ = 0;
};

inline void DispatchWaiting() {
  platform::MSG msg;
  while (platform::PeekMessage(&msg, 0, 0, 0, platform::PM_REMOVE)) {
    platform::DispatchMessage(&msg);
  }
}

// Lets clock time pass in steps of a millisecond, taking the test thread's
// window messages as they come.
inline void RunFor(double seconds) {
  const double end = platform::Now() + seconds - 1e-9;
  while (platform::Now() < end) {
    DispatchWaiting();
    platform::Sleep(1);
  }
  DispatchWaiting();
}

}  // namespace workers_test
