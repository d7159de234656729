#pragma once
// The compact panel the pilot flies with, over ZAV_NormalView_Panel: the
// ENGAGE, SPEED, HEADING, ALTITUDE (HEIGHT while ground hugging) and VERT
// SPEED toggle buttons, an entry under each hold, "Circuit", the vertical
// transparency slider and the marker lamp. The controls hand their changes to
// the logic, which sends them to the main window; what the logic then holds
// (the main window's record merged in, the marker zone, the options) is shown
// again whenever it refreshes. Laid out in dialog units, 236 x 59.

#include <QLabel>

#include "ZAV_Platform/Core/Types.h"
#include "ZAV_UI/Controls/EditWithSpinner.h"
#include "ZAV_UI/Controls/GenericChildDialog.h"
#include "ZAV_UI/Controls/Slider.h"
#include "ZAV_UI/Controls/ToggleButton.h"
#include "ZAV_UI/MainWindow/NormalViewPanelLogic.h"

namespace ui {

class NormalViewPanel : public GenericChildDialog {
  Q_OBJECT

 public:
  static constexpr int kWidthUnits = 236;
  static constexpr int kHeightUnits = 59;

  // Its platform window is made on the calling thread and reports to `mainWindow`.
  NormalViewPanel(QWidget* pParent, platform::HWND mainWindow);

  NormalViewPanelLogic& Logic() { return logic_; }
  platform::HWND Handle() const { return logic_.GetSafeHwnd(); }

  ToggleButton* Engage() const { return engage_; }
  ToggleButton* Speed() const { return speed_; }
  ToggleButton* Heading() const { return heading_; }
  ToggleButton* Altitude() const { return altitude_; }
  ToggleButton* VerticalSpeed() const { return verticalSpeed_; }
  EditWithSpinner* SpeedEntry() const { return speedEntry_; }
  EditWithSpinner* HeadingEntry() const { return headingEntry_; }
  EditWithSpinner* AltitudeEntry() const { return altitudeEntry_; }
  EditWithSpinner* VerticalSpeedEntry() const { return verticalSpeedEntry_; }
  ToggleButton* Circuit() const { return circuit_; }
  Slider* Transparency() const { return transparency_; }
  QLabel* Marker() const { return marker_; }
  // The zone the lamp shows.
  int MarkerShown() const { return markerShown_; }

 private:
  void Lay();
  void Connect();
  // Shows what the logic holds now.
  void Refresh();

  ToggleButton* engage_;
  ToggleButton* speed_;
  ToggleButton* heading_;
  ToggleButton* altitude_;
  ToggleButton* verticalSpeed_;
  EditWithSpinner* speedEntry_;
  EditWithSpinner* headingEntry_;
  EditWithSpinner* altitudeEntry_;
  EditWithSpinner* verticalSpeedEntry_;
  ToggleButton* circuit_;
  Slider* transparency_;
  QLabel* marker_;
  int markerShown_ = -1;
  NormalViewPanelLogic logic_;
};

}  // namespace ui
