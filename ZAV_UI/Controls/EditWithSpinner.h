#pragma once
// The number entry with its spin arrows: the line edit and two arrow
// buttons, every keystroke, text change and arrow forwarded to
// ZAV_CEditWithSpinner, which decides the text and reports the value. The
// Up and Down keys step like the arrows.

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

#include "ZAVLIB/Controls/ZAV_CEditWithSpinner.h"

namespace ui {

class EditWithSpinner : public QWidget {
  Q_OBJECT

 public:
  explicit EditWithSpinner(QWidget* parent = nullptr);

  ZAV_CEditWithSpinner& Logic() { return logic_; }
  QLineEdit* Edit() const { return edit_; }
  QToolButton* UpArrow() const { return up_; }
  QToolButton* DownArrow() const { return down_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetText(const std::string& text);
  void SetSelection(ZAV_CEditWithSpinner::ZAV_Selection selection);
  ZAV_CEditWithSpinner::ZAV_Selection Selection() const;

  QLineEdit* edit_;
  QToolButton* up_;
  QToolButton* down_;
  ZAV_CEditWithSpinner logic_;
};

}  // namespace ui
