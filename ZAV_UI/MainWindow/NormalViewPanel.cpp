/*
 * Builds the panel's controls, gives each entry and the slider its range from the panel's limits,
 * places them in dialog units and points every control's report at a direct call on the logic.
 * Only then does the logic make its platform window, reporting to the main window. Each refresh
 * the logic asks for runs Refresh, which pushes the logic's engage state, command record and
 * marker zone back into the controls.
 */
#include "ZAV_UI/MainWindow/NormalViewPanel.h"

#include <functional>

#include "ZAV_UI/Controls/DialogUnits.h"
#include "ZAV_UI/MainWindow/Icons.h"

namespace ui {

namespace {

using Panel = ZAV_NormalView_Panel;

// The controls hand their values straight to the panel (same thread); the
// logic posts what the main window must know.
ZAV_ReportTarget HandTo(std::function<void(platform::LPARAM)> take) {
  // The message and WPARAM are dropped; only the LPARAM, the control's value, reaches `take`.
  return ZAV_ReportTarget(
      [take = std::move(take)](platform::UINT, platform::WPARAM, platform::LPARAM value) { take(value); }, 0, 0);
}

// Casts toward zero, so 12.9 shows as 12 and -3.7 as -3.
int Truncated(double value) { return static_cast<int>(value); }

}  // namespace

// logic_ is declared after every control pointer, so it is built last and a refresh it calls finds
// the controls already made; moving it up in the header would break that.
NormalViewPanel::NormalViewPanel(QWidget* pParent, platform::HWND mainWindow)
    : GenericChildDialog(pParent),
      engage_(new ToggleButton("ENGAGE", true, this)),
      speed_(new ToggleButton("SPEED", true, this)),
      heading_(new ToggleButton("HEADING", true, this)),
      altitude_(new ToggleButton(QString::fromLatin1(Panel::ZAV_AltitudeCaption()), true, this)),
      verticalSpeed_(new ToggleButton("VERT SPEED", true, this)),
      speedEntry_(new EditWithSpinner(this)),
      headingEntry_(new EditWithSpinner(this)),
      altitudeEntry_(new EditWithSpinner(this)),
      verticalSpeedEntry_(new EditWithSpinner(this)),
      circuit_(new ToggleButton("Circuit", true, this)),
      transparency_(new Slider(Qt::Vertical, this)),
      marker_(new QLabel(this)),
      logic_([this](platform::UINT) { Refresh(); }) {
  setObjectName("NormalViewPanel");
  speedEntry_->Logic().ZAV_SetRange(Panel::ZAV_SpeedMin, Panel::ZAV_SpeedMax);
  headingEntry_->Logic().ZAV_SetRange(Panel::ZAV_HeadingMin, Panel::ZAV_HeadingMax);
  headingEntry_->Logic().ZAV_SetWrap(true);
  altitudeEntry_->Logic().ZAV_SetRange(Panel::ZAV_AltitudeMin, Panel::ZAV_AltitudeMax);
  verticalSpeedEntry_->Logic().ZAV_SetRange(Panel::ZAV_VerticalSpeedMin, Panel::ZAV_VerticalSpeedMax);
  // Largest at the top.
  transparency_->Logic().ZAV_SetRange(Panel::ZAV_TransparencyMax, Panel::ZAV_TransparencyMin);
  Lay();
  Connect();
  // Comes after Lay and Connect, so the controls are placed and wired before the logic's platform
  // window exists; the Refresh that follows shows the logic's starting values.
  logic_.ZAV_Create(mainWindow);
  Refresh();
}

void NormalViewPanel::Lay() {
  // Dialog units scale with the panel's font, so the same numbers fit any font size.
  const DialogUnits units(font());
  setFixedSize(units.Size(kWidthUnits, kHeightUnits));
  engage_->setGeometry(units.Rect(4, 4, 44, 24));
  // The kMarkerIconSide square is centred in the 44 x 23 unit cell under ENGAGE by moving its
  // corner half a side up and left of the cell's centre.
  marker_->setGeometry(QRect(units.Rect(4, 32, 44, 23).center() - QPoint(kMarkerIconSide / 2, kMarkerIconSide / 2),
                             QSize(kMarkerIconSide, kMarkerIconSide)));
  // A column per hold: its button, its entry under it.
  const struct {
    ToggleButton* button;
    EditWithSpinner* entry;
  } columns[] = {{speed_, speedEntry_},
                 {heading_, headingEntry_},
                 {altitude_, altitudeEntry_},
                 {verticalSpeed_, verticalSpeedEntry_}};
  // Columns are 40 units wide and 42 apart: left edges 52, 94, 136 and 178, so the last ends at
  // 218, clear of the slider at 222.
  int left = 52;
  for (const auto& column : columns) {
    column.button->setGeometry(units.Rect(left, 4, 40, 14));
    column.entry->setGeometry(units.Rect(left, 21, 40, 14));
    left += 42;
  }
  // Circuit sits below the SPEED column, lined up with its left edge.
  circuit_->setGeometry(units.Rect(52, 40, 40, 14));
  transparency_->setGeometry(units.Rect(222, 4, 10, 51));
}

void NormalViewPanel::Connect() {
  const struct {
    ToggleButton* button;
    std::function<void(bool)> set;
  } toggles[] = {
      {engage_, [this](bool on) { logic_.ZAV_SetEngaged(on); }},
      {speed_, [this](bool on) { logic_.ZAV_SetSpeedHeld(on); }},
      {heading_, [this](bool on) { logic_.ZAV_SetHeadingHeld(on); }},
      {altitude_, [this](bool on) { logic_.ZAV_SetAltitudeHeld(on); }},
      {verticalSpeed_, [this](bool on) { logic_.ZAV_SetVerticalSpeedHeld(on); }},
      {circuit_, [this](bool on) { logic_.ZAV_SetCircuit(on); }},
  };
  // A toggle reports any non-zero value as on.
  for (const auto& toggle : toggles) {
    toggle.button->Logic().ZAV_PostMessagesHere =
        HandTo([set = toggle.set](platform::LPARAM value) { set(value != 0); });
  }
  const struct {
    EditWithSpinner* entry;
    std::function<int(int)> enter;
  } entries[] = {
      {speedEntry_, [this](int value) { return logic_.ZAV_EnterSpeed(value); }},
      {headingEntry_, [this](int value) { return logic_.ZAV_EnterHeading(value); }},
      {altitudeEntry_, [this](int value) { return logic_.ZAV_EnterAltitude(value); }},
      {verticalSpeedEntry_, [this](int value) { return logic_.ZAV_EnterVerticalSpeed(value); }},
  };
  // The logic's return value is discarded here; what the entry shows changes only when a refresh
  // sets it.
  for (const auto& entry : entries) {
    entry.entry->Logic().ZAV_PostMessagesHere =
        HandTo([enter = entry.enter](platform::LPARAM value) { enter(static_cast<int>(value)); });
  }
  transparency_->Logic().ZAV_PostMessagesHere =
      HandTo([this](platform::LPARAM alpha) { logic_.ZAV_SetTransparency(static_cast<int>(alpha)); });
}

void NormalViewPanel::Refresh() {
  const ZAV_AutopilotCommand& command = logic_.ZAV_GetCommand();
  // Engaged comes from the logic itself; the other toggles come from the command record's flags.
  engage_->Logic().ZAV_SetPressed(logic_.ZAV_IsEngaged());
  speed_->Logic().ZAV_SetPressed(command.ZAV_SpeedIsCommanded().ZAV_GetTheValue());
  heading_->Logic().ZAV_SetPressed(command.ZAV_HeadingIsCommanded().ZAV_GetTheValue());
  altitude_->Logic().ZAV_SetPressed(command.ZAV_AltitudeIsCommanded().ZAV_GetTheValue());
  verticalSpeed_->Logic().ZAV_SetPressed(command.ZAV_VerticalSpeedIsCommanded().ZAV_GetTheValue());
  circuit_->Logic().ZAV_SetPressed(command.ZAV_CircuitFlag().ZAV_GetTheValue());
  // The caption is read again each time because it changes while ground hugging.
  altitude_->setText(QString::fromLatin1(Panel::ZAV_AltitudeCaption()));
  speedEntry_->Logic().ZAV_SetValue(Truncated(command.ZAV_SpeedCommanded().ZAV_GetTheValue()));
  headingEntry_->Logic().ZAV_SetValue(Truncated(command.ZAV_HeadingCommanded().ZAV_GetTheValue()));
  altitudeEntry_->Logic().ZAV_SetValue(Truncated(command.ZAV_AltitudeCommanded().ZAV_GetTheValue()));
  verticalSpeedEntry_->Logic().ZAV_SetValue(Truncated(command.ZAV_VerticalSpeedCommanded().ZAV_GetTheValue()));
  transparency_->Logic().ZAV_SetPos(command.ZAV_Transparency().ZAV_GetTheValue());
  // markerShown_ starts at -1, so the first refresh sets an icon unless the zone is -1; after that
  // the pixmap is rebuilt only when the zone changes.
  if (logic_.ZAV_GetMarkerZone() != markerShown_) {
    markerShown_ = logic_.ZAV_GetMarkerZone();
    marker_->setPixmap(MarkerIcon(markerShown_));
  }
}

}  // namespace ui
