/*
 * Assembles the main window around a MainWindowHub whose platform window is created first, then
 * three views that share the client area, shown one at a time: the diagnostic view, the
 * normal-view panel placed over a hidden group-box placeholder, and a read-only main-view text
 * box. Menu items toggle the hub's atomic options, choose the aircraft, open the flight plan, post
 * replay images to the HUD worker and show About; their check marks are re-read from the hub when
 * a menu opens and when the hub reports options or commands changed. ShutDown runs once, from
 * closing or destruction.
 */
#include "ZAV_UI/MainWindow/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include <array>

#include "ZAV_AutoPilot/Records/ZAV_Messages.h"
#include "ZAV_AutoPilot/Records/ZAV_Options.h"
#include "ZAV_AutoPilot/ScreenReading/ZAV_Thread_HUD.h"
#include "ZAV_UI/Controls/DialogUnits.h"
#include "ZAV_UI/MainWindow/AboutBox.h"
#include "ZAV_UI/MainWindow/Icons.h"
#include "ZAV_UI/MainWindow/WebSite.h"

namespace ui {

namespace {

// The placeholder's identifier, which the child views take as their own.
constexpr platform::WPARAM kPlaceholderId = 1001;

// The index is the aircraft number passed to ZAV_ChooseAircraft and compared with the command's
// aircraft in RefreshChecks.
constexpr std::array<const char*, 3> kPlanes = {"SR22", "F-16", "Other"};

struct ReplayItem {
  const char* text;
  // Posted with the chosen file to the HUD thread; the numbers skip 7, so Vertical speed sends 8.
  int reader;
};
constexpr std::array<ReplayItem, 8> kReplayItems = {{{"Altitude", 0},
                                                     {"BankT", 1},
                                                     {"BankB", 2},
                                                     {"BankL", 3},
                                                     {"BankR", 4},
                                                     {"Heading", 5},
                                                     {"Speed", 6},
                                                     {"Vertical speed", 8}}};

}  // namespace

MainWindow::MainWindow(const ZAV_WorkerThreadClasses& classes, ZAV_FlightDataRecorder& recorder, QWidget* parent)
    : QMainWindow(parent),
      hub_(std::make_unique<MainWindowHub>(MainWindowHub::Windows{[this](int alpha) { ApplyTransparency(alpha); },
                                                                  [this](platform::UINT message) {
                                                                    // Only these two messages re-read the menu checks.
                                                                    if (message == ZAV_MSG_OPTIONS_CHANGED ||
                                                                        message == ZAV_MSG_COMMANDS) {
                                                                      RefreshChecks();
                                                                    }
                                                                  }},
                                           classes, recorder)),
      pump_(new PlatformMessagePump(this)) {
  setWindowTitle("Ornavel");
  // The views post to the hub from the start, so its window comes first.
  hub_->Create("Ornavel");

  const DialogUnits units(font());
  client_ = new QWidget(this);
  client_->setObjectName("client");
  setCentralWidget(client_);
  client_->installEventFilter(this);
  mainViewText_ = new QPlainTextEdit(client_);
  mainViewText_->setObjectName("mainView");
  mainViewText_->setReadOnly(true);
  mainViewText_->hide();
  placeholder_ = new QGroupBox(client_);
  // The placeholder gives the panel's place and size; it stays hidden itself.
  placeholder_->setGeometry(QRect(QPoint(0, 0), units.Size(kWidthUnits, kHeightUnits)));
  placeholder_->hide();
  MakeMenus();
  // The window gets the client size in pixels plus the menu bar's height.
  resize(units.Size(kWidthUnits, kHeightUnits) + QSize(0, menuBar()->sizeHint().height()));

  MakeDiagnosticView(client_);
  // The diagnostic view shares the placeholder's top left corner with the panel.
  diagnosticView_->move(placeholder_->pos());
  panel_ = new NormalViewPanel(client_, hub_->GetSafeHwnd());
  panel_->PlaceOver(placeholder_, kPlaceholderId);
  // Both views' handles reach the hub before ZAV_StartUp runs.
  hub_->ZAV_SetDiagnosticView(diagnosticViewHandle_);
  hub_->ZAV_SetNormalViewPanel(panel_->Handle());

  ShowNormalView();
  alwaysOnTop_ = false;
  // alwaysOnTop_ is cleared and then toggled, so the window starts on top with the menu check
  // matching.
  ToggleAlwaysOnTop();
  hub_->ZAV_StartUp();
  setWindowIcon(ProgramIcon());
  // The pump starts last, once the hub and views are in place.
  pump_->Start();
}

MainWindow::~MainWindow() {
  // Returns at once if closeEvent has already shut down.
  ShutDown();
  // The views hold the hub's window and the hub; they go before it.
  delete diagnosticView_;
  delete panel_;
}

void MainWindow::MakeMenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = bar->addMenu("File");
  alwaysOnTopItem_ = file->addAction("Always on top", this, &MainWindow::ToggleAlwaysOnTop);
  alwaysOnTopItem_->setCheckable(true);
  file->addSeparator();
  file->addAction("Exit", this, &QWidget::close);
  bar->addAction("Diagnostic View", this, &MainWindow::ShowDiagnosticView);
  bar->addAction("Normal View", this, &MainWindow::ShowNormalView);
  bar->addMenu(MakeOptionsMenu());
  bar->addMenu(MakeDiagnosticsMenu());
  QMenu* help = bar->addMenu("Help");
  help->addAction("About...", this, &MainWindow::ShowAbout);
  auto* webSite = new QAction(this);
  // Added to the window rather than a menu, so the help-contents key opens the web site anywhere
  // in the window.
  webSite->setShortcut(QKeySequence::HelpContents);
  connect(webSite, &QAction::triggered, this, [this] { OpenWebSite(this); });
  addAction(webSite);
  // Connects each QMenu that findChildren finds, recursively, under the menu bar.
  for (QMenu* menu : bar->findChildren<QMenu*>()) {
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::RefreshChecks);
  }
}

QMenu* MainWindow::MakeOptionsMenu() {
  auto* options = new QMenu("Options", this);
  AddOption(options, "Flight data recorder", ZAV_FlightDataRecorderEnabled);
  AddOption(options, "Fly inverted", ZAV_FlyInvertedEnabled);
  AddOption(options, "Ground hugging", ZAV_GroundHuggingEnabled);
  AddOption(options, "Marker tones", ZAV_MarkerTonesEnabled);
  AddOption(options, "Aided approach", ZAV_AidedApproachEnabled);
  QMenu* plane = options->addMenu("Plane");
  for (int aircraft = 0; aircraft < static_cast<int>(kPlanes.size()); ++aircraft) {
    QAction* item = plane->addAction(kPlanes[static_cast<std::size_t>(aircraft)], this,
                                     [this, aircraft] { hub_->ZAV_ChooseAircraft(aircraft); });
    item->setCheckable(true);
    planeItems_.push_back(item);
  }
  options->addAction("Flight Plan...", this, &MainWindow::OpenFlightPlan);
  return options;
}

QMenu* MainWindow::MakeDiagnosticsMenu() {
  auto* diagnostics = new QMenu("Diagnostics", this);
  AddOption(diagnostics, "Beeps", ZAV_BeepsEnabled);
  AddOption(diagnostics, "Flash stick position", ZAV_FlashStickPositionEnabled);
  diagnostics->addAction("Main View", this, &MainWindow::ShowMainView);
  QMenu* replay = diagnostics->addMenu("Replay image");
  for (const ReplayItem& item : kReplayItems) {
    replay->addAction(item.text, this, [this, reader = item.reader] { ReplayImage(reader); });
  }
  AddOption(diagnostics, "Save bitmaps", ZAV_SaveBitmapsEnabled);
  return diagnostics;
}

QAction* MainWindow::AddOption(QMenu* menu, const char* text, std::atomic<bool>& option) {
  // The option is held by reference here and by address in optionItems_, so it must outlive the
  // window.
  QAction* item = menu->addAction(text, this, [this, &option] { hub_->ZAV_ToggleOption(option); });
  item->setCheckable(true);
  optionItems_.push_back({item, &option});
  return item;
}

void MainWindow::RefreshChecks() {
  for (const OptionItem& item : optionItems_) {
    item.action->setChecked(item.option->load());
  }
  // An aircraft number outside the list leaves every Plane item unchecked.
  const int aircraft = hub_->ZAV_GetCommand().ZAV_Aircraft().ZAV_GetTheValue();
  for (int n = 0; n < static_cast<int>(planeItems_.size()); ++n) {
    planeItems_[static_cast<std::size_t>(n)]->setChecked(n == aircraft);
  }
  alwaysOnTopItem_->setChecked(alwaysOnTop_);
}

void MainWindow::ShowDiagnosticView() {
  mainViewText_->hide();
  panel_->hide();
  diagnosticView_->show();
  FitClientTo(diagnosticView_);
}

void MainWindow::ShowNormalView() {
  mainViewText_->hide();
  diagnosticView_->hide();
  panel_->show();
  FitClientTo(panel_);
}

void MainWindow::ShowMainView() {
  diagnosticView_->hide();
  panel_->hide();
  mainViewText_->show();
}

void MainWindow::FitClientTo(const QWidget* view) {
  // The menu bar wraps in a narrow window, so its height is asked for the new width.
  const int width = view->width();
  resize(width, view->height() + menuBar()->heightForWidth(width));
}

void MainWindow::ToggleAlwaysOnTop() {
  alwaysOnTop_ = !alwaysOnTop_;
  // Changing a window's flags hides it; it comes back where it was.
  const bool shown = isVisible();
  const QRect where = geometry();
  setWindowFlag(Qt::WindowStaysOnTopHint, alwaysOnTop_);
  if (shown) {
    setGeometry(where);
    show();
  }
  RefreshChecks();
}

void MainWindow::ReplayImage(int reader) {
  QFileDialog box(this, "Replay image", kReplayFolder, "Bitmap Files (*.bmp);;All Files (*)");
  box.setObjectName("replayImage");
  box.setOption(QFileDialog::DontUseNativeDialog);
  box.setAcceptMode(QFileDialog::AcceptOpen);
  box.setFileMode(QFileDialog::ExistingFile);
  box.setDefaultSuffix("bmp");
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
    return;
  }
  platform::CWinThread* hud = hub_->ZAV_GetWorkerThreads()[ZAV_MainParent_Dialog::ZAV_WORKER_HUD];
  // With no HUD thread running, the chosen file is dropped without a message.
  if (hud != nullptr) {
    ZAV_Thread_HUD::ZAV_PostReplayImage(hud, reader, box.selectedFiles().front().toStdString());
  }
}

void MainWindow::ShowAbout() {
  AboutBox about(this);
  about.exec();
}

bool MainWindow::ShutDown() {
  // Later calls return the first call's result without shutting down again.
  if (shutDown_) {
    return allThreadsEnded_;
  }
  shutDown_ = true;
  // The pump stops before the hub ends its threads.
  pump_->Stop();
  CloseFlightPlan();
  allThreadsEnded_ = hub_->ZAV_ShutDown();
  return allThreadsEnded_;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  ShutDown();
  event->accept();
  // Closed is emitted only after the threads have been asked to end.
  emit Closed();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The main view's text box fills the client area.
  if (watched == client_ && event->type() == QEvent::Resize) {
    // Keeps the main-view text box filling the client area on every resize.
    mainViewText_->setGeometry(client_->rect());
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace ui
