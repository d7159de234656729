/*
 * Builds the diagnostic panel: a fixed-size widget whose controls are placed in dialog units and
 * wired to ZAV_DiagnosticView_Dialog through ViewLogic, a subclass that calls back Refresh and
 * maps bullseye points to the screen. The constructor makes sure the hub has a window, creates the
 * logic's window, then builds the top area, the grid and the controls below it, and finally takes
 * the hub's command. User actions call the logic's setters, or reach it through ZAV_ReportTarget
 * posts. Refresh copies the command and the logic's texts back into every widget.
 */
#include "ZAV_UI/DiagnosticView/DiagnosticView.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>

#include "ZAV_AutoPilot/DiagnosticView/ZAV_DiagnosticView_Dialog.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_MainParent_Dialog.h"
#include "ZAV_AutoPilot/Records/ZAV_PackedNumber.h"
#include "ZAV_UI/Controls/MouseBullseye.h"
#include "ZAV_UI/Controls/NumberSlider.h"
#include "ZAV_UI/Controls/Slider.h"
#include "ZAV_UI/Controls/ToggleButton.h"

namespace ui {

namespace {

// Layout in dialog units.
constexpr int kCheckBoxHeight = 10;
constexpr int kBoxHeight = 12;
constexpr int kButtonHeight = 14;
// The grid.
constexpr int kHeadingTop = 64, kHeadingHeight = 16;
// Row n's top is 82 + 17n, so row 2 starts at 116; a 15-unit row leaves 2 units between rows.
constexpr int kRowTop = 82, kRowPitch = 17, kRowHeight = 15;
constexpr int kAutoSensitivityLeft = 2;
// Gain n's slider starts at 18 + 68n (gain 1 at 86), with 2 units between the 66-unit sliders.
constexpr int kGainLeft = 18, kGainPitch = 68, kGainWidth = 66;
constexpr int kResetLeft = 222, kResetWidth = 12;
// Grid column n starts at 236 + 34n, so column 3 is at 338.
constexpr int kColumnLeft = 236, kColumnPitch = 34, kColumnWidth = 32;
constexpr int kCommandedLeft = 476, kCommandedWidth = 40;
constexpr int kPlusMinusLeft = 518, kPlusMinusWidth = 16;
constexpr int kHoldLeft = 536, kHoldWidth = 70;
// Indexed by gain number, in the same order as the gain sliders in each row.
constexpr const char* kGainHeadings[ZAV_NGAINS] = {"P", "I", "D"};

// Object names are the decimal control ids, so widgets can be found by their id.
QString Name(int id) { return QString::number(id); }

std::string ToStd(const QString& text) { return text.toStdString(); }

// setText resets the cursor and undo history, so a box whose text hasn't changed is left alone on
// each refresh.
void SetTextIfChanged(QLineEdit* box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (box->text() != shown) {
    box->setText(shown);
  }
}

}  // namespace

// The logic, refreshing the widgets and placing the bull's-eye's points.
class DiagnosticView::ViewLogic : public ZAV_DiagnosticView_Dialog {
 public:
  // The view owns this object through logic_, so the reference lives as long as the object does.
  explicit ViewLogic(DiagnosticView& view) : view_(view) {}

 protected:
  // Every refresh message, whatever its kind, refreshes all widgets.
  void ZAV_Refresh(platform::UINT /*message*/) override { view_.Refresh(); }
  platform::POINT ZAV_BullseyeToScreen(platform::POINT point) const override {
    // Before MakeTopArea creates the bullseye, points pass through unmapped.
    if (view_.bullseye_ == nullptr) {
      return point;
    }
    // The bullseye's local point becomes a global screen point.
    const QPoint global = view_.bullseye_->mapToGlobal(QPoint(point.x, point.y));
    return {global.x(), global.y()};
  }

 private:
  DiagnosticView& view_;
};

DiagnosticView::DiagnosticView(ZAV_MainParent_Dialog& hub, QWidget* parent)
    : QWidget(parent), logic_(std::make_unique<ViewLogic>(*this)) {
  // The hub gets a window only if it has no handle yet.
  if (hub.GetSafeHwnd() == 0) {
    hub.Create("Ornavel");
  }
  // Must come before the widgets, because the bullseye and gain sliders are given Handle() as
  // their message target.
  logic_->ZAV_Create(hub.GetSafeHwnd());
  setFixedSize(units_.Size(ZAV_DiagnosticViewWidthDU, ZAV_DiagnosticViewHeightDU));
  MakeTopArea();
  MakeGrid();
  MakeBelowGrid();
  // A view made after the hub sent its record starts from the hub's copy.
  logic_->ZAV_TakeCommand(hub.ZAV_GetCommand());
}

// Defined here, where ViewLogic is complete, so the unique_ptr can delete it.
DiagnosticView::~DiagnosticView() = default;

// The logic's window, to which the bullseye and the gain sliders send their messages.
platform::HWND DiagnosticView::Handle() const { return logic_->GetSafeHwnd(); }

ZAV_DiagnosticView_Dialog& DiagnosticView::Logic() { return *logic_; }

// Converts dialog units to pixels through units_.
void DiagnosticView::Place(QWidget* widget, int x, int y, int width, int height) const {
  widget->setGeometry(units_.Rect(x, y, width, height));
}

QLineEdit* DiagnosticView::MakeReadOnlyBox(const QString& name, int x, int y, int width, int height) {
  auto* box = new QLineEdit(this);
  box->setObjectName(name);
  box->setReadOnly(true);
  Place(box, x, y, width, height);
  return box;
}

void DiagnosticView::MakeTopArea() {
  ZAV_DiagnosticView_Dialog& logic = *logic_;

  transparency_ = new Slider(Qt::Vertical, this);
  transparency_->setObjectName(Name(ZAV_DV_TRANSPARENCY));
  // The range is given largest first; a vertical Slider is built with inverted appearance and
  // controls.
  transparency_->Logic().ZAV_SetRange(ZAV_DiagnosticView_Dialog::ZAV_TransparencyMax,
                                      ZAV_DiagnosticView_Dialog::ZAV_TransparencyMin);
  // Slider reports go straight to a lambda, with the position carried in LPARAM.
  transparency_->Logic().ZAV_PostMessagesHere =
      ZAV_ReportTarget([&logic](platform::UINT, platform::WPARAM,
                                platform::LPARAM value) { logic.ZAV_SetTransparency(static_cast<int>(value)); },
                       ZAV_MSG_SLIDER, ZAV_DV_TRANSPARENCY);
  Place(transparency_, 2, 2, 12, 54);

  modes_ = new QButtonGroup(this);
  const struct {
    int id;
    const char* text;
    int mode;
  } modes[] = {{ZAV_DV_MODE_CONTROL, "Control", ZAV_MODE_FLYING},
               {ZAV_DV_MODE_MEASURE, "Measure", ZAV_MODE_MEASURING},
               {ZAV_DV_MODE_STOP, "Stop", ZAV_MODE_STOPPED}};
  // The mode radios stack 11 units apart, at y = 2, 13 and 24.
  int y = 2;
  for (const auto& m : modes) {
    auto* radio = new QRadioButton(m.text, this);
    radio->setObjectName(Name(m.id));
    // A radio's group id is its mode value, so Refresh can look up the button from the command's
    // mode.
    modes_->addButton(radio, m.mode);
    Place(radio, 18, y, 42, kCheckBoxHeight);
    y += 11;
  }
  // Only a click counts, and only on the button it checked.
  connect(modes_, &QButtonGroup::idClicked, this, [&logic](int mode) { logic.ZAV_ChooseMode(mode); });

  auto* showAreas = new QPushButton("Show areas", this);
  showAreas->setObjectName(Name(ZAV_DV_SHOW_AREAS));
  connect(showAreas, &QPushButton::clicked, this, [&logic] { logic.ZAV_ShowAreas(); });
  Place(showAreas, 18, 38, 42, kButtonHeight);

  const struct {
    int id;
    const char* heading;
    int y;
  } sticks[] = {{ZAV_DV_STICK_X, "Stick X", 2}, {ZAV_DV_STICK_Y, "Stick Y", 16}};
  for (const auto& s : sticks) {
    auto* label = new QLabel(s.heading, this);
    Place(label, 64, s.y + 1, 26, kCheckBoxHeight);
    // textBoxes_ pairs each id with its box, for Refresh to fill from ZAV_GetText.
    textBoxes_.emplace_back(s.id, MakeReadOnlyBox(Name(s.id), 90, s.y, 30, kBoxHeight));
  }

  auto* infoLabel = new QLabel("Info:", this);
  Place(infoLabel, 124, 2, 20, kCheckBoxHeight);
  info_ = new QPlainTextEdit(this);
  info_->setObjectName(Name(ZAV_DV_INFO));
  info_->setReadOnly(true);
  Place(info_, 144, 2, 118, 54);

  // Both the move and the release messages go to the logic's window.
  bullseye_ = new MouseBullseye(Handle(), ZAV_MSG_BULLSEYE_MOVE, Handle(), ZAV_MSG_BULLSEYE_RELEASE, this);
  bullseye_->setObjectName("bullseye");
  // Only moved, because the widget fixes its own size.
  bullseye_->move(units_.X(266), units_.Y(2));

  // The top check boxes, five across; "Marker tones" goes below the grid.
  for (int i = 0; i < ZAV_NCHECKBOXES; ++i) {
    const ZAV_CheckBox& box = ZAV_CheckBoxes[i];
    auto* check = new QCheckBox(box.ZAV_Text, this);
    check->setObjectName(Name(box.ZAV_Id));
    const int id = box.ZAV_Id;
    connect(check, &QCheckBox::clicked, this, [&logic, id](bool on) { logic.ZAV_SetCheckBox(id, on); });
    if (id == ZAV_ID_MARKER_TONES) {
      Place(check, 18, 204, 60, kCheckBoxHeight);
    } else {
      // Each column as wide as its longest text.
      constexpr int kLeft[5] = {300, 394, 441, 503, 593};
      constexpr int kWidth[5] = {92, 45, 60, 88, 90};
      Place(check, kLeft[i % 5], 2 + (i / 5) * 11, kWidth[i % 5], kCheckBoxHeight);
    }
    // Stored by the same index as ZAV_CheckBoxes, which Refresh relies on.
    checkBoxes_[static_cast<std::size_t>(i)] = check;
  }

  aircraft_ = new QButtonGroup(this);
  const struct {
    int id;
    const char* text;
    int x;
    int width;
  } planes[] = {{ZAV_DV_SR22, "SR22", 300, 32}, {ZAV_DV_F16, "F-16", 334, 32}, {ZAV_DV_OTHER, "Other", 368, 34}};
  int aircraftN = 0;
  for (const auto& p : planes) {
    auto* radio = new QRadioButton(p.text, this);
    radio->setObjectName(Name(p.id));
    // Group ids are 0, 1 and 2 in listing order, and Refresh looks them up by the command's
    // aircraft value.
    aircraft_->addButton(radio, aircraftN++);
    Place(radio, p.x, 38, p.width, kCheckBoxHeight);
  }
  connect(aircraft_, &QButtonGroup::idClicked, this, [&logic](int aircraft) { logic.ZAV_ChooseAircraft(aircraft); });

  // The developer's dialog is not offered.
  auto* experimental = new QPushButton("Experimental Dialog", this);
  experimental->setObjectName(Name(ZAV_DV_EXPERIMENTAL_DIALOG));
  experimental->setEnabled(false);
  Place(experimental, 406, 36, 84, kButtonHeight);

  tuning_ = new ToggleButton("Tune PID Controllers", true, this);
  tuning_->setObjectName(Name(ZAV_DV_TUNE_PID));
  // The toggle's on/off state arrives in LPARAM.
  tuning_->Logic().ZAV_PostMessagesHere = ZAV_ReportTarget(
      [&logic](platform::UINT, platform::WPARAM, platform::LPARAM on) { logic.ZAV_SetTuning(on != 0); }, ZAV_MSG_TOGGLE,
      ZAV_DV_TUNE_PID);
  Place(tuning_, 492, 36, 84, kButtonHeight);

  circuit_ = new ToggleButton("Circuit", true, this);
  circuit_->setObjectName(Name(ZAV_DV_CIRCUIT));
  circuit_->Logic().ZAV_PostMessagesHere = ZAV_ReportTarget(
      [&logic](platform::UINT, platform::WPARAM, platform::LPARAM on) { logic.ZAV_SetCircuit(on != 0); },
      ZAV_MSG_TOGGLE, ZAV_DV_CIRCUIT);
  Place(circuit_, 578, 36, 40, kButtonHeight);

  auto* close = new QPushButton("Close", this);
  close->setObjectName(Name(ZAV_DV_CLOSE));
  // Closes the whole top-level window, not only this widget.
  connect(close, &QPushButton::clicked, this, [this] { window()->close(); });
  Place(close, 620, 36, 40, kButtonHeight);

  // What "Resume" would resume is not settled; it stays off.
  auto* resume = new QPushButton("Resume", this);
  resume->setObjectName(Name(ZAV_DV_RESUME));
  resume->setEnabled(false);
  Place(resume, 406, 50, 40, kBoxHeight);

  auto* breakpoint = new QPushButton("Breakpoint", this);
  breakpoint->setObjectName(Name(ZAV_DV_BREAKPOINT_BUTTON));
  connect(breakpoint, &QPushButton::clicked, this, [&logic] { logic.ZAV_Break(); });
  Place(breakpoint, 448, 50, 48, kBoxHeight);

  auto* resetSmoothing = new QPushButton("R", this);
  resetSmoothing->setObjectName(Name(ZAV_DV_RESET_SMOOTHING));
  connect(resetSmoothing, &QPushButton::clicked, this, [&logic] { logic.ZAV_ResetSmoothing(); });
  Place(resetSmoothing, 498, 50, 14, kBoxHeight);
}

void DiagnosticView::MakeGrid() {
  ZAV_DiagnosticView_Dialog& logic = *logic_;

  auto* asOff = new QLabel("AS/off", this);
  asOff->setWordWrap(true);
  // Word wrap lets the heading fit the 18-unit column.
  Place(asOff, 0, kHeadingTop, 18, kHeadingHeight);
  for (int gainN = 0; gainN < ZAV_NGAINS; ++gainN) {
    auto* heading = new QLabel(kGainHeadings[gainN], this);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Place(heading, kGainLeft + gainN * kGainPitch, kHeadingTop, kGainWidth, kHeadingHeight);
  }
  auto* resetAll = new QPushButton("R", this);
  resetAll->setObjectName(Name(ZAV_DV_RESET_ALL));
  connect(resetAll, &QPushButton::clicked, this, [&logic] { logic.ZAV_ResetAllControllers(); });
  // Moved down 2 units to line up with the bottom of the 16-unit headings.
  Place(resetAll, kResetLeft, kHeadingTop + 2, kResetWidth, kButtonHeight);
  for (int columnN = 0; columnN < ZAV_NGRIDCOLUMNS; ++columnN) {
    auto* heading = new QLabel(ZAV_GridColumnHeadings[columnN], this);
    heading->setWordWrap(true);
    heading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Place(heading, kColumnLeft + columnN * kColumnPitch, kHeadingTop, kColumnWidth, kHeadingHeight);
  }
  auto* commandedHeading = new QLabel("Commanded", this);
  commandedHeading->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  Place(commandedHeading, kCommandedLeft, kHeadingTop, kCommandedWidth, kHeadingHeight);

  for (int rowN = 0; rowN < ZAV_NGRIDROWS; ++rowN) {
    const ZAV_GridRow& row = ZAV_GridRows[rowN];
    const auto r = static_cast<std::size_t>(rowN);
    const int top = kRowTop + rowN * kRowPitch;
    // Centres a 12-unit box in a 15-unit row: (15 - 12) / 2 = 1 by integer division.
    const int boxTop = top + (kRowHeight - kBoxHeight) / 2;

    // An id of 0 means the row has no auto-sensitivity box, and Refresh skips the null entry.
    if (row.ZAV_AutoSensitivityOffId != 0) {
      auto* check = new QCheckBox(this);
      check->setObjectName(Name(row.ZAV_AutoSensitivityOffId));
      connect(check, &QCheckBox::clicked, this, [&logic, rowN](bool on) { logic.ZAV_SetAutoSensitivityOff(rowN, on); });
      Place(check, kAutoSensitivityLeft, boxTop, 14, kBoxHeight);
      autoSensitivityOff_[r] = check;
    }

    for (int gainN = 0; gainN < ZAV_NGAINS; ++gainN) {
      auto* slider = new NumberSlider(this);
      // The id comes from the controller number and the gain number, not the row index.
      const int id = ZAV_GainSliderId(row.ZAV_ControllerN, gainN);
      slider->setObjectName(Name(id));
      // One line: coarse slider, entry, fine slider side by side.
      if (auto* line = qobject_cast<QBoxLayout*>(slider->layout())) {
        line->setDirection(QBoxLayout::LeftToRight);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(1);
        line->setStretch(0, 3);
        line->setStretch(1, 3);
        line->setStretch(2, 2);
      }
      slider->Logic().ZAV_SetRange(ZAV_DiagnosticView_Dialog::ZAV_MantissaMin,
                                   ZAV_DiagnosticView_Dialog::ZAV_MantissaMax);
      // Unlike the other controls, gain sliders post to the logic's window, with the slider id in
      // WPARAM telling the logic which gain changed.
      slider->Logic().ZAV_PostMessagesHere =
          ZAV_ReportTarget(Handle(), ZAV_MSG_NUMBER_SLIDER, static_cast<platform::WPARAM>(id));
      Place(slider, kGainLeft + gainN * kGainPitch, top, kGainWidth, kRowHeight);
      gains_[r][static_cast<std::size_t>(gainN)] = slider;
    }

    auto* reset = new QPushButton("R", this);
    reset->setObjectName(Name(ZAV_ResetButtonId(row.ZAV_ControllerN)));
    connect(reset, &QPushButton::clicked, this, [&logic, rowN] { logic.ZAV_ResetController(rowN); });
    Place(reset, kResetLeft, boxTop, kResetWidth, kBoxHeight);

    for (int columnN = 0; columnN < ZAV_NGRIDCOLUMNS; ++columnN) {
      gridBoxes_[r][static_cast<std::size_t>(columnN)] =
          MakeReadOnlyBox(QString("%1/%2").arg(ZAV_GridColumnHeadings[columnN], row.ZAV_Name),
                          kColumnLeft + columnN * kColumnPitch, boxTop, kColumnWidth, kBoxHeight);
    }

    auto* commanded = new QLineEdit(this);
    commanded->setObjectName(Name(row.ZAV_CommandedId));
    if (row.ZAV_QuantityN < 0) {
      // Steering takes no commanded value.
      commanded->setReadOnly(true);
    } else {
      // Each edit stores the text in the logic, and editingFinished commits it.
      connect(commanded, &QLineEdit::textEdited, this,
              [&logic, rowN](const QString& text) { logic.ZAV_SetCommandedText(rowN, ToStd(text)); });
      connect(commanded, &QLineEdit::editingFinished, this, [&logic, rowN] { logic.ZAV_TakeCommanded(rowN); });
    }
    Place(commanded, kCommandedLeft, boxTop, kCommandedWidth, kBoxHeight);
    commanded_[r] = commanded;

    if (row.ZAV_PlusMinusId != 0) {
      auto* plusMinus = new QPushButton("+/-", this);
      plusMinus->setObjectName(Name(row.ZAV_PlusMinusId));
      connect(plusMinus, &QPushButton::clicked, this, [&logic, rowN] { logic.ZAV_NegateCommanded(rowN); });
      Place(plusMinus, kPlusMinusLeft, boxTop, kPlusMinusWidth, kBoxHeight);
    } else if (row.ZAV_Unit[0] != '\0') {
      auto* unit = new QLabel(row.ZAV_Unit, this);
      Place(unit, kPlusMinusLeft + 2, boxTop + 1, kPlusMinusWidth - 2, kCheckBoxHeight);
    }

    auto* hold = new QCheckBox(row.ZAV_Name, this);
    hold->setObjectName(Name(row.ZAV_HoldId));
    connect(hold, &QCheckBox::clicked, this, [&logic, rowN](bool on) { logic.ZAV_SetHold(rowN, on); });
    // Centres the 10-unit check box: (15 - 10) / 2 = 2.
    Place(hold, kHoldLeft, top + (kRowHeight - kCheckBoxHeight) / 2, kHoldWidth, kCheckBoxHeight);
    holds_[r] = hold;
  }
}

void DiagnosticView::MakeBelowGrid() {
  ZAV_DiagnosticView_Dialog& logic = *logic_;

  const struct {
    int id;
    const char* text;
    int x;
  } presets[] = {{ZAV_DV_GAINS_LOW, "Low", 18}, {ZAV_DV_GAINS_MEDIUM, "Medium", 50}, {ZAV_DV_GAINS_HIGH, "High", 82}};
  for (const auto& p : presets) {
    auto* button = new QPushButton(p.text, this);
    button->setObjectName(Name(p.id));
    const int id = p.id;
    connect(button, &QPushButton::clicked, this, [&logic, id] { logic.ZAV_ApplyPreset(id); });
    // The three preset buttons sit 32 units apart at x 18, 50 and 82.
    Place(button, p.x, 186, 30, kButtonHeight);
  }

  auto* sensitivityLabel = new QLabel("Sensitivity", this);
  Place(sensitivityLabel, 118, 188, 40, kCheckBoxHeight);
  sensitivity_ = new Slider(Qt::Horizontal, this);
  sensitivity_->setObjectName(Name(ZAV_DV_SENSITIVITY));
  // The logic gets the position through ZAV_SetSensitivity, with the value carried in LPARAM.
  sensitivity_->Logic().ZAV_SetRange(ZAV_DiagnosticView_Dialog::ZAV_SensitivityMin,
                                     ZAV_DiagnosticView_Dialog::ZAV_SensitivityMax);
  sensitivity_->Logic().ZAV_PostMessagesHere =
      ZAV_ReportTarget([&logic](platform::UINT, platform::WPARAM,
                                platform::LPARAM value) { logic.ZAV_SetSensitivity(static_cast<int>(value)); },
                       ZAV_MSG_SLIDER, ZAV_DV_SENSITIVITY);
  Place(sensitivity_, 158, 186, 80, kButtonHeight);

  const struct {
    int id;
    const char* text;
    int labelX;
    int labelWidth;
    int boxX;
    int boxWidth;
    int y;
  } boxes[] = {
      {ZAV_DV_MEASURED_STICK_Y, "Measured Stick Y", 244, 58, 304, 34, 186},
      {ZAV_DV_MEASURED_THROTTLE, "Measured throttle", 244, 58, 304, 34, 202},
      {ZAV_DV_ESTIMATED_ALTITUDE, "Altitude", 342, 34, 378, 52, 186},
      {ZAV_DV_ESTIMATED_LATITUDE, "Latitude", 342, 34, 378, 52, 199},
      {ZAV_DV_ESTIMATED_LONGITUDE, "Longitude", 342, 34, 378, 52, 212},
      {ZAV_DV_API_ALTITUDE, "Altitude", 434, 56, 492, 48, 186},
      {ZAV_DV_API_GROUND_ALTITUDE, "GroundAltitude", 434, 56, 492, 48, 199},
      {ZAV_DV_API_HEADING, "Heading", 434, 56, 492, 48, 212},
      {ZAV_DV_API_HEIGHT, "Height", 544, 36, 582, 56, 186},
      {ZAV_DV_API_LATITUDE, "Latitude", 544, 36, 582, 56, 199},
      {ZAV_DV_API_LONGITUDE, "Longitude", 544, 36, 582, 56, 212},
  };
  for (const auto& b : boxes) {
    auto* label = new QLabel(b.text, this);
    Place(label, b.labelX, b.y + 1, b.labelWidth, kCheckBoxHeight);
    // These boxes are 11 units high, so rows 13 apart still leave a gap.
    textBoxes_.emplace_back(b.id, MakeReadOnlyBox(Name(b.id), b.boxX, b.y, b.boxWidth, 11));
  }
}

void DiagnosticView::Refresh() {
  const ZAV_DiagnosticView_Dialog& logic = *logic_;
  const ZAV_AutopilotCommand& command = logic.ZAV_GetCommand();

  // Positions go through each control's logic rather than the widget, so the logic and the widget
  // stay in step.
  transparency_->Logic().ZAV_SetPos(command.ZAV_Transparency().ZAV_GetTheValue());
  sensitivity_->Logic().ZAV_SetPos(command.ZAV_Sensitivity().ZAV_GetTheValue());
  // A value that matches no button in the group leaves the radios unchanged.
  if (QAbstractButton* mode = modes_->button(command.ZAV_Mode().ZAV_GetTheValue())) {
    mode->setChecked(true);
  }
  if (QAbstractButton* plane = aircraft_->button(command.ZAV_Aircraft().ZAV_GetTheValue())) {
    plane->setChecked(true);
  }
  // Toggle buttons are set through their logic, which drives the down state.
  circuit_->Logic().ZAV_SetPressed(command.ZAV_CircuitFlag().ZAV_GetTheValue());
  tuning_->Logic().ZAV_SetPressed(command.ZAV_TuningFlag().ZAV_GetTheValue());
  for (int i = 0; i < ZAV_NCHECKBOXES; ++i) {
    // setChecked doesn't emit clicked, so refreshing doesn't call the logic's setters back.
    checkBoxes_[static_cast<std::size_t>(i)]->setChecked(logic.ZAV_IsChecked(ZAV_CheckBoxes[i].ZAV_Id));
  }

  for (int rowN = 0; rowN < ZAV_NGRIDROWS; ++rowN) {
    const auto r = static_cast<std::size_t>(rowN);
    const int controllerN = ZAV_GridRows[rowN].ZAV_ControllerN;
    if (autoSensitivityOff_[r] != nullptr) {
      autoSensitivityOff_[r]->setChecked(logic.ZAV_IsAutoSensitivityOff(rowN));
    }
    for (int gainN = 0; gainN < ZAV_NGAINS; ++gainN) {
      // Each gain is stored packed and is split here into a mantissa and a number of decimal
      // places for the number slider.
      const std::int32_t packed = command.ZAV_Gain(controllerN, gainN).ZAV_GetTheValue();
      gains_[r][static_cast<std::size_t>(gainN)]->Logic().ZAV_SetValue(ZAV_GetPackedMantissa(packed),
                                                                       ZAV_GetPackedPlaces(packed));
    }
    for (int columnN = 0; columnN < ZAV_NGRIDCOLUMNS; ++columnN) {
      SetTextIfChanged(gridBoxes_[r][static_cast<std::size_t>(columnN)], logic.ZAV_GetGridText(rowN, columnN));
    }
    SetTextIfChanged(commanded_[r], logic.ZAV_GetCommandedText(rowN));
    holds_[r]->setChecked(logic.ZAV_IsHeld(rowN));
  }

  // Covers the stick boxes from the top area and the measured, estimated and reported boxes below
  // the grid.
  for (const auto& [id, box] : textBoxes_) {
    SetTextIfChanged(box, logic.ZAV_GetText(id));
  }
  QString info = QString::fromStdString(logic.ZAV_GetInfo());
  // QPlainTextEdit returns its text with "\n" line breaks, so CRLF is converted first; otherwise
  // the comparison would always differ and the text would be reset on every refresh.
  info.replace("\r\n", "\n");
  if (info_->toPlainText() != info) {
    info_->setPlainText(info);
  }
}

}  // namespace ui
