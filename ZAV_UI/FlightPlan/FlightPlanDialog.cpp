/*
 * Builds the flight plan window's widgets at fixed dialog-unit places and wires each button to a
 * member of ZAV_Waypoints_Dialog through the nested Logic_ subclass. The logic calls back through
 * ZAV_UpdateData into Read, which copies the lists' current rows and the Repeat box into it, and
 * through ZAV_Refresh into Show, which rebuilds only the parts named in a bit mask. Build runs
 * before the logic is made, so every control pointer is set before the logic is given the window.
 * The window owns the logic and stands in the owner's pointer from construction until its
 * destructor.
 */
#include "ZAV_UI/FlightPlan/FlightPlanDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>

#include "ZAVLIB/Controls/ZAV_GenericChildDialog.h"
#include "ZAVLIB/ZAV_Check.h"
#include "ZAV_AutoPilot/FlightPlanDialog/ZAV_Waypoints_Dialog.h"
#include "ZAV_UI/Controls/DialogUnits.h"

namespace ui {

namespace {

constexpr int kColumnWidth = 80;        // pixels
constexpr int kMarkerColumnWidth = 20;  // pixels

// Where each control goes, in dialog units.
struct Place {
  int x, y, width, height;
};

// The buttons between the lists, top to bottom.
struct MiddleButton {
  const char* objectName;
  const char* text;
  // A no-argument member of the logic; Build's act turns it into the slot called on click.
  void (ZAV_Waypoints_Dialog::*action)();
};
// Stacked down from kFirstMiddleButton, each kMiddleButtonStep units below the last, so the fifth,
// deleteOne, sits at y = 40 + 4 × 18 = 112.
constexpr MiddleButton kMiddleButtons[] = {
    {"addOneAtStart", "> Add one at start >", &ZAV_Waypoints_Dialog::ZAV_AddOneAtStart},
    {"addOneAtEnd", "> Add one at end >", &ZAV_Waypoints_Dialog::ZAV_AddOneAtEnd},
    {"addAllAtStart", ">> Add all at start >>", &ZAV_Waypoints_Dialog::ZAV_AddAllAtStart},
    {"addAllAtEnd", ">> Add all at end >>", &ZAV_Waypoints_Dialog::ZAV_AddAllAtEnd},
    {"deleteOne", "Delete one >", &ZAV_Waypoints_Dialog::ZAV_DeleteOne},
    {"deleteAll", "Delete all >>", &ZAV_Waypoints_Dialog::ZAV_DeleteAll},
    {"moveUp", "Move up >", &ZAV_Waypoints_Dialog::ZAV_MoveUp},
    {"moveDown", "Move down >", &ZAV_Waypoints_Dialog::ZAV_MoveDown},
};
constexpr Place kFirstMiddleButton{155, 40, 85, 14};
constexpr int kMiddleButtonStep = 18;

// The buttons above the plan list.
constexpr MiddleButton kStartButtons[] = {
    {"start", "Start", &ZAV_Waypoints_Dialog::ZAV_Start},
    {"startAtMarked", "Start at marked", &ZAV_Waypoints_Dialog::ZAV_StartAtMarked},
    {"stop", "Stop", &ZAV_Waypoints_Dialog::ZAV_Stop},
};
// Paired by index with kStartButtons, which Build reads with the same n, so both arrays must keep
// the same length and order.
constexpr Place kStartButtonPlaces[] = {{245, 7, 45, 14}, {294, 7, 60, 14}, {358, 7, 37, 14}};

// A report-style list with full-row selection; every heading and cell centred.
QTreeWidget* MakeList(QWidget* parent, const char* objectName, bool markerColumn) {
  auto* list = new QTreeWidget(parent);
  list->setObjectName(objectName);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setAllColumnsShowFocus(true);
  list->header()->setStretchLastSection(false);
  // Lowered to the marker column's width so setting that column to kMarkerColumnWidth is not
  // clamped up to a larger minimum.
  list->header()->setMinimumSectionSize(kMarkerColumnWidth);
  list->header()->setDefaultAlignment(Qt::AlignCenter);
  QStringList headings;
  // The plan list gets an unheaded first column for the marker text the logic gives each row.
  if (markerColumn) {
    headings << QString();
  }
  headings << "Name"
           << "Action";
  // Pads with empty headings to one per record column, plus the marker column; with four record
  // columns and a marker this gives "", "Name", "Action", "", "".
  while (headings.size() < ZAV_Waypoints_Dialog::ZAV_NRecordColumns + (markerColumn ? 1 : 0)) {
    headings << QString();
  }
  list->setColumnCount(static_cast<int>(headings.size()));
  list->setHeaderLabels(headings);
  for (int column = 0; column < list->columnCount(); ++column) {
    list->setColumnWidth(column, markerColumn && column == 0 ? kMarkerColumnWidth : kColumnWidth);
  }
  return list;
}

// Centres exactly as many columns as there are texts; the item has no list until addTopLevelItem
// takes it.
QTreeWidgetItem* MakeRow(const QStringList& texts) {
  auto* item = new QTreeWidgetItem(texts);
  for (int column = 0; column < texts.size(); ++column) {
    item->setTextAlignment(column, Qt::AlignCenter);
  }
  return item;
}

QStringList RecordTexts(const ZAV_WaypointInfoCStrings& record) {
  QStringList texts;
  // One text per column, in the order ZAV_GetRecordTexts returns them.
  for (const std::string& text : ZAV_Waypoints_Dialog::ZAV_GetRecordTexts(record)) {
    texts << QString::fromStdString(text);
  }
  return texts;
}

void ShowMark(QTreeWidget* list, int row) {
  QTreeWidgetItem* item = list->topLevelItem(row);
  // A negative or too large row, as for no mark, gives no item, so the current item and selection
  // are cleared and no stale row stays highlighted.
  if (item == nullptr) {
    list->setCurrentItem(nullptr);
    list->clearSelection();
    return;
  }
  list->setCurrentItem(item);
  list->scrollToItem(item);
}

}  // namespace

// The logic, showing itself in this window and reading its controls from it.
class FlightPlanDialog::Logic_ : public ZAV_Waypoints_Dialog {
 public:
  // ppOwnersPointer is the window's logicPointer_, which lives exactly as long as the logic.
  Logic_(FlightPlanDialog& window, ZAV_MainParent_Dialog& hub, ZAV_GenericModelessDialog** ppOwnersPointer)
      : ZAV_Waypoints_Dialog(hub, ppOwnersPointer), window_(window) {}

 protected:
  void ZAV_UpdateData() override { window_.Read(); }
  void ZAV_Refresh(unsigned parts) override { window_.Show(parts); }
  // The platform window goes at once, the widget once Qt deletes it.
  void ZAV_DestroyDialog() override {
    ZAV_Waypoints_Dialog::ZAV_DestroyDialog();
    // With WA_DeleteOnClose this close deletes the window later, and its destructor then destroys
    // this logic.
    window_.close();
  }

 private:
  FlightPlanDialog& window_;
};

FlightPlanDialog::FlightPlanDialog(ZAV_MainParent_Dialog& hub, FlightPlanDialog** ownersPointer, QWidget* parent)
    : QDialog(parent), ownersPointer_(ownersPointer) {
  ZAV_CHECK(ownersPointer_ != nullptr);
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(ZAV_Waypoints_Dialog::ZAV_Title);
  Build();
  // Made after Build, since the logic's callbacks read and write the controls.
  logic_ = std::make_unique<Logic_>(*this, hub, &logicPointer_);
  *ownersPointer_ = this;
}

FlightPlanDialog::~FlightPlanDialog() {
  // The logic first: it unregisters from the main window and destroys the rows.
  logic_.reset();
  // The owner's pointer must still name this window, or the check fails before it is cleared.
  ZAV_CHECK(*ownersPointer_ == this);
  *ownersPointer_ = nullptr;
}

bool FlightPlanDialog::LoadFile(const std::filesystem::path& path) { return logic_->ZAV_LoadFile(path); }

ZAV_Waypoints_Dialog& FlightPlanDialog::Logic() { return *logic_; }

void FlightPlanDialog::keyPressEvent(QKeyEvent* event) {
  // Only Escape is passed on as a platform key; every other key is passed as 0 for ZAV_SwallowsKey
  // to judge.
  const platform::WPARAM key = event->key() == Qt::Key_Escape ? platform::VK_ESCAPE : 0;
  if (ZAV_GenericChildDialog::ZAV_SwallowsKey(platform::WM_KEYDOWN, key)) {
    // Accepting here keeps QDialog from seeing the key, so Escape does not reject and close the
    // dialog.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FlightPlanDialog::Build() {
  const DialogUnits units(font());
  setFixedSize(units.X(kWidthDlu), units.Y(kHeightDlu));
  auto place = [&](QWidget* widget, const char* objectName, Place at) {
    widget->setObjectName(objectName);
    widget->setGeometry(units.Rect(at.x, at.y, at.width, at.height));
  };
  auto button = [&](const char* objectName, const char* text, Place at) {
    auto* made = new QPushButton(text, this);
    // Keeps Enter from clicking whichever button last had focus.
    made->setAutoDefault(false);
    place(made, objectName, at);
    return made;
  };
  // Each slot calls the member on the logic only at click time; Logic() dereferences logic_, which
  // exists once the constructor has finished.
  auto act = [this](void (ZAV_Waypoints_Dialog::*action)()) { return [this, action] { (Logic().*action)(); }; };

  connect(button("openFile", "Open file...", {7, 7, 60, 14}), &QPushButton::clicked, this, [this] { ChooseFile(); });
  fileName_ = new QLineEdit(this);
  fileName_->setReadOnly(true);
  place(fileName_, "fileName", {7, 24, 143, 12});
  fileList_ = MakeList(this, "fileList", false);
  place(fileList_, "fileList", {7, 40, 143, 135});
  connect(button("close", "Close", {7, 181, 36, 14}), &QPushButton::clicked, this,
          act(&ZAV_Waypoints_Dialog::ZAV_Close));
  place(new QLabel("ETA:", this), "etaLabel", {48, 183, 16, 8});
  eta_ = new QLineEdit(this);
  eta_->setReadOnly(true);
  eta_->setAlignment(Qt::AlignCenter);
  place(eta_, "eta", {65, 181, 44, 12});
  repeat_ = new QCheckBox("Repeat", this);
  place(repeat_, "repeat", {113, 182, 40, 10});
  // clicked fires only on the user's click, so Show's setChecked does not call ZAV_OnRepeat back.
  connect(repeat_, &QCheckBox::clicked, this, act(&ZAV_Waypoints_Dialog::ZAV_OnRepeat));

  Place at = kFirstMiddleButton;
  for (const MiddleButton& middle : kMiddleButtons) {
    connect(button(middle.objectName, middle.text, at), &QPushButton::clicked, this, act(middle.action));
    at.y += kMiddleButtonStep;
  }
  for (std::size_t n = 0; n < std::size(kStartButtons); ++n) {
    connect(button(kStartButtons[n].objectName, kStartButtons[n].text, kStartButtonPlaces[n]), &QPushButton::clicked,
            this, act(kStartButtons[n].action));
  }
  // Made before the plan list, so the list, a later sibling, is drawn above the group box.
  place(new QGroupBox("Flight plan", this), "flightPlanGroup", {245, 26, 150, 169});
  planList_ = MakeList(this, "planList", true);
  place(planList_, "planList", {251, 37, 138, 152});
}

void FlightPlanDialog::ChooseFile() {
  QFileDialog box(this);
  box.setAcceptMode(QFileDialog::AcceptOpen);
  box.setFileMode(QFileDialog::ExistingFile);
  box.setNameFilters({"Text Files (*.txt)", "All Files (*)"});
  box.setDefaultSuffix("txt");
  // Cancelling or choosing nothing leaves the loaded file as it was.
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
    return;
  }
  // encodeName gives the file name in the local 8-bit encoding for std::filesystem::path;
  // LoadFile's result is not used here.
  LoadFile(QFile::encodeName(box.selectedFiles().front()).toStdString());
}

void FlightPlanDialog::Show(unsigned parts) {
  const ZAV_Waypoints_Dialog& logic = *logic_;
  if ((parts & ZAV_Waypoints_Dialog::ZAV_PART_FILE_LIST) != 0) {
    fileList_->clear();
    for (int row = 0; row < logic.ZAV_GetNFileRows(); ++row) {
      fileList_->addTopLevelItem(MakeRow(RecordTexts(logic.ZAV_GetFileRecord(row))));
    }
    ShowMark(fileList_, logic.ZAV_GetFileMark());
  }
  if ((parts & ZAV_Waypoints_Dialog::ZAV_PART_PLAN_LIST) != 0) {
    planList_->clear();
    for (int row = 0; row < logic.ZAV_GetNPlanRows(); ++row) {
      planList_->addTopLevelItem(MakeRow(QStringList{QString::fromStdString(logic.ZAV_GetPlanMarker(row))} +
                                         RecordTexts(logic.ZAV_GetPlanRecord(row))));
    }
    ShowMark(planList_, logic.ZAV_GetPlanMark());
    // A marked row also takes the keyboard focus to the plan list.
    if (logic.ZAV_GetPlanMark() >= 0) {
      planList_->setFocus();
    }
  } else if ((parts & ZAV_Waypoints_Dialog::ZAV_PART_MARKERS) != 0) {
    // Bounded by both counts: with five plan rows but three items shown, only three markers are
    // updated and no null item is touched.
    for (int row = 0; row < logic.ZAV_GetNPlanRows() && row < planList_->topLevelItemCount(); ++row) {
      planList_->topLevelItem(row)->setText(0, QString::fromStdString(logic.ZAV_GetPlanMarker(row)));
    }
  }
  if ((parts & ZAV_Waypoints_Dialog::ZAV_PART_TEXTS) != 0) {
    eta_->setText(QString::fromStdString(logic.ZAV_GetETAText()));
    fileName_->setText(QString::fromStdString(logic.ZAV_GetFileName()));
    repeat_->setChecked(logic.ZAV_GetRepeat());
  }
}

void FlightPlanDialog::Read() {
  ZAV_Waypoints_Dialog& logic = *logic_;
  // With no current item, indexOfTopLevelItem returns -1, which is passed on as no mark.
  logic.ZAV_SetFileMark(fileList_->indexOfTopLevelItem(fileList_->currentItem()));
  logic.ZAV_SetPlanMark(planList_->indexOfTopLevelItem(planList_->currentItem()));
  logic.ZAV_SetRepeat(repeat_->isChecked());
}

}  // namespace ui
