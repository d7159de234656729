/*
 * Builds the simulation at its start, then a message thread that owns the render window. The
 * window procedure turns posted clicks and keys into control inputs, and its timer marks the
 * picture for repainting. A shared Core holds the simulation behind one mutex. The window
 * procedure, the painter, the process-times reader and the automation link each hold the Core by
 * shared_ptr and advance the model to the platform clock before reading or feeding it. The
 * destructor takes things down in reverse: automation first, under its own mutex, then the
 * process, the window and the thread.
 */
#include "ZAV_Simulator/Host/SimulatorHost.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/ProcessTimes.h"
#include "ZAV_Platform/Core/Thread.h"
#include "ZAV_Platform/Core/Timer.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Host/HudPicture.h"
#include "ZAV_Simulator/Host/RenderWindowInput.h"
#include "ZAV_Simulator/Host/RenderWindowPainter.h"
#include "ZAV_Simulator/Host/SimulatorAutomation.h"
#include "ZAV_Simulator/Model/Simulation.h"
#include "ZAV_Simulator/Render/HudLayout.h"

namespace simulator {

namespace {
// Posted to the thread rather than to a window, so the loop can end even after the render window
// is gone.
constexpr platform::UINT kCloseMessage = platform::WM_APP + 1;
constexpr platform::UINT_PTR kRefreshTimer = 1;

// Chooses the start: in flight where options.inFlight says, or else at the threshold of the named
// runway, stamped with the platform clock now. An unknown runway name throws std::invalid_argument
// before any thread or window exists.
Simulation Start(const SimulatorHostOptions& options, const std::shared_ptr<const World>& world) {
  const double now = platform::Now();
  if (options.inFlight) {
    const InFlightStart& f = *options.inFlight;
    return Simulation::InFlight(options.aircraft, world, f.latitude, f.longitude, f.altitudeFt, f.headingDeg,
                                f.airspeedKt, now);
  }
  const Runway* runway = world->terrain.FindRunway(options.runway);
  if (runway == nullptr) {
    throw std::invalid_argument("no runway named \"" + options.runway + "\"");
  }
  return Simulation::OnRunway(options.aircraft, world, *runway, now);
}
}  // namespace

// What the window's thread, the painter, the automation server and the
// process-times reader share; each holds it alive while it may be called.
struct SimulatorHost::Core {
  explicit Core(Simulation start) : simulation(std::move(start)) {}

  // Every accessor first advances the model to now under the mutex, so each reader sees the
  // aircraft as of the moment it asks.
  TruthSnapshot Observe() {
    std::lock_guard lock(mutex);
    simulation.AdvanceTo(platform::Now());
    return simulation.Snapshot();
  }
  std::uint64_t Steps() {
    std::lock_guard lock(mutex);
    simulation.AdvanceTo(platform::Now());
    return simulation.Steps();
  }
  // The steps the process's times stand for: frozen, those of the moment they stopped.
  std::uint64_t TimedSteps() {
    std::lock_guard lock(mutex);
    simulation.AdvanceTo(platform::Now());
    return frozenSteps ? *frozenSteps : simulation.Steps();
  }
  void FreezeTimes(bool frozen) {
    std::lock_guard lock(mutex);
    simulation.AdvanceTo(platform::Now());
    // Freezing while already frozen keeps the first frozen count. Thawing lets the counters jump
    // to the live count at once: frozen at 1000 steps and thawed at 1400, the next read gives
    // 1400.
    frozenSteps = frozen ? std::optional<std::uint64_t>(frozenSteps ? *frozenSteps : simulation.Steps()) : std::nullopt;
  }
  void Take(ControlInput input) {
    std::lock_guard lock(mutex);
    // Advanced to the input's own time stamp, so the input takes effect from the moment it was
    // translated.
    simulation.AdvanceTo(input.time);
    // With the trimmed stick, the posted stickY is an offset from the stick that holds level
    // flight right now. An offset of 0 asks for level flight, and the model receives the sum.
    if (trimmedStick && input.kind == ControlInput::Kind::Stick) {
      input.stickY += simulation.LevelFlightStickY();
    }
    simulation.Post(input);
  }

  std::mutex mutex;
  Simulation simulation;
  bool trimmedStick = true;
  std::optional<std::uint64_t> frozenSteps;
  std::atomic<bool> hudShown{true};
  std::atomic<bool> inputDropped{false};
};

SimulatorHost::SimulatorHost(SimulatorHostOptions options)
    : world_(options.world ? options.world : std::make_shared<const World>()) {
  // Checked first, so a window that is too small throws with no thread or window to clean up.
  if (std::min(options.width, options.height) < HudLayout::kMinimumSide) {
    throw std::invalid_argument("the render window's smaller side must be at least " +
                                std::to_string(HudLayout::kMinimumSide) + " pixels");
  }
  core_ = std::make_shared<Core>(Start(options, world_));
  core_->trimmedStick = options.trimmedStick;

  thread_ = platform::StartThread([] {
    platform::MSG msg;
    while (platform::GetMessage(&msg, 0, 0, 0)) {
      // Posted to the thread: the render window may already be closed.
      if (msg.hwnd == 0 && msg.message == kCloseMessage) {
        break;
      }
      platform::DispatchMessage(&msg);
    }
  });
  auto core = core_;
  window_ = platform::CreateWindow(
      [core](platform::HWND window, platform::UINT message, platform::WPARAM wParam,
             platform::LPARAM lParam) -> platform::LRESULT {
        if (message == platform::WM_TIMER) {
          platform::Desktop().Invalidate(window);
          return 0;
        }
        platform::RECT client;
        // Nothing reaches the model while input is dropped or while the window's screen rectangle
        // cannot be read. Otherwise the message, the time now and the client's width and height go
        // to the translator, and only a message it turns into an input is taken.
        if (core->inputDropped || !platform::Desktop().GetClientRectOnScreen(window, &client)) {
          return 0;
        }
        if (const auto input = TranslateRenderWindowMessage(message, wParam, lParam, platform::Now(), client.Width(),
                                                            client.Height())) {
          core->Take(*input);
        }
        return 0;
      },
      "Ornavel Simulator", platform::WS_VISIBLE, 0, thread_);

  // A render window has no frame of its own: its window and client rectangles are one.
  const platform::RECT rect{options.left, options.top, options.left + options.width, options.top + options.height};
  platform::Desktop().PlaceWindow(window_, rect, rect);
  std::shared_ptr<const World> world = world_;
  // Each picture comes from a fresh Observe of the Core and the world's terrain. Capturing world
  // keeps the terrain alive for the painter, and the last callback says whether the HUD is drawn.
  auto painter =
      std::make_shared<RenderWindowPainter>([core, world] { return HudPicture(core->Observe(), world->terrain); },
                                            options.wholePictures, [core] { return core->hudShown.load(); });
  platform::VirtualDesktop::PictureTaker taker;
  // Only without whole pictures does the desktop also get the painter's Take, called with whether
  // a new picture is due.
  if (!options.wholePictures) {
    taker = [painter](bool newPicture) { return painter->Take(newPicture); };
  }
  platform::Desktop().SetAreaPainter(
      window_,
      [painter](platform::Bitmap& client, const platform::RECT& area, bool newPicture) {
        painter->Paint(client, area, newPicture);
      },
      std::move(taker));
  // Each tick only invalidates the window (see the WM_TIMER branch), so painting waits until the
  // screen is next read.
  platform::SetTimer(window_, kRefreshTimer, options.refreshMilliseconds, nullptr);

  process_ = platform::RegisterProcess([core] {
    // The times follow the steps: 1000 steps give 25000 kernel and 75000 user units of 100 ns,
    // that is 2.5 ms and 7.5 ms.
    const std::uint64_t steps = core->TimedSteps();
    return platform::ProcessTimeCounters{steps * kKernelTimePerStep, steps * kUserTimePerStep};
  });
  platform::AttachWindowToProcess(window_, process_);

  offersAutomation_ = options.registerAutomation;
  link_ = std::make_shared<AutomationLink>(world_, window_, [core] { return core->Observe(); });
  if (offersAutomation_) {
    RegisterSimulatorAutomation(link_);
    registeredAutomation_ = true;
  }
}

SimulatorHost::~SimulatorHost() {
  {
    // Held so that RunAutomation on another thread cannot register a fresh link while the host
    // tears down.
    std::lock_guard lock(automationMutex_);
    if (registeredAutomation_) {
      platform::RevokeAutomationServer();
    }
    link_->Disconnect();
  }
  platform::UnregisterProcess(process_);
  platform::Desktop().RemoveWindow(window_);
  platform::PostThreadMessage(thread_, kCloseMessage, 0, 0);
  platform::WaitForThreads({thread_}, 5000);
}

TruthSnapshot SimulatorHost::Observe() { return core_->Observe(); }

void SimulatorHost::CloseRenderWindow() {
  platform::Desktop().RemoveWindow(window_);
  // As on Windows, a window gone belongs to no process any more.
  platform::DetachWindowFromProcess(window_);
  platform::DestroyWindow(window_);
}

void SimulatorHost::ShowHud(bool shown) {
  core_->hudShown = shown;
  platform::Desktop().Invalidate(window_);
}

void SimulatorHost::RunAutomation(bool running) {
  std::lock_guard lock(automationMutex_);
  if (!offersAutomation_ || running == registeredAutomation_) {
    return;
  }
  if (running) {
    auto core = core_;
    // Each restart makes a new link, so objects handed out by the old, disconnected one stay dead
    // while new objects answer.
    link_ = std::make_shared<AutomationLink>(world_, window_, [core] { return core->Observe(); });
    RegisterSimulatorAutomation(link_);
  } else {
    // Revoked before disconnecting, so no new object is handed out on the link being cut.
    platform::RevokeAutomationServer();
    link_->Disconnect();
  }
  registeredAutomation_ = running;
}

void SimulatorHost::FreezeProcessTimes(bool frozen) { core_->FreezeTimes(frozen); }

void SimulatorHost::DropInput(bool dropped) { core_->inputDropped = dropped; }

}  // namespace simulator
