#include "ZAV_AutoPilot/Flying/ZAV_FlightOrderSender.h"

#include <utility>

#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/Window.h"

using platform::HWND;
using platform::LPARAM;
using platform::UINT;
using platform::WPARAM;

namespace {

// The second of two key messages says the key was down before.
constexpr LPARAM kKeyWasDown = 0x40000000;
// Google Earth's gear key.
constexpr WPARAM kGearKey = 0x47;  // "G"

void ZAV_PostKey(HWND renderWindow, UINT message, WPARAM key, LPARAM lParam) {
  platform::PostMessage(renderWindow, message, key, lParam);
}

}  // namespace

void ZAV_FlightOrderSender::ZAV_SetListeners(platform::CWnd* pMainWindow, platform::CWinThread* pThrottleThread,
                                             platform::CWinThread* pHUDThread, std::function<void()> wakeUpCOMAPI) {
  ZAV_pCWnd_MainWindow = pMainWindow;
  ZAV_pCWinThread_Throttle = pThrottleThread;
  ZAV_pCWinThread_HUD = pHUDThread;
  ZAV_WakeUpCOMAPIFunction = std::move(wakeUpCOMAPI);
}

void ZAV_FlightOrderSender::ZAV_Send(const ZAV_FlightOrders& orders) {
  const HWND renderWindow = orders.ZAV_RenderWindow;
  for (const ZAV_FlightOrders::ZAV_SequenceOrder& order : orders.ZAV_SequenceOrders) {
    ZAV_SendSequenceOrder(renderWindow, order);
  }
  if (orders.ZAV_Click) {
    ZAV_SendClick(renderWindow, *orders.ZAV_Click);
  }
  if (orders.ZAV_ThrottlePress) {
    ZAV_SendThrottlePress(*orders.ZAV_ThrottlePress);
  }
  switch (orders.ZAV_Brakes) {
    case ZAV_FlightOrders::ZAV_BrakeKeys::ZAV_DOWN:
      ZAV_SendBrakeKeys(renderWindow, platform::WM_KEYDOWN);
      break;
    case ZAV_FlightOrders::ZAV_BrakeKeys::ZAV_UP:
      ZAV_SendBrakeKeys(renderWindow, platform::WM_KEYUP);
      break;
    case ZAV_FlightOrders::ZAV_BrakeKeys::ZAV_UNCHANGED:
      break;
  }
  if (orders.ZAV_Steering) {
    ZAV_SendSteering(renderWindow, *orders.ZAV_Steering);
  }
}

void ZAV_FlightOrderSender::ZAV_SendSequenceOrder(HWND renderWindow, const ZAV_FlightOrders::ZAV_SequenceOrder& order) {
  switch (order.ZAV_What) {
    case ZAV_FlightOrders::ZAV_SequenceOrder::ZAV_REPORT:
      if (ZAV_pCWnd_MainWindow != nullptr) {
        ZAV_pCWnd_MainWindow->PostMessage(order.ZAV_Message, static_cast<WPARAM>(static_cast<LPARAM>(order.ZAV_Value)),
                                          0);
      }
      break;
    case ZAV_FlightOrders::ZAV_SequenceOrder::ZAV_GEAR:
      ZAV_PostKey(renderWindow, platform::WM_KEYDOWN, kGearKey, 0);
      ZAV_PostKey(renderWindow, platform::WM_KEYUP, kGearKey, 0);
      break;
    case ZAV_FlightOrders::ZAV_SequenceOrder::ZAV_BRAKES_UP:
      ZAV_SendBrakeKeys(renderWindow, platform::WM_KEYUP);
      break;
    case ZAV_FlightOrders::ZAV_SequenceOrder::ZAV_WAKE_UP_COMAPI:
      if (ZAV_WakeUpCOMAPIFunction) {
        ZAV_WakeUpCOMAPIFunction();
      }
      break;
  }
}

void ZAV_FlightOrderSender::ZAV_SendClick(HWND renderWindow, const ZAV_StickClick& click) {
  const LPARAM at = platform::MAKELPARAM(click.ZAV_InWindow.x, click.ZAV_InWindow.y);
  for (UINT message :
       {platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP, platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP}) {
    platform::PostMessage(renderWindow, message, 0, at);
  }
  if (ZAV_FlashStickPositionEnabled.load() && ZAV_pCWinThread_HUD != nullptr) {
    ZAV_pCWinThread_HUD->PostThreadMessage(ZAV_MSG_SHOW_POINT, static_cast<WPARAM>(click.ZAV_OnScreen.x),
                                           static_cast<LPARAM>(click.ZAV_OnScreen.y));
  }
}

void ZAV_FlightOrderSender::ZAV_SendThrottlePress(int milliseconds) {
  if (ZAV_pCWinThread_Throttle == nullptr || ZAV_ThrottleBusyCounter.ZAV_GetTheValue() != 0) {
    return;
  }
  ZAV_ThrottleBusyCounter.ZAV_Add(1);
  ZAV_pCWinThread_Throttle->PostThreadMessage(ZAV_MSG_THROTTLE_PRESS,
                                              static_cast<WPARAM>(static_cast<LPARAM>(milliseconds)), 0);
}

void ZAV_FlightOrderSender::ZAV_SendBrakeKeys(HWND renderWindow, UINT message) {
  ZAV_PostKey(renderWindow, message, platform::VK_OEM_COMMA, 0);
  ZAV_PostKey(renderWindow, message, platform::VK_OEM_PERIOD, 0);
}

void ZAV_FlightOrderSender::ZAV_SendSteering(HWND renderWindow, const ZAV_FlightOrders::ZAV_SteeringOrder& steering) {
  if (!steering.ZAV_AgainstBrakes) {
    const WPARAM key = steering.ZAV_Right ? platform::VK_OEM_PERIOD : platform::VK_OEM_COMMA;
    ZAV_PostKey(renderWindow, platform::WM_KEYDOWN, key, 0);
    platform::Sleep(steering.ZAV_Milliseconds);
    ZAV_PostKey(renderWindow, platform::WM_KEYUP, key, kKeyWasDown);
  } else {
    // Both keys are down: steering lets one of them up for a moment.
    const WPARAM key = steering.ZAV_Right ? platform::VK_OEM_COMMA : platform::VK_OEM_PERIOD;
    ZAV_PostKey(renderWindow, platform::WM_KEYUP, key, 0);
    platform::Sleep(steering.ZAV_Milliseconds);
    ZAV_PostKey(renderWindow, platform::WM_KEYDOWN, key, kKeyWasDown);
  }
}
