/*
 * Builds the About dialog: the painted program icon beside the version line and a word-wrapped
 * request for comments, above a button row with OK and the web site button. OK accepts the dialog;
 * the web site button calls OpenWebSite with this box as parent.
 */
#include "ZAV_UI/MainWindow/AboutBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ZAV_UI/MainWindow/Icons.h"
#include "ZAV_UI/MainWindow/WebSite.h"

namespace ui {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent), webSite_(new QPushButton("Web site", this)) {
  setWindowTitle("About Ornavel");
  auto* icon = new QLabel(this);
  icon->setPixmap(ProgramIcon().pixmap(32, 32));
  auto* version = new QLabel(QString::fromLatin1(kVersionLine), this);
  version->setObjectName("version");
  auto* comments = new QLabel(
      QString("Comments and ideas are welcome: please send them by e-mail to %1.").arg(kCommentsAddress), this);
  comments->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // An ActionRole button neither accepts nor rejects, so clicking it leaves the box open.
  buttons->addButton(webSite_, QDialogButtonBox::ActionRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(webSite_, &QPushButton::clicked, this, [this] { OpenWebSite(this); });

  auto* text = new QVBoxLayout;
  text->addWidget(version);
  text->addWidget(comments);
  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  top->addLayout(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
}

}  // namespace ui
