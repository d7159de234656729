#pragma once
// The truth a simulator in another process writes a row of every second
// (TruthRecorder), read as it grows: each look takes the newest whole row.

#include <fstream>
#include <optional>
#include <string>

#include "ZAV_Simulator/Model/TruthSnapshot.h"

namespace ornavel {

class TruthFile {
 public:
  explicit TruthFile(std::string path) : path_(std::move(path)) {}
  // The newest whole row so far; the one before if nothing new came; null
  // until the first.
  std::optional<simulator::TruthSnapshot> Latest();

 private:
  std::string path_;
  std::streamoff offset_ = 0;  // read so far
  std::string partial_;        // a row still being written
  std::optional<simulator::TruthSnapshot> latest_;
};

}  // namespace ornavel
