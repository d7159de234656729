#pragma once
// The main window: the menu, the three views sharing the client area (the
// normal-view panel, the diagnostic view, the empty main-view text box) and
// the hub under them, which makes and ends the five worker threads and
// relays every message between them and the views. Always on top and
// transparent as the panel's slider says; the flight plan dialog opens from
// here. Closing it ends the threads (at most ZAV_EndWaitMilliseconds).
//
// Everything here, the hub's platform window and the views' included, lives
// on the thread that made it; the window's pump runs their platform messages
// there every few milliseconds (on the simulated clock, run
// PlatformMessagePump::RunFor instead).
//
// Menu, in this order ("▸" a submenu):
//   File: Always on top, Exit
//   Diagnostic View, Normal View (on the bar itself)
//   Options: Flight data recorder, Fly inverted, Ground hugging, Marker
//            tones, Plane ▸ (SR22, F-16, Other), Flight Plan...
//   Diagnostics: Beeps, Flash stick position, Main View, Replay image ▸
//            (Altitude, BankT, BankB, BankL, BankR, Heading, Speed,
//            Vertical speed), Save bitmaps
//   Help: About...
// Option, plane and always-on-top items are checked while on; the checks
// are refreshed whenever a menu opens. F1 opens the web site.

#include <QMainWindow>
#include <QPlainTextEdit>

#include <atomic>
#include <memory>
#include <vector>

#include "ZAV_AutoPilot/MainWindow/ZAV_FlightDataRecorder.h"
#include "ZAV_AutoPilot/MainWindow/ZAV_WorkerThreadClasses.h"
#include "ZAV_Platform/Core/Types.h"
#include "ZAV_UI/MainWindow/MainWindowHub.h"
#include "ZAV_UI/MainWindow/NormalViewPanel.h"
#include "ZAV_UI/MainWindow/PlatformMessagePump.h"

class QAction;
class QDialog;
class QGroupBox;
class QMenu;

namespace ui {

class FlightPlanDialog;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The dialog template's size in dialog units: the main view's client area.
  static constexpr int kWidthUnits = 350;
  static constexpr int kHeightUnits = 271;
  // Where Replay image's file box starts.
  static constexpr const char* kReplayFolder = "/tmp/Ornavel";

  // Makes the hub's window, the views and the menus on the calling thread,
  // shows the normal view, goes on top, starts the threads (with the hub's
  // start-up) and the pump.
  explicit MainWindow(const ZAV_WorkerThreadClasses& classes = ZAV_TheWorkerThreadClasses(),
                      ZAV_FlightDataRecorder& recorder = ZAV_FlightDataRecorder::ZAV_TheRecorder(),
                      QWidget* parent = nullptr);
  // Shuts down if closing did not, then ends the views before the hub.
  ~MainWindow() override;

  ZAV_MainParent_Dialog& Hub() { return *hub_; }
  PlatformMessagePump& Pump() { return *pump_; }
  NormalViewPanel* Panel() const { return panel_; }
  QWidget* DiagnosticViewWidget() const { return diagnosticView_; }
  QPlainTextEdit* MainViewText() const { return mainViewText_; }
  // The open flight plan dialog, or null.
  QDialog* FlightPlan() const;
  bool IsAlwaysOnTop() const { return alwaysOnTop_; }

  // The menu's commands.
  void ShowDiagnosticView();
  void ShowNormalView();
  void ShowMainView();
  void ToggleAlwaysOnTop();
  void OpenFlightPlan();
  // Opens the file box; the chosen bitmap goes to the HUD thread to be read
  // by reader `reader` (Altitude 0, BankT 1, BankB 2, BankL 3, BankR 4,
  // Heading 5, Speed 6, Vertical speed 8).
  void ReplayImage(int reader);
  void ShowAbout();

  // Ends the flight plan dialog and the threads; true when all five ended
  // within the wait. Closing the window does it.
  bool ShutDown();

 signals:
  void Closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct OptionItem {
    QAction* action;
    std::atomic<bool>* option;
  };

  void MakeMenus();
  QMenu* MakeOptionsMenu();
  QMenu* MakeDiagnosticsMenu();
  QAction* AddOption(QMenu* menu, const char* text, std::atomic<bool>& option);
  void RefreshChecks();
  void ApplyTransparency(int alpha);
  // Resizes the window so that its client area is the view's size.
  void FitClientTo(const QWidget* view);

  // The parts that need the other views' classes.
  void MakeDiagnosticView(QWidget* client);
  void CloseFlightPlan();

  std::unique_ptr<MainWindowHub> hub_;
  PlatformMessagePump* pump_;
  QWidget* client_ = nullptr;
  QPlainTextEdit* mainViewText_ = nullptr;
  QGroupBox* placeholder_ = nullptr;
  QWidget* diagnosticView_ = nullptr;
  platform::HWND diagnosticViewHandle_ = 0;
  NormalViewPanel* panel_ = nullptr;
  FlightPlanDialog* flightPlanDialog_ = nullptr;

  bool alwaysOnTop_ = false;
  bool shutDown_ = false;
  bool allThreadsEnded_ = false;
  QAction* alwaysOnTopItem_ = nullptr;
  std::vector<OptionItem> optionItems_;
  std::vector<QAction*> planeItems_;
};

}  // namespace ui
