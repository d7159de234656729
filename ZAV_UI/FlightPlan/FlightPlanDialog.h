#pragma once
// The flight plan dialog's window over ZAV_Waypoints_Dialog: modeless,
// titled "Ornavel Flight Plan", laid out on 402 x 202 dialog units. It
// registers itself in the owner's pointer and, through its logic, with the
// main window, and clears both when destroyed; closing it deletes it; Escape
// does nothing. What the flying thread reports reaches it through the main
// window's platform messages, so the thread that made it must dispatch them.
//
// Controls by objectName, left to right: "openFile", "fileName", "fileList",
// "close", "etaLabel", "eta", "repeat", "addOneAtStart", "addOneAtEnd",
// "addAllAtStart", "addAllAtEnd", "deleteOne", "deleteAll", "moveUp",
// "moveDown", "start", "startAtMarked", "stop", "flightPlanGroup", "planList".

#include <QDialog>

#include <filesystem>
#include <memory>

#include "ZAVLIB/Controls/ZAV_GenericModelessDialog.h"

class QCheckBox;
class QLineEdit;
class QTreeWidget;
class ZAV_MainParent_Dialog;
class ZAV_Waypoints_Dialog;

namespace ui {

class FlightPlanDialog : public QDialog {
  Q_OBJECT

 public:
  // The dialog template's size in dialog units.
  static constexpr int kWidthDlu = 402;
  static constexpr int kHeightDlu = 202;

  // Made on the main window's thread, after its start-up.
  FlightPlanDialog(ZAV_MainParent_Dialog& hub, FlightPlanDialog** ownersPointer, QWidget* parent = nullptr);
  ~FlightPlanDialog() override;

  // What "Open file..." does once a file is chosen. False, with nothing
  // changed, when the file cannot be read.
  bool LoadFile(const std::filesystem::path& path);

  ZAV_Waypoints_Dialog& Logic();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class Logic_;

  void Build();
  void ChooseFile();
  // The logic's members into the controls, as far as `parts` says.
  void Show(unsigned parts);
  // The controls into the logic's members.
  void Read();

  FlightPlanDialog** ownersPointer_;
  // The logic's own owner's pointer: it lives exactly as long as the window.
  ZAV_GenericModelessDialog* logicPointer_ = nullptr;
  std::unique_ptr<Logic_> logic_;

  QLineEdit* fileName_ = nullptr;
  QTreeWidget* fileList_ = nullptr;
  QLineEdit* eta_ = nullptr;
  QCheckBox* repeat_ = nullptr;
  QTreeWidget* planList_ = nullptr;
};

}  // namespace ui
