#pragma once
// A platform window on the test's thread that the controls report to, and
// what was posted to it so far.

#include <ostream>
#include <vector>

#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Core/Window.h"

namespace test_support {

struct Report {
  platform::UINT message;
  platform::WPARAM wParam;
  platform::LPARAM lParam;
  friend bool operator==(const Report&, const Report&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Report& r) {
    return out << "{WM_APP+" << (r.message - platform::WM_APP) << ", " << r.wParam << ", " << r.lParam << "}";
  }
};

class PostedMessages {
 public:
  PostedMessages() : window_(platform::CreateWindow({})) {}
  ~PostedMessages() { platform::DestroyWindow(window_); }
  PostedMessages(const PostedMessages&) = delete;
  PostedMessages& operator=(const PostedMessages&) = delete;

  platform::HWND Window() const { return window_; }

  // Everything posted since the last call, oldest first.
  std::vector<Report> Take() {
    std::vector<Report> reports;
    platform::MSG msg;
    while (platform::PeekMessage(&msg, window_, 0, 0, platform::PM_REMOVE)) {
      reports.push_back({msg.message, msg.wParam, msg.lParam});
    }
    return reports;
  }

 private:
  platform::HWND window_;
};

}  // namespace test_support
