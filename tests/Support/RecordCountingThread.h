#pragma once
// A worker thread that only counts the whole records of type Record it is sent with `message`
// (a torn copy is not counted), and ends on ZAV_MSG_QUIT_THREAD: a listener that the thread
// under test posts to.

#include <mutex>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Types.h"

namespace test_support {

template <class Record, platform::UINT message>
class RecordCountingThread : public platform::CWinThread {
 public:
  int Records() const {
    std::lock_guard lock(mutex_);
    return records_;
  }

 protected:
  const platform::ThreadMessageMap* GetMessageMap() const override {
    static const platform::ThreadMessageEntry entries[] = {
        platform::ON_THREAD_MESSAGE(message, &RecordCountingThread::OnRecord),
        platform::ON_THREAD_MESSAGE(ZAV_MSG_QUIT_THREAD, &RecordCountingThread::OnQuit),
    };
    static const platform::ThreadMessageMap map{platform::CWinThread::GetMessageMap(), entries};
    return &map;
  }

 private:
  void OnRecord(platform::WPARAM wParam, platform::LPARAM) {
    Record copy;
    if (ZAV_InterlockedObject<Record>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
      std::lock_guard lock(mutex_);
      ++records_;
    }
  }
  void OnQuit(platform::WPARAM, platform::LPARAM) { platform::PostQuitMessage(0); }

  mutable std::mutex mutex_;
  int records_ = 0;
};

}  // namespace test_support
