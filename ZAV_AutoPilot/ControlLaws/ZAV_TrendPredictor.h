#pragma once
// Extrapolates a measured value from its last few samples. On a wrapping
// scale (headings, bank) the history is kept continuous across the wrap
// point, and the prediction is brought back into the range.

#include <vector>

#include "ZAVLIB/ZAV_Diagnostic_Type.h"

class ZAV_TrendPredictor {
 public:
  // capacity: how many samples are kept (10 for the PID controller).
  explicit ZAV_TrendPredictor(int capacity);
  virtual ~ZAV_TrendPredictor() = default;

  // Makes the scale wrap from min to max (max - min must be at least 1).
  void ZAV_SetRange(int min, int max);
  void ZAV_AddValue(double value);
  // The value `horizon` samples ahead; 0 while no sample is held.
  double ZAV_Predict(double horizon);
  double ZAV_AddAndPredict(double value, double horizon);

  int ZAV_GetCount() const { return count; }

 private:
  void ZAV_FindOldestAndNewest();
  void ZAV_UnwrapNewest();

  int capacity;
  std::vector<double> values;
  int next = 0;
  int count = 0;
  int oldest = 0;
  int newest = 0;
  ZAV_Diagnostic_Type<int> ZAV_min;
  ZAV_Diagnostic_Type<int> ZAV_max;
  ZAV_Diagnostic_Type<int> ZAV_modulo;  // 0: the scale does not wrap
};
