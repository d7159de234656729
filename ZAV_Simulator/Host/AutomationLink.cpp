/*
 * Holds the aircraft observer, render window and world behind one mutex. A null observer marks the
 * link as cut, and both queries check for it.
 */
#include "ZAV_Simulator/Host/AutomationLink.h"

#include <utility>

namespace simulator {

AutomationLink::AutomationLink(std::shared_ptr<const World> world, platform::HWND renderWindow, Observer observe)
    : world_(std::move(world)), renderWindow_(renderWindow), observe_(std::move(observe)) {}

std::optional<AutomationLink::Sample> AutomationLink::Observe() {
  std::lock_guard lock(mutex_);
  if (!observe_) {
    return std::nullopt;
  }
  return Sample{observe_(), renderWindow_, world_};
}

std::optional<platform::HWND> AutomationLink::RenderWindow() {
  std::lock_guard lock(mutex_);
  if (!observe_) {
    return std::nullopt;
  }
  return renderWindow_;
}

void AutomationLink::Disconnect() {
  std::lock_guard lock(mutex_);
  // Because it takes the lock first, Disconnect waits for any observer call already running before
  // it returns.
  observe_ = nullptr;
}

}  // namespace simulator
