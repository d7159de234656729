/*
 * Drain empties the calling thread's platform queue, dispatching each message. The Qt timer runs
 * it at a fixed interval, while RunFor alternates it with Qt's events and platform sleeps.
 */
#include "ZAV_UI/MainWindow/PlatformMessagePump.h"

#include <QCoreApplication>

#include "ZAV_Platform/Core/Clock.h"
#include "ZAV_Platform/Core/MessageQueue.h"

namespace ui {

PlatformMessagePump::PlatformMessagePump(QObject* parent) : QObject(parent) {
  connect(&timer_, &QTimer::timeout, this, &PlatformMessagePump::Drain);
}

void PlatformMessagePump::Start(int intervalMilliseconds) { timer_.start(intervalMilliseconds); }

void PlatformMessagePump::Stop() { timer_.stop(); }

void PlatformMessagePump::Drain() {
  platform::MSG msg;
  while (platform::PeekMessage(&msg, 0, 0, 0, platform::PM_REMOVE)) {
    platform::DispatchMessage(&msg);
  }
}

void PlatformMessagePump::RunFor(double seconds) {
  const double end = platform::Now() + seconds;
  // The do-while drains at least once even for zero seconds, and the drain after the loop handles
  // messages posted during the last sleep.
  do {
    Drain();
    QCoreApplication::processEvents();
    platform::Sleep(kRunStepMilliseconds);
  } while (platform::Now() < end);
  Drain();
  QCoreApplication::processEvents();
}

}  // namespace ui
