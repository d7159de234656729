#pragma once
// A dialog put over a placeholder widget of its parent (ZAV_GenericChildDialog
// places it). Escape is swallowed here, so that it never reaches and closes
// the dialog the child sits in.

#include <QWidget>

#include "ZAVLIB/Controls/ZAV_GenericChildDialog.h"
#include "ZAV_Platform/Core/Types.h"

namespace ui {

class GenericChildDialog : public QWidget {
  Q_OBJECT

 public:
  // A null parent is a broken invariant.
  explicit GenericChildDialog(QWidget* pParent);

  // `placeholder` is a child of the same parent. Lay the contents out first:
  // the dialog keeps its size (its size hint when it was never resized).
  void PlaceOver(QWidget* placeholder, platform::WPARAM placeholderId, const platform::RECT* offset = nullptr);

  virtual ZAV_GenericChildDialog& ChildLogic() { return ownLogic_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ZAV_GenericChildDialog ownLogic_;
};

}  // namespace ui
