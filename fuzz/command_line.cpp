// The program's arguments, parsed and checked as the shell hands them over,
// without running the command they name. Input: the arguments separated by
// NUL bytes, as in the process's argument block.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ZAVLIB/ZAV_Check.h"
#include "app/CommandLine/ExitCode.h"
#include "app/CommandLine/Program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> arguments;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\0');
    arguments.emplace_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  std::ostringstream out;
  std::ostringstream err;
  const std::optional<int> status = ornavel::ParseProgramArguments(arguments, out, err);
  if (!status) return 0;
  // Help and the version go to the output; bad usage says what was wrong and where to look.
  if (*status == static_cast<int>(ornavel::ExitCode::Done)) {
    ZAV_CHECK(!out.str().empty());
  } else {
    ZAV_CHECK(*status == static_cast<int>(ornavel::ExitCode::Usage));
    const std::string message = err.str();
    ZAV_CHECK(message.starts_with("ornavel") && message.find("--help") != std::string::npos);
  }
  return 0;
}
