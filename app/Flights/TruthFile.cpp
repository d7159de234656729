#include "app/Flights/TruthFile.h"

#include "app/Flights/TruthRecorder.h"

namespace ornavel {

// Opened afresh at every look and read on from where the last look ended:
// a stream kept open past its end does not see what another process adds on
// every system.
std::optional<simulator::TruthSnapshot> TruthFile::Latest() {
  std::ifstream file(path_, std::ios::binary);
  if (!file.is_open() || !file.seekg(offset_)) {
    return latest_;
  }
  std::string chunk(4096, '\0');
  for (;;) {
    file.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const std::streamsize got = file.gcount();
    if (got <= 0) break;
    offset_ += got;
    partial_.append(chunk.data(), static_cast<std::size_t>(got));
  }
  std::size_t newline;
  while ((newline = partial_.find('\n')) != std::string::npos) {
    if (auto row = TruthRecorder::Parse(std::string_view(partial_).substr(0, newline))) {
      latest_ = row;
    }
    partial_.erase(0, newline + 1);
  }
  return latest_;
}

}  // namespace ornavel
