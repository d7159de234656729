#pragma once
// The diagnostic view's widgets over ZAV_DiagnosticView_Dialog: the grid of
// six controllers (AS/off, P, I and D number sliders, "R", the terms, the
// measured, smoothed, target and commanded values, the hold boxes), the top
// area, the check boxes, radio groups, presets, sensitivity, the API values,
// the "Info:" box and the bull's-eye. Fixed at 685 x 225 dialog units.
//
// Every control reports to the logic, and the controls show the logic's
// state whenever it refreshes. The logic is a platform window on the
// calling thread (the hub's): pass Handle() to the hub's
// ZAV_SetDiagnosticView, and pump the thread's platform messages.
//
// Each control's objectName is its identifier ("1075"); the grid's
// read-only boxes, which have none, are "<heading>/<row>" ("Pterm/Altitude").
// The bull's-eye reports its points in Qt's global coordinates, taken as
// the platform's screen.

#include <QWidget>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "ZAV_AutoPilot/DiagnosticView/ZAV_DiagnosticViewControls.h"
#include "ZAV_Platform/Core/Types.h"
#include "ZAV_UI/Controls/DialogUnits.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class ZAV_DiagnosticView_Dialog;
class ZAV_MainParent_Dialog;

namespace ui {

class MouseBullseye;
class NumberSlider;
class Slider;
class ToggleButton;

class DiagnosticView : public QWidget {
  Q_OBJECT

 public:
  // Reports to the hub's window, which is made here if it is not yet.
  explicit DiagnosticView(ZAV_MainParent_Dialog& hub, QWidget* parent = nullptr);
  ~DiagnosticView() override;

  // The view's platform window.
  platform::HWND Handle() const;
  ZAV_DiagnosticView_Dialog& Logic();

  // Shows the logic's state in every control.
  void Refresh();

 private:
  class ViewLogic;

  void MakeTopArea();
  void MakeGrid();
  void MakeBelowGrid();
  QLineEdit* MakeReadOnlyBox(const QString& name, int x, int y, int width, int height);
  void Place(QWidget* widget, int x, int y, int width, int height) const;

  std::unique_ptr<ViewLogic> logic_;
  const DialogUnits units_{font()};

  Slider* transparency_ = nullptr;
  Slider* sensitivity_ = nullptr;
  QButtonGroup* modes_ = nullptr;
  QButtonGroup* aircraft_ = nullptr;
  QPlainTextEdit* info_ = nullptr;
  MouseBullseye* bullseye_ = nullptr;
  ToggleButton* circuit_ = nullptr;
  ToggleButton* tuning_ = nullptr;
  std::array<QCheckBox*, ZAV_NCHECKBOXES> checkBoxes_{};
  std::array<QCheckBox*, ZAV_NGRIDROWS> autoSensitivityOff_{};
  std::array<std::array<NumberSlider*, ZAV_NGAINS>, ZAV_NGRIDROWS> gains_{};
  std::array<std::array<QLineEdit*, ZAV_NGRIDCOLUMNS>, ZAV_NGRIDROWS> gridBoxes_{};
  std::array<QLineEdit*, ZAV_NGRIDROWS> commanded_{};
  std::array<QCheckBox*, ZAV_NGRIDROWS> holds_{};
  // The boxes outside the grid that show a text of the logic, by identifier.
  std::vector<std::pair<int, QLineEdit*>> textBoxes_;
};

}  // namespace ui
