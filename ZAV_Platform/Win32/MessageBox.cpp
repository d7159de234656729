#include "ZAV_Platform/Core/MessageBox.h"

#include <cstdio>
#include <string>

#include "ZAV_Platform/Win32/WindowsApi.h"

namespace platform {

namespace {

// Built as a console program (the command line, the tests) or with windows
// of its own: the image's subsystem says which, whatever console it runs in.
bool IsConsoleProgram() {
  const auto* image = reinterpret_cast<const unsigned char*>(::GetModuleHandleA(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
  return nt->OptionalHeader.Subsystem == IMAGE_SUBSYSTEM_WINDOWS_CUI;
}

}  // namespace

// A console program says it on standard error, as on Linux, so a script or
// a test is never held by a box nobody will close; a program with windows
// shows the box.
void MessageBox(HWND /*owner*/, std::string_view text, std::string_view caption, UINT style) {
  if (IsConsoleProgram()) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                 static_cast<int>(text.size()), text.data());
    std::fflush(stderr);
    return;
  }
  ::MessageBoxA(nullptr, std::string(text).c_str(), std::string(caption).c_str(), style);
}

}  // namespace platform
