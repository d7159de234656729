#pragma once
// A view or dialog the main window posts to: keeps every message, and copies
// the records out at once, as a view does.

#include <gtest/gtest.h>

#include <vector>

#include "ZAVLIB/ZAV_InterlockedObject.h"
#include "ZAV_AutoPilot/Records/ZAV_AutopilotCommand.h"
#include "ZAV_AutoPilot/Records/ZAV_FlightStatus.h"
#include "ZAV_Platform/Core/CWnd.h"

class RecordingView : public platform::CWnd {
 public:
  struct Message {
    platform::UINT message;
    platform::WPARAM wParam;
    platform::LPARAM lParam;
  };
  std::vector<Message> messages;
  std::vector<ZAV_AutopilotCommand> commands;
  std::vector<ZAV_FlightStatus> statuses;

  int Count(platform::UINT message) const {
    int n = 0;
    for (const Message& m : messages) {
      n += m.message == message ? 1 : 0;
    }
    return n;
  }

 protected:
  platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override {
    messages.push_back({message, wParam, lParam});
    if (message == ZAV_MSG_COMMANDS) {
      ZAV_AutopilotCommand copy;
      EXPECT_TRUE(copy.ZAV_MergeFrom(*ZAV_InterlockedObject<ZAV_AutopilotCommand>::ZAV_FromWParam(wParam)));
      commands.push_back(copy);
    } else if (message == ZAV_MSG_FLIGHTSTATUS) {
      ZAV_FlightStatus copy;
      EXPECT_TRUE(ZAV_InterlockedObject<ZAV_FlightStatus>::ZAV_FromWParam(wParam)->ZAV_Read(copy));
      statuses.push_back(copy);
    }
    return 0;
  }
};
