#include "ZAVLIB/ZAV_Check.h"

#include <exception>
#include <string>

#include "ZAV_Platform/Core/MessageBox.h"

void ZAV_CheckFailed(const char* expression, const char* file, int line) {
  const std::string message = std::string("ZAV_Check:\n(") + expression + ")\nis not true at\n" + file + ":" +
                              std::to_string(line);
  platform::MessageBox(0, message, "Ornavel",
                       platform::MB_ICONHAND | platform::MB_SYSTEMMODAL | platform::MB_SETFOREGROUND |
                           platform::MB_TOPMOST);
  // No destructors, no flushing: the process ends here.
  std::terminate();
}
