#pragma once
// Stand-ins for the flying thread's listeners that keep what they are sent:
// a main window, a throttle thread, and what a render window is posted.

#include <mutex>
#include <ostream>
#include <vector>

#include "ZAVLIB/ZAV_InterlockedLong.h"
#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/CWnd.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Types.h"

namespace flying_test {

using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;

// One of the small reports the flying thread posts to the main window.
struct Report {
  UINT message;
  int value;
};

class MainWindow : public platform::CWnd {
 public:
  std::vector<ZAV_FlightStatus> statuses;
  // Each command record as the main window copies it out.
  std::vector<ZAV_AutopilotCommand> commands;
  std::vector<Report> reports;

  // The values of one kind of report, in the order posted.
  std::vector<int> Values(UINT message) const {
    std::vector<int> values;
    for (const Report& r : reports) {
      if (r.message == message) values.push_back(r.value);
    }
    return values;
  }

 protected:
  platform::LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM /*lParam*/) override {
    switch (message) {
      case ZAV_MSG_FLIGHTSTATUS: {
        ZAV_FlightStatus copy;
        if (ZAV_InterlockedObject<ZAV_FlightStatus>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
          statuses.push_back(copy);
        }
        break;
      }
      case ZAV_MSG_COMMANDS: {
        ZAV_AutopilotCommand copy;
        if (ZAV_InterlockedObject<ZAV_AutopilotCommand>::ZAV_FromWParam(wParam)->ZAV_Read(copy)) {
          commands.push_back(copy);
        }
        break;
      }
      case ZAV_MSG_MARKER_ZONE:
      case ZAV_MSG_OPTIONS_CHANGED:
      case ZAV_MSG_FLIGHTPLAN_DONE:
      case ZAV_MSG_CURRENT_WAYPOINT:
      case ZAV_MSG_FLIGHTPLAN_ETA:
        reports.push_back({message, static_cast<int>(static_cast<LPARAM>(wParam))});
        break;
      default:
        break;
    }
    return 0;
  }
};

// Keeps the presses it is ordered and frees the counter only when told.
class ThrottleThread : public platform::CWinThread {
 public:
  std::vector<long> Presses() const {
    std::lock_guard lock(mutex_);
    return presses_;
  }
  void Free() {
    std::lock_guard lock(mutex_);
    if (counter_ != nullptr) {
      counter_->ZAV_Add(-1);
    }
  }

 protected:
  const platform::ThreadMessageMap* GetMessageMap() const override {
    static const platform::ThreadMessageEntry entries[] = {
        platform::ON_THREAD_MESSAGE(ZAV_MSG_THROTTLE_PRESS, &ThrottleThread::OnPress),
        platform::ON_THREAD_MESSAGE(ZAV_MSG_THROTTLE_BUSY_COUNTER, &ThrottleThread::OnCounter),
        platform::ON_THREAD_MESSAGE(ZAV_MSG_QUIT_THREAD, &ThrottleThread::OnQuit),
    };
    static const platform::ThreadMessageMap map{platform::CWinThread::GetMessageMap(), entries};
    return &map;
  }

 private:
  void OnPress(WPARAM wParam, LPARAM) {
    std::lock_guard lock(mutex_);
    presses_.push_back(static_cast<long>(static_cast<LPARAM>(wParam)));
  }
  void OnCounter(WPARAM wParam, LPARAM) {
    std::lock_guard lock(mutex_);
    counter_ = reinterpret_cast<ZAV_InterlockedLong*>(wParam);
  }
  void OnQuit(WPARAM, LPARAM) { platform::PostQuitMessage(0); }

  mutable std::mutex mutex_;
  std::vector<long> presses_;
  ZAV_InterlockedLong* counter_ = nullptr;
};

struct PostedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;

  friend bool operator==(const PostedMessage&, const PostedMessage&) = default;
};
inline void PrintTo(const PostedMessage& m, std::ostream* os) {
  *os << "{" << m.message << ", " << m.wParam << ", " << m.lParam << "}";
}

}  // namespace flying_test
