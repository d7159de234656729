#pragma once
// A modeless dialog its owner knows by one pointer: construction sets the
// owner's pointer to the dialog, destruction checks that it still does and
// sets it to null, so the owner never holds a dangling dialog. The window
// deletes the object after the window is destroyed; closing destroys the
// window; Escape is swallowed.

#include <semaphore>

class ZAV_GenericModelessDialog {
 public:
  explicit ZAV_GenericModelessDialog(ZAV_GenericModelessDialog** ppOwnersPointer);
  virtual ~ZAV_GenericModelessDialog();
  ZAV_GenericModelessDialog(const ZAV_GenericModelessDialog&) = delete;
  ZAV_GenericModelessDialog& operator=(const ZAV_GenericModelessDialog&) = delete;

  // Moves the controls' values into the members under the lock. True when done.
  bool ZAV_ReadControls();
  std::binary_semaphore& ZAV_GetLock() { return ZAV_Lock; }

 protected:
  virtual void ZAV_UpdateData() {}

 private:
  ZAV_GenericModelessDialog** ZAV_ppZAV_GenericModelessDialog;
  std::binary_semaphore ZAV_Lock{1};
};
