/*
 * Joins a Qt line edit and two arrow buttons to ZAV_CEditWithSpinner. Before each key press
 * reaches the edit, the filter gives the logic the current text and selection, textChanged then
 * reports the result, and the logic answers through SetText and SetSelection. The Up and Down keys
 * and the arrow clicks become steps.
 */
#include "ZAV_UI/Controls/EditWithSpinner.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ui {

// logic_ is declared after the three widgets, so they exist when it is built.
EditWithSpinner::EditWithSpinner(QWidget* parent)
    : QWidget(parent),
      edit_(new QLineEdit(this)),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)),
      logic_({[this](const std::string& text) { SetText(text); },
              [this](ZAV_CEditWithSpinner::ZAV_Selection selection) { SetSelection(selection); }}) {
  // Every change must come through a keystroke, which is remembered first:
  // no context-menu paste, no dropped text.
  edit_->setContextMenuPolicy(Qt::NoContextMenu);
  edit_->setAcceptDrops(false);
  edit_->installEventFilter(this);
  {
    // The starting value is shown without textChanged reaching the logic, since no keystroke came
    // before it.
    const QSignalBlocker quiet(edit_);
    edit_->setText(QString::number(logic_.ZAV_GetValue()));
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* arrow : {up_, down_}) {
    // Holding an arrow repeats its click, and with no focus the caret stays in the edit.
    arrow->setAutoRepeat(true);
    arrow->setFocusPolicy(Qt::NoFocus);
  }
  auto* arrows = new QVBoxLayout;
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  arrows->addWidget(up_);
  arrows->addWidget(down_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(edit_);
  layout->addLayout(arrows);
  setFocusProxy(edit_);

  connect(edit_, &QLineEdit::textChanged, this,
          [this](const QString& text) { logic_.ZAV_OnTextChanged(text.toStdString()); });
  connect(up_, &QToolButton::clicked, this, [this] { logic_.ZAV_OnArrow(true); });
  connect(down_, &QToolButton::clicked, this, [this] { logic_.ZAV_OnArrow(false); });
}

bool EditWithSpinner::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      logic_.ZAV_OnArrow(key == Qt::Key_Up);
      // Consumed here, so the edit never handles these keys itself.
      return true;
    }
    logic_.ZAV_BeforeKeystroke(edit_->text().toStdString(), Selection());
  }
  return QWidget::eventFilter(watched, event);
}

void EditWithSpinner::SetText(const std::string& text) { edit_->setText(QString::fromStdString(text)); }

void EditWithSpinner::SetSelection(ZAV_CEditWithSpinner::ZAV_Selection selection) {
  // Equal ends mean a bare caret; otherwise, for example, 2 to 5 selects three characters.
  if (selection.ZAV_Start == selection.ZAV_End) {
    edit_->setCursorPosition(selection.ZAV_Start);
  } else {
    edit_->setSelection(selection.ZAV_Start, selection.ZAV_End - selection.ZAV_Start);
  }
}

ZAV_CEditWithSpinner::ZAV_Selection EditWithSpinner::Selection() const {
  if (edit_->hasSelectedText()) {
    return {edit_->selectionStart(), edit_->selectionEnd()};
  }
  return {edit_->cursorPosition(), edit_->cursorPosition()};
}

}  // namespace ui
