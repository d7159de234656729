/*
 * Lets a test supply handlers for each thread message and an optional start action, which
 * InitInstance runs before the message loop. PreTranslateMessage consumes kQuit and any thread
 * message that has a handler. It passes window messages and unknown messages on. handlers_ is read
 * on the started thread, and the tests fill it before CreateThread.
 */
#pragma once
// A thread for the platform tests: runs the handler a test gives it for each
// thread message, and ends on WM_APP+21.

#include <functional>
#include <map>
#include <utility>

#include "ZAV_Platform/Core/CWinThread.h"
#include "ZAV_Platform/Core/MessageQueue.h"

namespace platform_test {

inline constexpr platform::UINT kQuit = platform::WM_APP + 21;

class CoreTestThread : public platform::CWinThread {
 public:
  using Handler = std::function<void(platform::WPARAM, platform::LPARAM)>;

  void On(platform::UINT message, Handler handler) { handlers_[message] = std::move(handler); }
  void OnStart(std::function<void()> start) { start_ = std::move(start); }

  bool InitInstance() override {
    if (start_) {
      start_();
    }
    return true;
  }

  bool PreTranslateMessage(platform::MSG& msg) override {
    if (msg.hwnd != 0) {
      return false;
    }
    if (msg.message == kQuit) {
      // Uses the same code, 7, that ExitInstance returns.
      platform::PostQuitMessage(7);
      return true;
    }
    const auto handler = handlers_.find(msg.message);
    if (handler == handlers_.end()) {
      return false;
    }
    handler->second(msg.wParam, msg.lParam);
    return true;
  }

  int ExitInstance() override { return 7; }

 private:
  std::map<platform::UINT, Handler> handlers_;
  std::function<void()> start_;
};

}  // namespace platform_test
