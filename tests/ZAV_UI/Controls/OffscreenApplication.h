#pragma once
// The widgets' tests run on Qt's offscreen platform: no display needed.
// One application per test, made before and ended after its widgets.

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

namespace controls_test {

class OffscreenTest : public testing::Test {
 private:
  static int& Arguments() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    return argc;
  }
  static inline char name_[] = "test_controls";
  static inline char* argv_[] = {name_, nullptr};
  QApplication application_{Arguments(), argv_};
};

}  // namespace controls_test
