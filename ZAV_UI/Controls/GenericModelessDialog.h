#pragma once
// A modeless dialog over ZAV_GenericModelessDialog: closing destroys the
// window and the object then deletes itself, clearing the owner's pointer.
// Escape is swallowed.

#include <QDialog>

#include "ZAVLIB/Controls/ZAV_GenericModelessDialog.h"

namespace ui {

class GenericModelessDialog : public QDialog, public ZAV_GenericModelessDialog {
  Q_OBJECT

 public:
  GenericModelessDialog(ZAV_GenericModelessDialog** ppOwnersPointer, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
