#pragma once
// Runs every message waiting for the calling thread, and returns once there is none.

#include "ZAV_Platform/Core/MessageQueue.h"

namespace test_support {

inline void DispatchWaiting() {
  platform::MSG msg;
  while (platform::PeekMessage(&msg, 0, 0, 0, platform::PM_REMOVE)) {
    platform::DispatchMessage(&msg);
  }
}

}  // namespace test_support
