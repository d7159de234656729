#pragma once
// The Qt application the charts are drawn in, made on the offscreen platform
// (unless another platform is named) when the program has none yet, and
// ended with this object. Nothing is ever shown: charts need no display.

#include <QtGlobal>

#include <memory>
#include <string>

class QApplication;

namespace ornavel {

class OffscreenGui {
 public:
  OffscreenGui();
  ~OffscreenGui();
  OffscreenGui(const OffscreenGui&) = delete;
  OffscreenGui& operator=(const OffscreenGui&) = delete;

  // Empty when charts can be drawn; else why not.
  const std::string& Problem() const { return problem_; }

 private:
  int argc_ = 1;
  char name_[8] = "ornavel";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
  QtMessageHandler previousHandler_ = nullptr;
  std::string problem_;
};

}  // namespace ornavel
