/*
 * Shows that ZAV_GenericModelessDialog writes itself into the owner's pointer when made and clears
 * it when destroyed. On the way out it checks that the pointer still names it.
 */
#include "ZAVLIB/Controls/ZAV_GenericModelessDialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/Support/FailedCheckMessage.h"

namespace {

TEST(ZAV_GenericModelessDialogTest, TheOwnersPointerNamesTheDialogForItsLifetimeOnly) {
  ZAV_GenericModelessDialog* owners = nullptr;
  auto dialog = std::make_unique<ZAV_GenericModelessDialog>(&owners);
  EXPECT_EQ(owners, dialog.get());
  EXPECT_TRUE(dialog->ZAV_ReadControls());
  // Destroying the dialog is what sets the owner's pointer back to null.
  dialog.reset();
  EXPECT_EQ(owners, nullptr);
}

TEST(ZAV_GenericModelessDialogDeathTest, AnOwnersPointerChangedBehindTheDialogsBackIsABrokenInvariant) {
  EXPECT_DEATH(
      {
        ZAV_GenericModelessDialog* owners = nullptr;
        ZAV_GenericModelessDialog first(&owners);
        ZAV_GenericModelessDialog second(&owners);
        // `second` goes first and clears the pointer; `first` then finds it is no longer named.
      },
      test_support::FailedCheck("*ZAV_ppZAV_GenericModelessDialog == this",
                                "ZAVLIB/Controls/ZAV_GenericModelessDialog.cpp"));
}

}  // namespace
