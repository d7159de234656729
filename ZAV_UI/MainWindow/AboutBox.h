#pragma once
// Help ▸ About...: the version, where to send comments, and a button that
// opens the web site.

#include <QDialog>
#include <QPushButton>

namespace ui {

inline constexpr const char* kVersionLine = "Ornavel Version 2.2";

class AboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit AboutBox(QWidget* parent = nullptr);

  QPushButton* WebSiteButton() const { return webSite_; }

 private:
  QPushButton* webSite_;
};

}  // namespace ui
