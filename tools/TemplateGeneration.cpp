/*
 * Builds and checks the character templates from the simulator's HUD font. The window sizes,
 * background colours, text scale and each reader's number area with its texts together define
 * every sample. ShowText draws one text centred in an area and loads the area into an OCR reader.
 * GenerateTemplateResource runs every window size, reader, background and text through ShowText
 * and TemplateMaker, then serialises the sums. MeasureAccuracy repeats the same drawing with a
 * given template set, adding each character alone. It counts correct number readings and keeps the
 * smallest gap between the best and second-best template.
 */
#include "tools/TemplateGeneration.h"

#include <algorithm>
#include <string>

#include "ZAVLIB/ZAV_Array.h"
#include "ZAV_Platform/Graphics/CBitmap.h"
#include "ZAV_Platform/Graphics/CDC.h"
#include "ZAV_Simulator/Render/PixelFont.h"
#include "tools/TemplateMaker.h"

namespace templates {

namespace {

// Text is always drawn in this pure green, whatever the background.
constexpr platform::COLORREF kHudGreen = platform::RGB(0, 255, 0);

// The heading tape's row runs from (357, 114) to (441, 114) of the 798 x 620
// reference, scaled about the centre (399) by the smaller side with the
// readers' integer arithmetic; its number area spans a quarter of the row
// either side of the point found.
int HeadingAreaWidth(const WindowSize& size) {
  // Example at 1024 x 768: s = 768, so 42*768/620 = 52 and -42*768/620 = -52, since integer
  // division truncates toward zero. rowWidth is then 104, and the width is 2*26+1 = 53. The width
  // is always odd, so the area centres on one pixel.
  const int s = std::min(size.width, size.height);
  const int rowWidth = (441 - 399) * s / 620 - (357 - 399) * s / 620;
  return 2 * (rowWidth / 4) + 1;
}

}  // namespace

// Function-local statics are built once, so the references returned stay valid for the whole run.
const std::vector<WindowSize>& SupportedWindowSizes() {
  static const std::vector<WindowSize> sizes = {{1024, 768}, {1280, 720}, {1278, 933},  {1280, 1024},
                                                {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1440}};
  return sizes;
}

// The order of these colours is part of the order samples are added in.
const std::vector<platform::COLORREF>& HudBackgrounds() {
  static const std::vector<platform::COLORREF> backgrounds = {
      platform::RGB(40, 84, 168),    // high sky
      platform::RGB(150, 178, 214),  // low sky
      platform::RGB(176, 186, 200),  // haze at the horizon
      platform::RGB(92, 108, 52),    // fields
      platform::RGB(64, 64, 70),     // asphalt
      platform::RGB(40, 100, 44),    // greener grass than the simulator's: green-ness 16, below the band's 26
  };
  return backgrounds;
}

// The size is ignored; at present the same scale serves every window.
int HudTextScale(const WindowSize& /*size*/) {
  // The font is 12 rows tall; twice that would not fit the 17 x 19 template
  // box, so the HUD draws its figures at scale 1 at every window size.
  return 1;
}

namespace {

const std::vector<std::string>& HeadingLabels() {
  // In tens of degrees, every 30 degrees.
  static const std::vector<std::string> labels = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
  return labels;
}

// 31 speed labels (0 to 300 knots in tens), 36 altitude labels (-500 to 3000 in hundreds) and 7
// larger altitudes, in that order.
const std::vector<std::string>& TapeLabels() {
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> t;
    for (int knots = 0; knots <= 300; knots += 10) {
      t.push_back(std::to_string(knots));
    }
    for (int feet = -500; feet <= 3000; feet += 100) {
      t.push_back(std::to_string(feet));
    }
    for (int feet : {4700, 5800, 8900, 12500, 26400, 37100, 45000}) {
      t.push_back(std::to_string(feet));
    }
    return t;
  }();
  return labels;
}

// 25 rates from -3000 to 3000 in steps of 250, then 5 small or uneven ones.
const std::vector<std::string>& VerticalSpeeds() {
  static const std::vector<std::string> speeds = [] {
    std::vector<std::string> t;
    for (int fpm = -3000; fpm <= 3000; fpm += 250) {
      t.push_back(std::to_string(fpm));
    }
    for (int fpm : {-47, -6, 9, 68, 135}) {
      t.push_back(std::to_string(fpm));
    }
    return t;
  }();
  return speeds;
}

}  // namespace

std::vector<ReaderTexts> ReaderNumberAreas(const WindowSize& size) {
  // The areas come in the order tape, heading, vertical speed. Each points into a static label
  // list, so the pointers never dangle.
  return {{{68, 21}, &TapeLabels()}, {{HeadingAreaWidth(size), 25}, &HeadingLabels()}, {{69, 21}, &VerticalSpeeds()}};
}

void ShowText(ZAV_AreaForOCR& area, const NumberArea& size, std::string_view text, int scale,
              platform::COLORREF background) {
  // Example of the centring: text 20 pixels wide in a 68-wide area starts at x = 24. The integer
  // division rounds any odd leftover to the left.
  const simulator::PixelFont font(scale);
  platform::CDC dc;
  platform::CBitmap bitmap;
  dc.CreateCompatibleDC(nullptr);
  bitmap.CreateCompatibleBitmap(&dc, size.width, size.height);
  dc.SelectObject(&bitmap);
  // The text is drawn straight into the bitmap's pixels, and the area then reads them back through
  // the DC that holds that bitmap.
  platform::Bitmap& pixels = *bitmap.GetBitmap();
  pixels.Fill(background);
  font.Draw(pixels, (size.width - font.TextWidth(text)) / 2, (size.height - font.Height()) / 2, text, kHudGreen);
  // The area is sized before reading; the read bounds are inclusive, hence width - 1 and height -
  // 1.
  area.ZAV_SetSize(size.width, size.height);
  area.ZAV_ReadFromCDC(&dc, 0, size.width - 1, 0, size.height - 1);
}

std::vector<unsigned char> GenerateTemplateResource(GenerationReport* report) {
  TemplateMaker maker;
  // No matcher is given, because this area only cuts and balances characters.
  ZAV_AreaForOCR area(nullptr);
  // The nesting is fixed, so samples are always added in the same order.
  for (const WindowSize& window : SupportedWindowSizes()) {
    const int scale = HudTextScale(window);
    for (const ReaderTexts& reader : ReaderNumberAreas(window)) {
      for (const platform::COLORREF background : HudBackgrounds()) {
        for (const std::string& text : *reader.texts) {
          ShowText(area, reader.area, text, scale, background);
          // A refused text adds nothing and does not stop the run; it is only recorded when a
          // report is wanted.
          if (!maker.AddSamples(area, text) && report != nullptr) {
            report->refusedSamples.push_back(text);
          }
        }
      }
    }
  }
  if (report != nullptr) {
    report->samplesPerTemplate.clear();
    // One count per answer index, in AnswerOf's order.
    for (int answerN = 0; answerN < TemplateMaker::kNAnswers; ++answerN) {
      report->samplesPerTemplate.push_back(static_cast<int>(maker.Templates().ZAV_GetTemplate(answerN).NSamples));
    }
  }
  return maker.Templates().ZAV_Serialise();
}

Accuracy MeasureAccuracy(ZAV_MatchCharacters& templates) {
  constexpr std::size_t kWrongListed = 20;
  // The letters' values, in tens of degrees.
  auto expectedValue = [](const std::string& text) {
    // The heading letters are turned into tens of degrees so they compare with ZAV_ReadNumber's
    // value.
    if (text == "E") return 9;
    if (text == "N") return 0;
    if (text == "S") return 18;
    if (text == "W") return 27;
    // Digit texts, negative ones included, are parsed as decimal integers.
    return std::stoi(text);
  };
  // Every character alone as well, in every area.
  std::vector<std::string> texts;
  // Each digit and heading letter is also read alone; '-' is not.
  for (char c : std::string_view("0123456789ENSW")) {
    texts.emplace_back(1, c);
  }
  for (const auto* group : {&TapeLabels(), &HeadingLabels(), &VerticalSpeeds()}) {
    texts.insert(texts.end(), group->begin(), group->end());
  }
  Accuracy accuracy;
  ZAV_AreaForOCR area(&templates);
  for (const WindowSize& window : SupportedWindowSizes()) {
    const int scale = HudTextScale(window);
    const simulator::PixelFont font(scale);
    for (const ReaderTexts& reader : ReaderNumberAreas(window)) {
      const NumberArea& numberArea = reader.area;
      for (const platform::COLORREF background : HudBackgrounds()) {
        for (const std::string& text : texts) {
          // A text wider than the area cannot be drawn whole, so it is skipped and not counted as
          // a reading.
          if (font.TextWidth(text) > numberArea.width) {
            continue;
          }
          ShowText(area, numberArea, text, scale, background);
          std::vector<ZAV_AreaForOCR::ZAV_CharacterBox> boxes;
          area.ZAV_FindCharacters(boxes);
          // Only boxes that pair with a character of the text are scored; extra boxes are ignored.
          for (std::size_t n = 0; n < boxes.size() && n < text.size(); ++n) {
            ZAV_Array<double> balanced;
            balanced.ZAV_Allocate(templates.ZAV_GetNPixels());
            if (!area.ZAV_BalanceCharacter(boxes[n], balanced)) {
              continue;
            }
            templates.ZAV_Match(balanced);
            std::vector<double> distances;
            for (int answerN = 0; answerN < templates.ZAV_GetNAnswers(); ++answerN) {
              // Each distance is 1 minus the score, so the nearest template has the smallest
              // value.
              distances.push_back(1.0 - templates.ZAV_GetScore(answerN));
            }
            std::sort(distances.begin(), distances.end());
            // After sorting, the margin is the runner-up's distance minus the best's, and the
            // smallest margin seen is kept along with where it happened.
            if (distances[1] - distances[0] < accuracy.smallestMargin) {
              accuracy.smallestMargin = distances[1] - distances[0];
              accuracy.smallestMarginAt = std::string(1, text[n]) + " in " + text;
            }
          }
          int value = 0;
          const bool read = area.ZAV_ReadNumber(value);
          ++accuracy.nReadings;
          // Every reading is counted, but only the first 20 failures are described.
          if (read && value == expectedValue(text)) {
            ++accuracy.nCorrect;
          } else if (accuracy.wrong.size() < kWrongListed) {
            accuracy.wrong.push_back(text + " -> " + (read ? std::to_string(value) : "nothing") + " (" +
                                     std::to_string(window.width) + "x" + std::to_string(window.height) + ", area " +
                                     std::to_string(numberArea.width) + "x" + std::to_string(numberArea.height) + ")");
          }
        }
      }
    }
  }
  return accuracy;
}

}  // namespace templates
