#pragma once
// A stopwatch reading in seconds from the program's clock; 0 means that it
// was never set (the clock never reads 0).

class ZAV_TimeStamp {
 public:
  ZAV_TimeStamp() = default;

  void ZAV_SetToNow();
  double ZAV_GetSeconds() const { return ZAV_Seconds; }
  // This stamp minus the other, in seconds.
  double ZAV_Difference(const ZAV_TimeStamp& other) const { return ZAV_Seconds - other.ZAV_Seconds; }
  void ZAV_CopyFrom(const ZAV_TimeStamp& other) { ZAV_Seconds = other.ZAV_Seconds; }
  bool ZAV_IsNotSet() const { return ZAV_Seconds == 0.0; }

 private:
  double ZAV_Seconds = 0.0;
};
