/*
 * Computes where a child dialog goes over its parent's placeholder. It reads the dialog's controls
 * into members under a semaphore that others share through ZAV_GetLock.
 */
#include "ZAVLIB/Controls/ZAV_GenericChildDialog.h"

#include <cstddef>

#include "ZAVLIB/ZAV_Check.h"

void ZAV_GenericChildDialog::ZAV_CheckParent(const void* pParent) { ZAV_CHECK(pParent != NULL); }

ZAV_GenericChildDialog::ZAV_Placement ZAV_GenericChildDialog::ZAV_PlaceOverPlaceholder(
    const platform::RECT& placeholder, int width, int height, const platform::RECT* offset) {
  // Example: a placeholder at (10,20), 100 by 50, offset 5,6,7,8. The dialog gets (15,26,115,76)
  // and the placeholder (10,20,122,84); the placeholder's old right and bottom are not used. A
  // null offset makes both rectangles equal.
  const platform::RECT margins = offset != nullptr ? *offset : platform::RECT{};
  const int left = placeholder.left + margins.left;
  const int top = placeholder.top + margins.top;
  return {{left, top, left + width, top + height},
          {placeholder.left, placeholder.top, placeholder.left + width + margins.left + margins.right,
           placeholder.top + height + margins.top + margins.bottom}};
}

bool ZAV_GenericChildDialog::ZAV_SwallowsKey(platform::UINT message, platform::WPARAM key) {
  return message == platform::WM_KEYDOWN && key == platform::VK_ESCAPE;
}

ZAV_GenericChildDialog::ZAV_Placement ZAV_GenericChildDialog::ZAV_Create(const void* pParent,
                                                                         platform::WPARAM placeholderId,
                                                                         const platform::RECT& placeholder, int width,
                                                                         int height, const platform::RECT* offset) {
  // The parent is checked before the identifier is taken.
  ZAV_CheckParent(pParent);
  ZAV_CtrlId = placeholderId;
  return ZAV_PlaceOverPlaceholder(placeholder, width, height, offset);
}

bool ZAV_GenericChildDialog::ZAV_ReadControls() {
  // ZAV_UpdateData runs with the lock held. The result is always true.
  ZAV_Lock.acquire();
  ZAV_UpdateData();
  ZAV_Lock.release();
  return true;
}
