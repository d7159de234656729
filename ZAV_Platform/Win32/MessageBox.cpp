#include "ZAV_Platform/Core/MessageBox.h"

#include <cstdio>
#include <string>

#include "ZAV_Platform/Win32/WindowsApi.h"

namespace platform {

// A console program says it on its console, as on Linux, so a script or a
// test is never held by a box nobody will close; a program without one
// shows the box.
void MessageBox(HWND /*owner*/, std::string_view text, std::string_view caption, UINT style) {
  if (::GetConsoleWindow() != nullptr) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
    return;
  }
  ::MessageBoxA(nullptr, std::string(text).c_str(), std::string(caption).c_str(), style);
}

}  // namespace platform
