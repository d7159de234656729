#pragma once
// When a flight's table gets a row: every 10 virtual seconds, and at the
// last look whenever it comes.

namespace ornavel {

class RowSchedule {
 public:
  static constexpr double kRowSeconds = 10.0;

  // Asked once a look, in order.
  bool Due(double elapsedS, bool last) {
    // Looks land on the row's second give or take the clock's rounding.
    if (elapsedS >= nextS_ - 1e-6 || last) {
      nextS_ += kRowSeconds;
      return true;
    }
    return false;
  }

 private:
  double nextS_ = kRowSeconds;
};

}  // namespace ornavel
