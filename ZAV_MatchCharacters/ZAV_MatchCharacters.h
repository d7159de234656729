#pragma once
// The character templates and the matching of a balanced character image
// against them. One object per HUD thread, shared by all its number areas.
//
// The templates come from resource 151 of type "binary" (38,828 bytes,
// little-endian):
//   0   uint32  ZAV_NPixels  (323 = 17 x 19)
//   4   uint32  ZAV_NAnswers (15)
//   8   ZAV_NAnswers records, in AnswerN order:
//         uint32  NSamples
//         ZAV_NPixels IEEE-754 doubles: the sums of NSamples balanced
//         samples, bottom row of the 17 x 19 image first
// AnswerN: 0 minus sign, 1 .. 10 digits 0 .. 9, 11 E, 12 N, 13 S, 14 W.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ZAVLIB/ZAV_Array.h"

class ZAV_MatchCharacters {
 public:
  struct ZAV_Template {
    std::uint32_t NSamples = 0;
    ZAV_Array<double> pSumOfBrightnesses;
  };

  static constexpr int ZAV_TemplateExtentX = 17;
  static constexpr int ZAV_TemplateExtentY = 19;
  static constexpr int ZAV_ResourceID = 151;
  static constexpr const char* ZAV_ResourceType = "binary";

  ZAV_MatchCharacters() = default;
  ZAV_MatchCharacters(const ZAV_MatchCharacters&) = delete;
  ZAV_MatchCharacters& operator=(const ZAV_MatchCharacters&) = delete;

  // Loads the templates from the program's resource; without the resource
  // the object stays empty.
  void ZAV_LoadBitmaps();
  // Reads a template block in the resource's format. A block whose size does
  // not match its own header is a broken program (fatal).
  void ZAV_LoadBitmaps(std::span<const unsigned char> resource);

  // Once only: that many templates with no samples and all sums zero.
  void ZAV_Allocate(int nPixels, int nAnswers);

  // Total square error of the balanced image against every template.
  void ZAV_Match(const ZAV_Array<double>& target);
  // 1 for the best possible match, 0 for the worst template of the last match.
  double ZAV_GetScore(int answerN) const;

  int ZAV_GetNPixels() const { return ZAV_NPixels; }
  int ZAV_GetNAnswers() const { return ZAV_NAnswers; }
  bool ZAV_IsLoaded() const { return ZAV_Allocated; }
  const ZAV_Template& ZAV_GetTemplate(int answerN) const;
  ZAV_Template& ZAV_GetTemplate(int answerN);
  double ZAV_GetTotalSquareError(int answerN) const;
  double ZAV_GetMaxTotalSquareError() const { return ZAV_MaxTotalSquareError; }

  // The resource's bytes for these templates (the inverse of loading).
  std::vector<unsigned char> ZAV_Serialise() const;

 private:
  int ZAV_NPixels = 0;
  int ZAV_NAnswers = 0;
  bool ZAV_Allocated = false;
  ZAV_Array<double> pZAV_TotalSquareErrors;
  ZAV_Array<ZAV_Template> pZAV_MatchCharacters_Bitmaps;
  double ZAV_MaxTotalSquareError = 0.0;

  // The templates' means (sum / samples), answers side by side in blocks of
  // kLanes per pixel so that a match runs all answers at once; rebuilt when
  // the templates differ from the copy they were made from.
  static constexpr int kLanes = 16;
  void ZAV_RefreshMeans();
  std::vector<double> ZAV_Means;
  std::vector<double> ZAV_MeansMadeFromSums;
  std::vector<std::uint32_t> ZAV_MeansMadeFromSamples;
};
