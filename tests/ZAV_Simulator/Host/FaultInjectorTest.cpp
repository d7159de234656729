/*
 * Checks each fault kind against what the autopilot's platform calls would find, looking at a
 * simulator host before, during and after the fault. Look gathers the window's existence and
 * owner, its client rect on the virtual desktop, the HUD-green pixels the screen shows there,
 * whether automation objects answer, whether process times move, and whether a held throttle key
 * took effect. Each case gets its own simulated clock, COM initialisation and host, and the host
 * is destroyed inside its block before CoUninitialize. A Look takes 110 ms: looks start at 0, 1
 * and 2 s, so faults at 0.5 s and 1.5 s fall between them.
 */
#include "ZAV_Simulator/Host/FaultInjector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ZAV_Platform/Core/Automation.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"
#include "ZAV_Platform/Core/ProcessTimes.h"
#include "ZAV_Platform/Core/SimulatedClock.h"
#include "ZAV_Platform/Core/Window.h"
#include "ZAV_Platform/Graphics/VirtualDesktop.h"
#include "ZAV_Simulator/Host/SimulatorHost.h"
#include "ZAV_Simulator/Render/HudRenderer.h"

namespace simulator {
namespace {

// The client rect the host gives its render window, 1024 x 768 at (200, 120); an ended fault must
// bring the window back to exactly this rect.
constexpr platform::RECT kPlace{200, 120, 1224, 888};

// The render window as the autopilot's platform calls find it.
struct Seen {
  bool isWindow = false;
  bool belongsToAProcess = false;
  platform::RECT client;
  int greenPixels = 0;  // pure green where the client area is on the screen
  platform::COLORREF centre = platform::CLR_INVALID;
  bool automationAnswers = false;  // the application object made at the start
  bool automationCreates = false;  // a new one
  bool processTimesMove = false;   // over 100 ms
  bool throttleTaken = false;      // Page Up held 100 ms
};

// Reads everything in a fixed order and ends with a 100 ms key hold and a 10 ms wait, so each call
// advances the clock by 110 ms.
Seen Look(SimulatorHost& host, platform::IApplicationGE* first) {
  Seen seen;
  const platform::HWND window = host.RenderWindow();
  seen.isWindow = platform::IsWindow(window);
  platform::DWORD process = 0;
  platform::GetWindowThreadProcessId(window, &process);
  // process starts at 0 and only a filled-in id counts, so a closed window reads as having no
  // process.
  seen.belongsToAProcess = process != 0;
  platform::Desktop().GetClientRectOnScreen(window, &seen.client);
  platform::Bitmap screen(seen.client.Width(), seen.client.Height());
  // Reads the desktop, not the window, over the client's place on screen; a window covering it
  // therefore shows its own pixels, and a minimised window gives a 0 x 0 read.
  platform::Desktop().ReadRect(platform::VirtualDesktop::kDesktopWindow, seen.client.left, seen.client.top,
                               seen.client.Width(), seen.client.Height(), screen, 0, 0);
  seen.greenPixels = static_cast<int>(std::count(screen.Pixels().begin(), screen.Pixels().end(), HudRenderer::kGreen));
  seen.centre = platform::Desktop().GetScreenPixel((seen.client.left + seen.client.right) / 2,
                                                   (seen.client.top + seen.client.bottom) / 2);
  platform::ComPtr<platform::ICameraInfoGE> camera;
  // first was created before any fault, so this shows whether an existing object keeps answering.
  seen.automationAnswers = first->GetCamera(0, camera.put()) == platform::S_OK;
  platform::ComPtr<platform::IApplicationGE> created;
  platform::CoCreateInstance(platform::CLSID_ApplicationGE, nullptr, platform::CLSCTX_LOCAL_SERVER,
                             platform::IID_IApplicationGE, reinterpret_cast<void**>(created.put()));
  // created stays null when creation fails, and the && then skips the call.
  seen.automationCreates = created && created->GetCamera(0, camera.put()) == platform::S_OK;

  const platform::HPROCESS handle = platform::OpenProcess(platform::PROCESS_QUERY_INFORMATION, 0, host.ProcessId());
  platform::FILETIME kernel[2];
  platform::FILETIME user[2];
  // Only kernel and user times are compared, so creation and exit are passed as null.
  platform::GetProcessTimes(handle, nullptr, nullptr, &kernel[0], &user[0]);
  const double throttle = host.Observe().throttle;
  platform::PostMessage(window, platform::WM_KEYDOWN, platform::VK_PRIOR, 0);
  platform::Sleep(100);
  platform::PostMessage(window, platform::WM_KEYUP, platform::VK_PRIOR, 0);
  platform::Sleep(10);
  platform::GetProcessTimes(handle, nullptr, nullptr, &kernel[1], &user[1]);
  platform::CloseHandle(handle);
  // 100 ms is 1,000,000 units of 100 ns, far below 2^32, so any change in a time also changes its
  // low word.
  seen.processTimesMove =
      kernel[0].dwLowDateTime != kernel[1].dwLowDateTime || user[0].dwLowDateTime != user[1].dwLowDateTime;
  // The throttle must rise strictly, so a dropped key or a missing window leaves this false.
  seen.throttleTaken = host.Observe().throttle > throttle;
  return seen;
}

TEST(FaultInjectorConcurrency, EachFaultIsWhatTheAutopilotFindsAndItsEndUndoesIt) {
  struct Case {
    FaultKind fault;
    std::function<void(const Seen& normal, const Seen& faulty, const Seen& ended)> check;
  };
  const Case cases[] = {
      {FaultKind::WindowClosed,
       [](const Seen&, const Seen& faulty, const Seen&) {
         EXPECT_FALSE(faulty.isWindow);
         EXPECT_FALSE(faulty.belongsToAProcess);
         EXPECT_FALSE(faulty.throttleTaken);
         EXPECT_TRUE(faulty.automationAnswers) << "the server lives on";
       }},
      {FaultKind::WindowMoved,
       [](const Seen&, const Seen& faulty, const Seen& ended) {
         // The same 1024 x 768 size, moved by (120, 80).
         EXPECT_EQ(faulty.client, (platform::RECT{320, 200, 1344, 968}));
         EXPECT_GT(faulty.greenPixels, 0) << "the HUD at the new place";
         EXPECT_EQ(ended.client, kPlace);
       }},
      {FaultKind::WindowResized,
       [](const Seen&, const Seen& faulty, const Seen& ended) {
         EXPECT_EQ(faulty.client, (platform::RECT{200, 120, 1019, 779}));  // 819 x 659: never below the HUD's smallest
         EXPECT_GT(faulty.greenPixels, 0) << "the HUD drawn at the new size";
         EXPECT_EQ(ended.client, kPlace);
       }},
      {FaultKind::WindowCovered,
       [](const Seen&, const Seen& faulty, const Seen& ended) {
         EXPECT_EQ(faulty.client, kPlace) << "the window itself stays";
         EXPECT_EQ(faulty.greenPixels, 0);
         // The covering window's colour fills the client's centre.
         EXPECT_EQ(faulty.centre, FaultInjector::kCoverColour);
         EXPECT_GT(ended.greenPixels, 0);
       }},
      {FaultKind::WindowMinimised,
       [](const Seen&, const Seen& faulty, const Seen& ended) {
         EXPECT_TRUE(faulty.isWindow);
         EXPECT_EQ(faulty.client.Width(), 0);
         EXPECT_EQ(faulty.client.Height(), 0);
         EXPECT_LT(faulty.client.left, 0);
         EXPECT_EQ(ended.client, kPlace);
         EXPECT_GT(ended.greenPixels, 0);
       }},
      {FaultKind::HudOff,
       [](const Seen& normal, const Seen& faulty, const Seen& ended) {
         EXPECT_GT(normal.greenPixels, 0);
         EXPECT_EQ(faulty.greenPixels, 0);
         EXPECT_NE(faulty.centre, platform::CLR_INVALID) << "the scene is still there";
         EXPECT_GT(ended.greenPixels, 0);
       }},
      {FaultKind::AutomationGone,
       [](const Seen& normal, const Seen& faulty, const Seen& ended) {
         EXPECT_TRUE(normal.automationAnswers);
         EXPECT_FALSE(faulty.automationAnswers);
         EXPECT_FALSE(faulty.automationCreates);
         EXPECT_FALSE(ended.automationAnswers) << "an object of the dead server stays dead";
         EXPECT_TRUE(ended.automationCreates);
       }},
      {FaultKind::TimesFrozen,
       [](const Seen& normal, const Seen& faulty, const Seen& ended) {
         EXPECT_TRUE(normal.processTimesMove);
         EXPECT_FALSE(faulty.processTimesMove);
         EXPECT_TRUE(faulty.throttleTaken) << "only the times stop";
         EXPECT_TRUE(ended.processTimesMove);
       }},
      {FaultKind::InputDropped,
       [](const Seen& normal, const Seen& faulty, const Seen& ended) {
         EXPECT_TRUE(normal.throttleTaken);
         EXPECT_FALSE(faulty.throttleTaken);
         EXPECT_TRUE(ended.throttleTaken);
       }},
  };
  for (const Case& c : cases) {
    // NameOf supplies the trace name and the optional fault that ends this one.
    const FaultName& name = NameOf(c.fault);
    SCOPED_TRACE(std::string(name.name));
    platform::SimulatedClock clock;
    platform::ScopedClock scope(clock);
    platform::CoInitialize(nullptr);
    {
      SimulatorHostOptions options;
      options.inFlight = InFlightStart{};
      options.inFlight->airspeedKt = 100.0;  // room for more throttle
      SimulatorHost host(options);
      platform::ComPtr<platform::IApplicationGE> first;
      platform::CoCreateInstance(platform::CLSID_ApplicationGE, nullptr, platform::CLSCTX_LOCAL_SERVER,
                                 platform::IID_IApplicationGE, reinterpret_cast<void**>(first.put()));
      ASSERT_TRUE(first);
      // Between the looks, which take 110 ms each, a second apart.
      std::vector<Fault> faults = {{c.fault, 0.5}};
      // Faults with no ending have only the one entry, and their third look is not checked for
      // recovery.
      if (name.ending) faults.push_back({*name.ending, 1.5});
      FaultInjector injector(host, faults);
      const Seen normal = Look(host, first.get());
      platform::Sleep(1000 - 110);
      const Seen faulty = Look(host, first.get());
      platform::Sleep(1000 - 110);
      const Seen ended = Look(host, first.get());
      c.check(normal, faulty, ended);
      // The injector recorded one entry per scheduled fault, the last one at its scheduled time.
      ASSERT_EQ(injector.Injected().size(), faults.size());
      EXPECT_DOUBLE_EQ(injector.Injected().back().atS, faults.back().atS);
    }
    platform::CoUninitialize();
  }
}

}  // namespace
}  // namespace simulator
