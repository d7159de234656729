#pragma once
// What the worker thread tests share: the main window and a listener thread
// as the workers see them, and a way to let simulated time pass while the
// test's own thread takes its window messages.

#include <vector>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Records/ZAV_APIValues.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/Types.h"
#include "tests/Support/RecordCountingThread.h"
#include "tests/Support/RunFor.h"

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
using ListenerThread = test_support::RecordCountingThread<ZAV_APIValues, ZAV_MSG_APIVALUES>;

// Clock time passes in steps of a millisecond: the workers' records are
// counted as they come.
inline void RunFor(double seconds) { test_support::RunFor(seconds, 1); }

}  // namespace workers_test
