#pragma once
// Runs, on the GUI thread, the platform messages posted to the windows made
// there (the main window's hub and the views' platform windows). On the real
// clock a Qt timer drains them every few milliseconds; a run on the simulated
// clock calls RunFor instead, which blocks in the clock's own Sleep between
// drains so that the worker threads get their turn (it never blocks in Qt's
// event loop, which the simulated clock can't see).

#include <QObject>
#include <QTimer>

namespace ui {

class PlatformMessagePump : public QObject {
  Q_OBJECT

 public:
  static constexpr int kIntervalMilliseconds = 5;
  // The simulated clock's step between drains in RunFor.
  static constexpr unsigned kRunStepMilliseconds = 10;

  explicit PlatformMessagePump(QObject* parent = nullptr);

  void Start(int intervalMilliseconds = kIntervalMilliseconds);
  void Stop();
  bool IsRunning() const { return timer_.isActive(); }

  // Dispatches every platform message waiting for the calling thread.
  static void Drain();
  // Platform messages and Qt's events, while `seconds` of clock time pass.
  static void RunFor(double seconds);

 private:
  QTimer timer_;
};

}  // namespace ui
