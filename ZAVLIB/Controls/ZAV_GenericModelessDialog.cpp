/*
 * Ties the dialog's lifetime to one owner pointer and reads its controls under its own semaphore.
 */
#include "ZAVLIB/Controls/ZAV_GenericModelessDialog.h"

#include "ZAVLIB/ZAV_Check.h"

ZAV_GenericModelessDialog::ZAV_GenericModelessDialog(ZAV_GenericModelessDialog** ppOwnersPointer)
    : ZAV_ppZAV_GenericModelessDialog(ppOwnersPointer) {
  ZAV_CHECK(ZAV_ppZAV_GenericModelessDialog != nullptr);
  *ZAV_ppZAV_GenericModelessDialog = this;
}

ZAV_GenericModelessDialog::~ZAV_GenericModelessDialog() {
  // Fails if the owner's pointer was pointed elsewhere during the dialog's life.
  ZAV_CHECK(*ZAV_ppZAV_GenericModelessDialog == this);
  *ZAV_ppZAV_GenericModelessDialog = nullptr;
}

bool ZAV_GenericModelessDialog::ZAV_ReadControls() {
  ZAV_Lock.acquire();
  ZAV_UpdateData();
  ZAV_Lock.release();
  return true;
}
