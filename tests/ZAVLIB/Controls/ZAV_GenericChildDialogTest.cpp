/*
 * Covers the placement, key handling, locking and creation rules of ZAV_GenericChildDialog. The
 * dialog keeps its own width and height at the placeholder's top-left corner, moved by an optional
 * offset. The placeholder is resized to enclose it, so the placeholder's given size does not
 * matter. ZAV_ReadControls calls ZAV_UpdateData while holding the dialog's lock.
 */
#include "ZAVLIB/Controls/ZAV_GenericChildDialog.h"

#include <gtest/gtest.h>

#include "tests/Support/FailedCheckMessage.h"

namespace {

using platform::RECT;
using Placement = ZAV_GenericChildDialog::ZAV_Placement;

TEST(ZAV_GenericChildDialogTest, TheDialogKeepsItsSizeAtThePlaceholderAndThePlaceholderGrowsAroundIt) {
  const RECT offset{4, 6, 8, 10};
  // With offset {4, 6, 8, 10} the dialog moves 4 right and 6 down to {11, 15, 247, 74}. The
  // placeholder grows by 4 + 8 in width and 6 + 10 in height.
  const struct {
    const char* name;
    RECT placeholder;
    int width, height;
    const RECT* offset;
    Placement expected;
  } cases[] = {
      {"no offset", {7, 9, 20, 20}, 236, 59, nullptr, {{7, 9, 243, 68}, {7, 9, 243, 68}}},
      {"offset: moved by left and top, grown by both sides",
       {7, 9, 500, 500},
       236,
       59,
       &offset,
       {{11, 15, 247, 74}, {7, 9, 7 + 236 + 12, 9 + 59 + 16}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ZAV_GenericChildDialog::ZAV_PlaceOverPlaceholder(c.placeholder, c.width, c.height, c.offset), c.expected);
  }
}

TEST(ZAV_GenericChildDialogTest, OnlyAKeyDownOfEscapeIsSwallowed) {
  EXPECT_TRUE(ZAV_GenericChildDialog::ZAV_SwallowsKey(platform::WM_KEYDOWN, platform::VK_ESCAPE));
  EXPECT_FALSE(ZAV_GenericChildDialog::ZAV_SwallowsKey(platform::WM_KEYUP, platform::VK_ESCAPE));
  EXPECT_FALSE(ZAV_GenericChildDialog::ZAV_SwallowsKey(platform::WM_KEYDOWN, platform::VK_RETURN));
}

class Panel : public ZAV_GenericChildDialog {
 public:
  bool lockHeldWhileReading = false;

 protected:
  // try_acquire fails while ZAV_ReadControls holds the lock, so a failure here records that the
  // lock was held.
  void ZAV_UpdateData() override { lockHeldWhileReading = !ZAV_GetLock().try_acquire(); }
};

TEST(ZAV_GenericChildDialogTest, ReadingTheControlsHoldsTheLockAndReleasesIt) {
  Panel panel;
  // Only the address of parent is used, as a non-null parent.
  int parent = 0;
  panel.ZAV_Create(&parent, 1033, {0, 0, 10, 10}, 5, 5);
  EXPECT_EQ(panel.ZAV_GetCtrlId(), 1033u);
  EXPECT_TRUE(panel.ZAV_ReadControls());
  EXPECT_TRUE(panel.lockHeldWhileReading);
  // After reading, the lock is free again; the release undoes this acquire.
  EXPECT_TRUE(panel.ZAV_GetLock().try_acquire());
  panel.ZAV_GetLock().release();
}

TEST(ZAV_GenericChildDialogDeathTest, AChildWithoutAParentIsABrokenInvariant) {
  Panel panel;
  EXPECT_DEATH(panel.ZAV_Create(nullptr, 1033, {0, 0, 10, 10}, 5, 5),
               test_support::FailedCheck("pParent != NULL", "ZAVLIB/Controls/ZAV_GenericChildDialog.cpp"));
}

}  // namespace
