#pragma once
// How the shipped character templates (resource 151) are made: the
// simulator's HUD font is drawn in HUD green over HUD-like backgrounds, into
// number areas of the sizes the HUD readers use at each supported window
// size, and each area is cut and balanced exactly as ZAV_ReadNumber does.
// The result is deterministic, so a fresh generation must equal the
// committed file byte for byte.

#include <string>
#include <string_view>
#include <vector>

#include "ZAV_MatchCharacters/ZAV_AreaForOCR.h"
#include "ZAV_Platform/Core/Types.h"

namespace templates {

struct WindowSize {
  int width;
  int height;
};

// A number area as one HUD reader sees it.
struct NumberArea {
  int width;
  int height;
};

// The client sizes the HUD is drawn for, 1024 x 768 to 2560 x 1440.
const std::vector<WindowSize>& SupportedWindowSizes();
// Colours the HUD's figures are seen over: the simulator's sky, haze,
// fields and asphalt, and a greener grass.
const std::vector<platform::COLORREF>& HudBackgrounds();
// The HUD font's scale at a window size.
int HudTextScale(const WindowSize& size);
// A reader's number area at a window size and the texts the HUD shows in it.
struct ReaderTexts {
  NumberArea area;
  const std::vector<std::string>* texts;
};
// The tapes' labels (68 x 21), the heading labels (a half row wide, 25 rows)
// and the vertical speed number (69 x 21).
std::vector<ReaderTexts> ReaderNumberAreas(const WindowSize& size);

// Draws text in pure green with the HUD font over the background, centred in
// an area of that size, and reads the area as a reader does.
void ShowText(ZAV_AreaForOCR& area, const NumberArea& size, std::string_view text, int scale,
              platform::COLORREF background);

struct GenerationReport {
  std::vector<int> samplesPerTemplate;      // in AnswerN order
  std::vector<std::string> refusedSamples;  // texts that did not cut into their characters
};

// The resource's bytes.
std::vector<unsigned char> GenerateTemplateResource(GenerationReport* report = nullptr);

// Reads every sample text, and every character alone, at every window size,
// over every background and in every reader's area, with the templates.
struct Accuracy {
  int nReadings = 0;
  int nCorrect = 0;
  std::vector<std::string> wrong;  // "text -> value (size, background)", the first few
  // The closest call over all characters read: the gap between the nearest
  // and the second nearest template's error, as a fraction of the largest
  // error (1 - score); 0 would be a tie.
  double smallestMargin = 1.0;
  std::string smallestMarginAt;
};
Accuracy MeasureAccuracy(ZAV_MatchCharacters& templates);

}  // namespace templates
