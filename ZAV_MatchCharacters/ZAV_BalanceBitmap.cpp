#include "ZAV_MatchCharacters/ZAV_BalanceBitmap.h"

#include <cmath>
#include <cstdint>

#include "ZAVLIB/ZAV_Check.h"

bool ZAV_BalanceBitmap::ZAV_Balance(int sourceExtentX, int sourceExtentY, const ZAV_Array<unsigned char>& source,
                                    int targetExtentX, int targetExtentY, ZAV_Array<double>& target) {
  ZAV_SourceExtentX = sourceExtentX;
  ZAV_SourceExtentY = sourceExtentY;
  pSource = &source;
  ZAV_TargetExtentX = targetExtentX;
  ZAV_TargetExtentY = targetExtentY;
  pTarget = &target;
  ZAV_CHECK(sourceExtentX >= 0 && sourceExtentY >= 0 && targetExtentX >= 0 && targetExtentY >= 0);
  ZAV_SourceNPixels = ZAV_SourceExtentX * ZAV_SourceExtentY;
  ZAV_TargetNPixels = ZAV_TargetExtentX * ZAV_TargetExtentY;
  ZAV_CHECK(ZAV_SourceNPixels == source.ZAV_GetNElements());
  ZAV_CHECK(ZAV_TargetNPixels == target.ZAV_GetNElements());

  // Centre of brightness, y counted downward from the top row.
  std::int32_t sumB = 0;
  std::int32_t sumXB = 0;
  std::int32_t sumYB = 0;
  for (int y = 0; y < ZAV_SourceExtentY; ++y) {
    for (int x = 0; x < ZAV_SourceExtentX; ++x) {
      const std::int32_t b = source[ZAV_SourceExtentX * (ZAV_SourceExtentY - 1 - y) + x];
      sumB += b;
      sumXB += x * b;
      sumYB += y * b;
    }
  }
  // Without brightness these are not numbers, and the fit test refuses them.
  ZAV_CentreX = static_cast<double>(sumXB) / static_cast<double>(sumB);
  ZAV_CentreY = static_cast<double>(sumYB) / static_cast<double>(sumB);

  ZAV_OffsetX = static_cast<double>(ZAV_TargetExtentX / 2) - ZAV_CentreX;
  ZAV_OffsetY = static_cast<double>(ZAV_TargetExtentY / 2) - ZAV_CentreY;
  if (!(ZAV_OffsetX >= 0.0) || !(ZAV_OffsetY >= 0.0)) {
    return false;
  }
  ZAV_WholeOffsetX = static_cast<int>(std::trunc(ZAV_OffsetX));
  ZAV_WholeOffsetY = static_cast<int>(std::trunc(ZAV_OffsetY));
  ZAV_FractionX = ZAV_OffsetX - ZAV_WholeOffsetX;
  ZAV_FractionY = ZAV_OffsetY - ZAV_WholeOffsetY;
  // The moved character and the extra column and row the spreading fills
  // must lie inside the target.
  if (ZAV_WholeOffsetX + ZAV_SourceExtentX >= ZAV_TargetExtentX) {
    return false;
  }
  if (ZAV_WholeOffsetY + ZAV_SourceExtentY >= ZAV_TargetExtentY) {
    return false;
  }

  // Placement: each source pixel shares its brightness out whole over the
  // four target pixels it overlaps.
  for (int i = 0; i < ZAV_TargetNPixels; ++i) {
    target[i] = 0.0;
  }
  const double fx = ZAV_FractionX;
  const double fy = ZAV_FractionY;
  const double weights[4] = {(1.0 - fx) * (1.0 - fy), (1.0 - fx) * fy, fx * (1.0 - fy), fx * fy};
  if (ZAV_SourceNPixels > 0) {
    // The fit test above keeps every spread pixel inside the target: check
    // the farthest corners once, then add without checks, in the same order.
    ZAV_CHECK(ZAV_WholeOffsetX >= 0 && ZAV_WholeOffsetY >= 0);
    ZAV_CHECK(ZAV_WholeOffsetX + ZAV_SourceExtentX < ZAV_TargetExtentX);
    ZAV_CHECK(ZAV_WholeOffsetY + ZAV_SourceExtentY < ZAV_TargetExtentY);
  }
  const unsigned char* pixels = source.ZAV_GetThePointer();
  double* spread = target.ZAV_GetThePointer();
  for (int y = 0; y < ZAV_SourceExtentY; ++y) {
    const unsigned char* row = pixels + ZAV_SourceExtentX * (ZAV_SourceExtentY - 1 - y);
    // Target rows Y and Y + 1, stored bottom first.
    double* rowY = spread + ZAV_TargetExtentX * (ZAV_TargetExtentY - 1 - (ZAV_WholeOffsetY + y)) + ZAV_WholeOffsetX;
    double* rowY1 = rowY - ZAV_TargetExtentX;
    for (int x = 0; x < ZAV_SourceExtentX; ++x) {
      const double b = row[x];
      rowY[x] += b * weights[0];
      rowY1[x] += b * weights[1];
      rowY[x + 1] += b * weights[2];
      rowY1[x + 1] += b * weights[3];
    }
  }

  // Stretch to 0 .. 255.999.
  double largest = 0.0;
  double smallest = 9999.0;
  for (int i = 0; i < ZAV_TargetNPixels; ++i) {
    const double value = target[i];
    if (value > largest) {
      largest = value;
    }
    if (value < smallest) {
      smallest = value;
    }
  }
  const double factor = 255.999 / (largest - smallest);
  for (int i = 0; i < ZAV_TargetNPixels; ++i) {
    target[i] = (target[i] - smallest) * factor;
  }
  return true;
}
