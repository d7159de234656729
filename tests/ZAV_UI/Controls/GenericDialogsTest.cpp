/*
 * Checks how GenericChildDialog is placed and how both dialog kinds handle keys, in an offscreen
 * Qt application. A child dialog placed over a placeholder takes the placeholder's position plus
 * an offset, its object name and a control id, and the placeholder grows to enclose it. Escape
 * closes neither the dialog around a child nor a modeless dialog. A modeless dialog stores itself
 * in the owner's pointer and clears that pointer when it is deleted.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include "ZAV_UI/Controls/GenericChildDialog.h"
#include "ZAV_UI/Controls/GenericModelessDialog.h"
#include "tests/ZAV_UI/Controls/OffscreenApplication.h"

namespace ui {
namespace {

class GenericDialogsTest : public controls_test::OffscreenTest {};

TEST_F(GenericDialogsTest, AChildDialogSitsOverItsPlaceholderWhichGrowsAroundIt) {
  QDialog parent;
  parent.resize(500, 400);
  auto* placeholder = new QGroupBox(&parent);
  placeholder->setObjectName("placeholder");
  placeholder->setGeometry(12, 18, 5, 5);
  auto* child = new GenericChildDialog(&parent);
  child->resize(236, 59);
  const platform::RECT offset{4, 6, 8, 10};
  // The child lands at the placeholder's (12, 18) plus the offset's left 4 and top 6, giving (16,
  // 24). The placeholder becomes the child's size plus left and right (4 + 8 = 12) by plus top and
  // bottom (6 + 10 = 16).
  child->PlaceOver(placeholder, 1033, &offset);
  EXPECT_EQ(child->geometry(), QRect(16, 24, 236, 59));
  EXPECT_EQ(placeholder->geometry(), QRect(12, 18, 236 + 12, 59 + 16));
  EXPECT_EQ(child->objectName(), "placeholder");
  EXPECT_EQ(child->ChildLogic().ZAV_GetCtrlId(), 1033u);
  // Just behind the placeholder in the z-order: the sibling drawn right before it.
  const QObjectList& siblings = parent.children();
  EXPECT_EQ(siblings.indexOf(child) + 1, siblings.indexOf(placeholder));
}

TEST_F(GenericDialogsTest, EscapeInAChildDialogDoesNotCloseTheDialogAroundIt) {
  QDialog parent;
  auto* placeholder = new QGroupBox(&parent);
  auto* child = new GenericChildDialog(&parent);
  auto* layout = new QVBoxLayout(child);
  layout->addWidget(new QLabel("heading"));
  child->PlaceOver(placeholder, 1);
  child->setFocusPolicy(Qt::StrongFocus);
  parent.show();
  child->setFocus();
  QTest::keyClick(child, Qt::Key_Escape);
  EXPECT_TRUE(parent.isVisible());
  EXPECT_EQ(parent.result(), 0);
}

TEST_F(GenericDialogsTest, AModelessDialogClearsItsOwnersPointerWhenClosedAndIgnoresEscape) {
  ZAV_GenericModelessDialog* owners = nullptr;
  // The constructor stores the new dialog in the pointer it is given, before anything is shown.
  QPointer<GenericModelessDialog> dialog = new GenericModelessDialog(&owners);
  EXPECT_EQ(owners, static_cast<ZAV_GenericModelessDialog*>(dialog.data()));
  dialog->show();
  QTest::keyClick(dialog.data(), Qt::Key_Escape);
  EXPECT_TRUE(dialog->isVisible());

  dialog->close();
  // Deletion after close is deferred, so the pending DeferredDelete events are processed here.
  // After that, the QPointer is null and the destructor has cleared the owner's pointer.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(owners, nullptr);
}

}  // namespace
}  // namespace ui
