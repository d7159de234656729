#pragma once
// The simulator's render window shown in a Qt widget: the newest client
// picture from a PictureFeed, a few dozen times a second, and the person's
// double clicks and control keys handed to ManualControls, which posts them
// to the render window as the autopilot would.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_Platform/Graphics/Bitmap.h"
#include "ZAV_UI/ManualControls.h"
#include "ZAV_UI/PictureFeed.h"

namespace ui {

class SimulatorView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDefaultRefreshMilliseconds = 40;

  // The view is the render window's client size; the window must outlive it.
  explicit SimulatorView(platform::HWND renderWindow, int refreshMilliseconds = kDefaultRefreshMilliseconds,
                         QWidget* parent = nullptr);

  // Takes the feed's newest picture, if there is a newer one, and repaints
  // (the timer calls it too).
  bool Refresh();
  const QImage& Picture() const { return picture_; }

  // The virtual key the simulator knows for a Qt key; 0 for none.
  static platform::UINT VirtualKeyFromQtKey(int qtKey);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  platform::HWND window_;
  ManualControls controls_;
  PictureFeed feed_;
  std::uint64_t sequence_ = 0;
  platform::Bitmap frame_;
  QImage picture_;
  QTimer timer_;
};

}  // namespace ui
