/*
 * Sorts the schedule by time and hands it, with the host and the render window, to a State that
 * the owner and one platform thread share. The thread waits on the stop event until each fault
 * falls due, applies it, and appends it with its actual time under the mutex that Injected reads.
 * After the last fault it waits for stop, then takes the covering window away. The destructor sets
 * stop and joins the thread, so this cleanup is done before the injector is gone.
 */
#include "ZAV_Simulator/Host/FaultInjector.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "ZAV_Platform/Core/CEvent.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_Simulator/Render/HudLayout.h"

namespace simulator {

// Shared by the injecting thread and the owner, which may go first.
struct FaultInjector::State {
  State(SimulatorHost& simulator, std::vector<Fault> schedule)
      : host(simulator), faults(std::move(schedule)), window(simulator.RenderWindow()) {}

  void Run(double start);
  void Apply(FaultKind kind);
  void MoveTo(const platform::RECT& rect) {
    platform::Desktop().MoveWindow(window, rect.left, rect.top, rect.Width(), rect.Height());
  }

  SimulatorHost& host;
  const std::vector<Fault> faults;
  const platform::HWND window;
  // Set only by the destructor. Run waits on it between faults and again after the last one.
  platform::CEvent stop{false, true};
  // Where the render window stood before it was moved or resized.
  std::optional<platform::RECT> beforeMove;
  // Once set, these keep the first rectangle until the matching fault ends them. A second move or
  // resize before that does not overwrite them.
  std::optional<platform::RECT> beforeResize;
  // Zero until the first WindowCovered creates the window. Uncovering only takes it off the
  // desktop, so a later cover reuses it, and the end of Run destroys it.
  platform::HWND cover = 0;

  mutable std::mutex mutex;
  std::vector<Fault> injected;
};

void FaultInjector::State::Run(double start) {
  for (const Fault& fault : faults) {
    // The wait is measured from the start, not from the previous fault, so time spent in Apply
    // does not push later faults back. Example: start 100 s, atS 5, now 103.2 s gives 1.8 s, or
    // 1800 ms. A fault already overdue waits 0 ms.
    const double waitS = std::max(0.0, start + fault.atS - platform::Now());
    // Rounding up never fires a fault early: 1.0004 s waits 1001 ms.
    const auto waitMs = static_cast<platform::DWORD>(std::ceil(waitS * 1000.0));
    if (stop.Wait(waitMs) == platform::WAIT_OBJECT_0) {
      break;
    }
    Apply(fault.kind);
    // Only the append is locked. Apply runs outside the lock, so Injected is not held up by window
    // operations. The time is read after Apply, so it is when the fault took effect.
    std::lock_guard lock(mutex);
    injected.push_back({fault.kind, platform::Now() - start});
  }
  // Waiting here keeps the covering window on the desktop until the owner destroys the injector.
  stop.Wait(platform::INFINITE);
  if (cover != 0) {
    platform::Desktop().RemoveWindow(cover);
    platform::DestroyWindow(cover);
  }
}

void FaultInjector::State::Apply(FaultKind kind) {
  platform::VirtualDesktop& desktop = platform::Desktop();
  platform::RECT rect;
  // Fills rect for the cases below. A window fault on a closed window returns here without effect,
  // yet Run still records it.
  if (IsWindowFault(kind) && (!platform::IsWindow(window) || !desktop.GetWindowRect(window, &rect))) {
    return;  // the window is closed
  }
  switch (kind) {
    case FaultKind::WindowClosed:
      host.CloseRenderWindow();
      break;
    case FaultKind::WindowMoved:
      // If the window is moved twice, moved-back returns it to where it stood before the first
      // move.
      beforeMove = beforeMove ? beforeMove : rect;
      MoveTo(
          {rect.left + kMovedRightPx, rect.top + kMovedDownPx, rect.right + kMovedRightPx, rect.bottom + kMovedDownPx});
      break;
    case FaultKind::WindowMovedBack:
      if (beforeMove) {
        // Only the place is restored; the current size is kept, so a resize made in between
        // survives.
        MoveTo({beforeMove->left, beforeMove->top, beforeMove->left + rect.Width(), beforeMove->top + rect.Height()});
        beforeMove.reset();
      }
      break;
    case FaultKind::WindowResized: {
      beforeResize = beforeResize ? beforeResize : rect;
      // Example: 1000 by 600 becomes 800 by 480, with each side floored at the HUD's smallest.
      const int width = std::max(rect.Width() * 4 / 5, HudLayout::kMinimumSide);
      const int height = std::max(rect.Height() * 4 / 5, HudLayout::kMinimumSide);
      MoveTo({rect.left, rect.top, rect.left + width, rect.top + height});
      break;
    }
    case FaultKind::WindowResizedBack:
      if (beforeResize) {
        // Restores only the size, keeping the current top-left corner.
        MoveTo({rect.left, rect.top, rect.left + beforeResize->Width(), rect.top + beforeResize->Height()});
        beforeResize.reset();
      }
      break;
    case FaultKind::WindowCovered:
      if (cover == 0) {
        cover = platform::CreateWindow(nullptr, "Covering window", platform::WS_VISIBLE);
      }
      // Its client area over the whole of the render window's.
      desktop.GetClientRectOnScreen(window, &rect);
      desktop.PlaceWindowWithClient(cover, rect.left, rect.top, rect.Width(), rect.Height());
      desktop.SetPainter(cover, [](platform::Bitmap& client) { client.Fill(kCoverColour); });
      break;
    case FaultKind::WindowUncovered:
      desktop.RemoveWindow(cover);
      break;
    case FaultKind::WindowMinimised:
      desktop.Minimise(window);
      break;
    case FaultKind::WindowRestored:
      desktop.Restore(window);
      break;
    case FaultKind::HudOff:
    case FaultKind::HudOn:
      host.ShowHud(kind == FaultKind::HudOn);
      break;
    case FaultKind::AutomationGone:
    case FaultKind::AutomationBack:
      host.RunAutomation(kind == FaultKind::AutomationBack);
      break;
    case FaultKind::TimesFrozen:
    case FaultKind::TimesRunning:
      host.FreezeProcessTimes(kind == FaultKind::TimesFrozen);
      break;
    case FaultKind::InputDropped:
    case FaultKind::InputTaken:
      host.DropInput(kind == FaultKind::InputDropped);
      break;
  }
}

FaultInjector::FaultInjector(SimulatorHost& host, std::vector<Fault> faults) {
  // Stable, so faults at the same second keep their given order.
  std::stable_sort(faults.begin(), faults.end(), [](const Fault& a, const Fault& b) { return a.atS < b.atS; });
  state_ = std::make_shared<State>(host, std::move(faults));
  const double start = platform::Now();
  // The thread holds its own reference, so State outlives whichever of the two ends first.
  auto state = state_;
  thread_ = platform::StartThread([state, start] { state->Run(start); });
}

FaultInjector::~FaultInjector() {
  // Sets stop before waiting, or the thread would wait on it forever.
  state_->stop.SetEvent();
  platform::WaitForThreads({thread_}, platform::INFINITE);
}

std::vector<Fault> FaultInjector::Injected() const {
  std::lock_guard lock(state_->mutex);
  return state_->injected;
}

}  // namespace simulator
