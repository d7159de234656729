/*
 * Shows a message box as one line "caption: text" on standard error and flushes it; owner and
 * style are ignored.
 */
#include "ZAV_Platform/Core/MessageBox.h"

#include <cstdio>

namespace platform {

void MessageBox(HWND /*owner*/, std::string_view text, std::string_view caption, UINT /*style*/) {
  // %.*s with explicit lengths is used because a string_view need not end in a null.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(), static_cast<int>(text.size()),
               text.data());
  std::fflush(stderr);
}

}  // namespace platform
