#include "app/Flights/TruthFile.h"

#include "app/Flights/TruthRecorder.h"

namespace ornavel {

std::optional<simulator::TruthSnapshot> TruthFile::Latest() {
  if (!file_.is_open()) {
    file_.open(path_, std::ios::binary);
    if (!file_.is_open()) {
      return latest_;
    }
  }
  file_.clear();  // past the end last time: read on from there
  std::string chunk(4096, '\0');
  for (;;) {
    file_.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const std::streamsize got = file_.gcount();
    if (got <= 0) break;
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
