#pragma once
// A dialog put as a child over a placeholder control of its parent: it takes
// the placeholder's identifier as its own, keeps its own size, and its
// top-left corner goes to the placeholder's plus the offset's left and top;
// the placeholder grows to the dialog's size plus the offset's left and
// right, top and bottom; the dialog sits just behind the placeholder in the
// z-order. Escape is swallowed, so that it never closes the parent.

#include <semaphore>

#include "ZAV_Platform/Core/Types.h"

class ZAV_GenericChildDialog {
 public:
  struct ZAV_Placement {
    platform::RECT ZAV_Dialog;       // in the parent's client coordinates
    platform::RECT ZAV_Placeholder;  // the placeholder's new rectangle
    friend bool operator==(const ZAV_Placement&, const ZAV_Placement&) = default;
  };

  // A null parent is a broken invariant.
  static void ZAV_CheckParent(const void* pParent);
  // `offset` may be null (all zero).
  static ZAV_Placement ZAV_PlaceOverPlaceholder(const platform::RECT& placeholder, int width, int height,
                                                const platform::RECT* offset);
  // A key-down of Escape.
  static bool ZAV_SwallowsKey(platform::UINT message, platform::WPARAM key);

  ZAV_GenericChildDialog() = default;
  virtual ~ZAV_GenericChildDialog() = default;
  ZAV_GenericChildDialog(const ZAV_GenericChildDialog&) = delete;
  ZAV_GenericChildDialog& operator=(const ZAV_GenericChildDialog&) = delete;

  // Places the dialog (see above) and takes the placeholder's identifier.
  ZAV_Placement ZAV_Create(const void* pParent, platform::WPARAM placeholderId, const platform::RECT& placeholder,
                           int width, int height, const platform::RECT* offset = nullptr);

  // Moves the controls' values into the members under the lock. True when done.
  bool ZAV_ReadControls();

  platform::WPARAM ZAV_GetCtrlId() const { return ZAV_CtrlId; }
  // Other users of the members the controls are read into take it too.
  std::binary_semaphore& ZAV_GetLock() { return ZAV_Lock; }

 protected:
  virtual void ZAV_UpdateData() {}

  platform::WPARAM ZAV_CtrlId = 0;

 private:
  std::binary_semaphore ZAV_Lock{1};
};
