/*
 * Reads flight values back out of a rendered HUD picture by stepping through its pixels. Setup
 * works on one picture, starting from points scaled from reference layouts of 798 by 620 and 1278
 * by 933. It finds the two tapes, four bank search areas, heading tape and fine marks, inner
 * gauge, throttle gauge and vertical-speed field, and stores capture rectangles and search
 * settings for each. failed_ records, as bit flags, the parts it could not find. Read then
 * captures those rectangles from a later picture, which must be the same size, and decodes each
 * one. Pure (0,255,0) marks lines; ReadNumber recognises characters by matching their ink exactly
 * against PixelFont's glyphs.
 */
#include "HudReaderModel.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "ZAV_Platform/Units/Units.h"
#include "ZAV_Simulator/Render/PixelFont.h"

namespace simulator::test {

namespace {

using platform::Bitmap;
using platform::COLORREF;

bool Pure(COLORREF c) { return c == platform::RGB(0, 255, 0); }
// Accepts dimmer green, at least 64 with no red or blue, unlike Pure, which needs exactly
// (0,255,0).
bool GreenEnough(COLORREF c) {
  return c != platform::CLR_INVALID && platform::GetRValue(c) == 0 && platform::GetBValue(c) == 0 &&
         platform::GetGValue(c) >= 64;
}
int Greenness(COLORREF c) {
  // Off-picture pixels come back as CLR_INVALID and count as no green at all.
  if (c == platform::CLR_INVALID) return 0;
  return std::max(0, platform::GetGValue(c) - (platform::GetRValue(c) + platform::GetBValue(c)));
}

struct Pt {
  int x, y;
};

// Line searches stepping first, failing on the invalid colour.
std::optional<Pt> StepUntil(const Bitmap& b, Pt p, int dx, int dy, bool green) {
  for (;;) {
    p.x += dx;
    p.y += dy;
    const COLORREF c = b.GetPixel(p.x, p.y);
    if (c == platform::CLR_INVALID) return std::nullopt;
    if (Pure(c) == green) return p;
  }
}

// The readers' point scaling for a client area of the picture's size.
Pt Scale(const Bitmap& b, int refW, int refH, int x, int y) {
  // Scales by the shorter side of the picture over the shorter side of the reference, and the
  // integer division truncates toward zero. Example on 1278 by 933 with the 798 by 620 reference:
  // x 609 gives 639 + (210 × 933) / 620 = 639 + 316 = 955, and y 215 gives 466 + (-95 × 933) / 620
  // = 466 - 142 = 324.
  const int s = std::min(b.Width(), b.Height());
  const int d = std::min(refW, refH);
  return {b.Width() / 2 + ((x - refW / 2) * s) / d, b.Height() / 2 + ((y - refH / 2) * s) / d};
}

Bitmap Capture(const Bitmap& window, int lx, int rx, int ty, int by) {
  // Both bounds are inclusive, hence the +1 in each size.
  Bitmap capture(rx - lx + 1, by - ty + 1);
  for (int y = ty; y <= by; ++y) {
    for (int x = lx; x <= rx; ++x) capture.SetPixel(x - lx, y - ty, window.GetPixel(x, y));
  }
  return capture;
}

bool TapeSetup(const Bitmap& w, Pt start, int direction, int tick, int marks, int inset, int second, double scale,
               HudReaderModel::Tape* tape) {
  // Finds the tape's line by stepping sideways from start, moves inset columns in from it, then
  // climbs to the first mark and just past it (y1).
  const auto e = StepUntil(w, start, direction, 0, true);
  if (!e) return false;
  const int x = e->x + inset;
  const auto y0 = StepUntil(w, {x, e->y}, 0, -1, true);
  if (!y0) return false;
  const auto y1 = StepUntil(w, *y0, 0, -1, false);
  if (!y1) return false;
  Pt y = *y1;
  std::optional<Pt> t;
  // Climbs marks more marks and follows each sideways in the tick direction to its end, keeping
  // the end farthest from the line. span ends up as the pixels those marks cover, which is the
  // scale value (100 ft, 10 kt).
  for (int i = 0; i < marks; ++i) {
    const auto g = StepUntil(w, y, 0, -1, true);
    if (!g) return false;
    const auto past = StepUntil(w, *g, 0, -1, false);
    if (!past) return false;
    y = *past;
    const auto beyond = StepUntil(w, *g, tick, 0, false);
    if (!beyond) return false;
    const Pt end{beyond->x - tick, beyond->y};
    if (!t || std::abs(end.x - e->x) > std::abs(t->x - e->x)) t = end;
  }
  const int span = std::abs(y.y - y1->y);
  const int x2 = e->x + (w.Width() * second) / 1278;
  const auto ya = StepUntil(w, {x2, e->y}, 0, -1, true);
  if (!ya) return false;
  const auto yb = StepUntil(w, *ya, 0, -1, false);
  if (!yb) return false;
  const auto yc = StepUntil(w, *yb, 0, -1, true);
  if (!yc) return false;
  const auto yd = StepUntil(w, *yc, 0, -1, false);
  if (!yd) return false;
  // The four edges found up the second column are averaged, with rounding, into the pointer row.
  const int yp = (ya->y + yb->y + yc->y + yd->y + 2) / 4;
  const int l = span * 6 / 10;
  // The capture runs from one tick behind the longest mark's end to 68 ticks beyond it, and from
  // 60% of span plus 10 rows above the pointer row to the same below. refX and refY place the
  // pointer inside that capture.
  tape->lx = std::min(t->x - tick, t->x + 68 * tick);
  tape->rx = std::max(t->x - tick, t->x + 68 * tick);
  tape->ty = yp - l - 10;
  tape->by = yp + l + 10;
  tape->refX = t->x - tape->lx;
  tape->refY = yp - tape->ty;
  tape->limit = l;
  tape->dlx = std::min(tick, 68 * tick);
  tape->drx = std::max(tick, 68 * tick);
  tape->dty = -10;
  tape->dby = 10;
  tape->multiplier = 1.0;
  tape->pixelsPerStep = span;
  tape->scale = scale;
  // Fields are written only once every step has been found; a false return leaves the tape as it
  // was, except when span is 0.
  return span > 0;
}

std::optional<double> ReadTape(const Bitmap& window, const HudReaderModel::Tape& t, bool vertical) {
  const Bitmap c = Capture(window, t.lx, t.rx, t.ty, t.by);
  const int s1x = vertical ? 0 : -1, s1y = vertical ? -1 : 0;
  const int s2x = -s1x, s2y = -s1y;
  Pt a{t.refX, t.refY};
  Pt b = a;
  std::optional<Pt> found;
  // Searches outward from the reference point one pixel at a time, first toward up or left and
  // then toward down or right, for at most limit pixels. A hit on the first side wins over one
  // found in the same round on the second.
  for (int i = 0; i <= t.limit && !found; ++i) {
    if (GreenEnough(c.GetPixel(a.x, a.y))) {
      found = a;
      break;
    }
    a = {a.x + s1x, a.y + s1y};
    b = {b.x + s2x, b.y + s2y};
    if (GreenEnough(c.GetPixel(b.x, b.y))) found = b;
  }
  if (!found) return std::nullopt;
  const auto n = HudReaderModel::ReadNumber(c, found->x + t.dlx, found->x + t.drx, found->y + t.dty, found->y + t.dby);
  if (!n) return std::nullopt;
  // Label value plus the pixel offset from the reference, converted by span and scale. Example:
  // label 3000 found 12 px from refY with span 60 and scale 100 gives 3000 + 12 / 60 × 100 = 3020.
  return *n * t.multiplier + static_cast<double>((found->x - t.refX) + (found->y - t.refY)) / t.pixelsPerStep * t.scale;
}

std::optional<double> ReadGauge(const Bitmap& window, const HudReaderModel::Gauge& g) {
  const Bitmap c = Capture(window, g.lx, g.rx, g.ty, g.by);
  const Pt m{c.Width() / 2, c.Height() / 2};
  // The first step lands on the centre itself, so a pure pixel there gives a distance of 0.
  auto search = [&](int dx, int dy) -> std::optional<Pt> {
    Pt p{m.x - dx, m.y - dy};
    for (;;) {
      p = {p.x + dx, p.y + dy};
      const COLORREF colour = c.GetPixel(p.x, p.y);
      if (colour == platform::CLR_INVALID) return std::nullopt;
      if (Pure(colour)) return p;
    }
  };
  const auto p1 = search(g.step1x, g.step1y);
  if (!p1) return std::nullopt;
  const auto p2 = search(g.step2x, g.step2y);
  if (!p2) return std::nullopt;
  const int d1 = (m.x - p1->x) + (m.y - p1->y);
  const int d2 = (p2->x - m.x) + (p2->y - m.y);
  if (d1 < 0 || d2 < 0) return std::nullopt;
  if (d1 + d2 == 0) return 0.0;
  // Signed fraction from the two distances: d1 30 and d2 10 give 0.25, d1 10 and d2 30 give -0.25.
  // Both at the centre give 0.
  const double fraction = d1 >= d2 ? static_cast<double>(d2) / (d1 + d2) : -static_cast<double>(d1) / (d1 + d2);
  return fraction * g.scale + g.offset;
}

// The four bank pattern tables: start step; walker 1 (step, six probes,
// result, fail step, sign, offset); walker 2 likewise.
struct Walker {
  Pt step;
  Pt probes[6];
  Pt result;
  Pt fail;
  int sign;
  int offset;
};
struct Table {
  Pt start;
  Walker walkers[2];
};
// Indexed by the table field of Setup's kBanks, one table per search area in the order top,
// bottom, left, right.
constexpr Table kTables[4] = {
    {{0, 1},
     {{{-1, 0}, {{0, 0}, {0, 1}, {0, -1}, {-1, -1}, {0, -2}, {-1, -2}}, {1, -1}, {0, 1}, 1, -150},
      {{1, 0}, {{0, 0}, {0, 1}, {0, -1}, {1, -1}, {0, -2}, {1, -2}}, {-1, -1}, {0, 1}, 1, -30}}},
    {{0, -1},
     {{{1, 0}, {{0, 0}, {0, -1}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}, {-1, 1}, {0, -1}, 1, 210},
      {{-1, 0}, {{0, 0}, {0, -1}, {0, 1}, {-1, 1}, {0, 2}, {-1, 2}}, {1, 1}, {0, -1}, 1, -30}}},
    {{1, 0},
     {{{0, -1}, {{0, 0}, {1, 0}, {-1, 0}, {-1, -1}, {-2, 0}, {-2, -1}}, {-1, 1}, {1, 0}, 1, -30},
      {{0, 1}, {{0, 0}, {1, 0}, {-1, 0}, {-1, 1}, {-2, 0}, {-2, 1}}, {-1, -1}, {1, 0}, 1, 210}}},
    {{-1, 0},
     {{{0, 1}, {{0, 0}, {-1, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}, {1, -1}, {-1, 0}, 1, -30},
      {{0, -1}, {{0, 0}, {-1, 0}, {1, 0}, {1, -1}, {2, 0}, {2, -1}}, {1, 1}, {-1, 0}, 1, -150}}},
};

std::optional<double> ReadBank(const Bitmap& window, const HudReaderModel::Bank& bank, WalkerVariant variant) {
  Bitmap c = Capture(window, bank.lx, bank.rx, bank.ty, bank.by);
  const Table& table = kTables[bank.table];
  Pt p{bank.startX, bank.startY};
  for (;;) {
    // Walks from the start by table.start onto the first pure green, then off the other side of
    // it. Reaching the end point first gives nullopt.
    if (p.x == bank.endX && p.y == bank.endY) return std::nullopt;
    if (Pure(c.GetPixel(p.x, p.y))) break;
    p = {p.x + table.start.x, p.y + table.start.y};
  }
  for (;;) {
    if (p.x == bank.endX && p.y == bank.endY) return std::nullopt;
    if (!Pure(c.GetPixel(p.x, p.y))) break;
    p = {p.x + table.start.x, p.y + table.start.y};
  }
  // Every probe flips the pixel's colour in the captured copy, so pure green that has been probed
  // is no longer pure. That is why the capture is not const.
  auto probe = [&c](Pt q) {
    const COLORREF colour = c.GetPixel(q.x, q.y);
    if (colour != platform::CLR_INVALID) c.SetPixel(q.x, q.y, colour ^ 0xFFFFFFu);
    return Pure(colour);
  };
  auto probeAny = [&](Pt at, std::initializer_list<Pt> offsets) {
    bool any = false;
    for (const Pt& o : offsets) {
      if (any && variant.shortCircuit) break;
      // probe runs before the ||, so unless shortCircuit is set every offset is probed and marked,
      // even after a hit.
      any = probe({at.x + o.x, at.y + o.y}) || any;
    }
    return any;
  };
  Pt positions[2] = {p, p};
  // The two walkers take turns, each continuing from its own last position, for at most 200000
  // turns.
  for (int call = 0; call < 200000; ++call) {
    const Walker& w = table.walkers[call % 2];
    Pt& q = positions[call % 2];
    bool failed = false;
    for (;;) {
      q = {q.x + w.step.x, q.y + w.step.y};
      // A hit on either of the first two probes sends this walker along its fail step until the
      // colour stops being green. The turn then passes to the other walker.
      if (probeAny(q, {w.probes[0], w.probes[1]})) {
        failed = true;
        break;
      }
      if (probeAny(q, {w.probes[2], w.probes[3], w.probes[4]})) continue;
      if (probeAny(q, {w.probes[5]})) continue;
      break;
    }
    if (failed) {
      for (;;) {
        q = {q.x + w.fail.x, q.y + w.fail.y};
        const bool green = variant.failBranchMarks ? probe(q) : Pure(c.GetPixel(q.x, q.y));
        if (!green) break;
      }
      continue;
    }
    const Pt r{q.x + w.result.x, q.y + w.result.y};
    // Angle about the pivot in degrees, with y negated because picture rows grow downward. The
    // sign and offset turn it into a value, which is wrapped into [-180, 180].
    const double angle = std::atan2(bank.pivotY - r.y, r.x - bank.pivotX) * platform::kDegreesPerRadianTwelvePlaces;
    double value = w.sign * angle + w.offset;
    while (value > 180.0) value -= 360.0;
    while (value < -180.0) value += 360.0;
    return value;
  }
  return std::nullopt;
}

using Ink = std::set<std::pair<int, int>>;

// Shifts the ink so its top-left is at 0,0, so shapes match wherever they sit.
Ink Normalised(const Ink& ink) {
  int minX = 1 << 30, minY = 1 << 30;
  for (const auto& [x, y] : ink) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
  }
  Ink out;
  for (const auto& [x, y] : ink) out.insert({x - minX, y - minY});
  return out;
}

const std::vector<std::pair<char, Ink>>& Glyphs() {
  // Built once on first use, from every character PixelFont offers.
  static const std::vector<std::pair<char, Ink>> glyphs = [] {
    std::vector<std::pair<char, Ink>> all;
    for (char ch : PixelFont::kCharacters) {
      Ink ink;
      for (int y = 0; y < PixelFont::kGlyphHeight; ++y) {
        for (int x = 0; x < PixelFont::GlyphWidth(ch); ++x) {
          if (PixelFont::Ink(ch, x, y)) ink.insert({x, y});
        }
      }
      all.push_back({ch, Normalised(ink)});
    }
    return all;
  }();
  return glyphs;
}

}  // namespace

std::optional<int> HudReaderModel::ReadNumber(const Bitmap& picture, int lx, int rx, int ty, int by) {
  const int width = rx - lx + 1;
  const int height = by - ty + 1;
  auto g = [&](int x, int y) { return Greenness(picture.GetPixel(lx + x, ty + y)); };
  // The band runs from the first to the last row with any greenness above 25.
  int top = -1, bottom = -1;
  for (int y = 0; y < height && top < 0; ++y) {
    for (int x = 0; x < width; ++x) {
      if (g(x, y) > 25) {
        top = y;
        break;
      }
    }
  }
  if (top < 0) return std::nullopt;
  for (int y = height - 1; y >= 0 && bottom < 0; --y) {
    for (int x = 0; x < width; ++x) {
      if (g(x, y) > 25) {
        bottom = y;
        break;
      }
    }
  }
  // Only columns with greenness of at least 128 somewhere in the band count as ink. Runs of ink
  // columns split by blank columns are single characters.
  auto inkColumn = [&](int x) {
    for (int y = top; y <= bottom; ++y) {
      if (g(x, y) >= 128) return true;
    }
    return false;
  };
  long long value = 0;
  bool minus = false;
  int digits = 0, letters = 0;
  int lastBlank = -1;
  // x equal to width acts as a final blank column that closes the last character.
  for (int x = 0; x <= width; ++x) {
    if (x < width && inkColumn(x)) continue;
    if (x != lastBlank + 1) {
      // One character: the columns lastBlank + 1 .. x - 1 over the band.
      const int cl = lastBlank + 1, cr = x - 1;
      double sum = 0, sumX = 0, sumY = 0;
      Ink ink;
      for (int yy = top; yy <= bottom; ++yy) {
        for (int xx = cl; xx <= cr; ++xx) {
          const int v = g(xx, yy);
          sum += v;
          sumX += v * (xx - cl);
          sumY += v * (yy - top);
          if (v == 0) continue;
          if (v != 255) return std::nullopt;  // only clean glyphs are accepted here
          ink.insert({xx, yy});
        }
      }
      // The ink's centroid must leave the character inside a 17 by 19 box when the character is
      // centred at 8,9; otherwise the read is rejected.
      const double offsetX = 8 - sumX / sum;
      const double offsetY = 9 - sumY / sum;
      if (!(offsetX >= 0) || !(offsetY >= 0) || static_cast<int>(offsetX) + (cr - cl + 1) >= 17 ||
          static_cast<int>(offsetY) + (bottom - top + 1) >= 19) {
        return std::nullopt;
      }
      const Ink shape = Normalised(ink);
      char ch = 0;
      for (const auto& [candidate, glyph] : Glyphs()) {
        // Shapes must match exactly; if two glyphs matched, the later one would win.
        if (glyph == shape) ch = candidate;
      }
      if (ch == 0) return std::nullopt;
      if (ch == '-') {
        minus = true;
      } else if (ch >= '0' && ch <= '9') {
        value = value * 10 + (ch - '0');
        ++digits;
      } else {
        // A letter replaces the whole value: E, N and S give 9, 0 and 18 and any other letter 27.
        // The heading tape then multiplies these by 10.
        value = ch == 'E' ? 9 : ch == 'N' ? 0 : ch == 'S' ? 18 : 27;
        ++letters;
      }
    }
    lastBlank = x;
  }
  // Accepts exactly one letter with no digits, or digits with no letter, so a letter next to a
  // digit is rejected. A minus sign may come with either.
  if (!((letters == 1 && digits == 0) || (letters == 0 && digits >= 1))) return std::nullopt;
  return static_cast<int>(minus ? -value : value);
}

bool HudReaderModel::Setup(const Bitmap& w) {
  // Bits in failed_: 0x1 altitude, 0x100 speed, 0x400 inner gauge, 0x800 throttle. A part that is
  // not found keeps its earlier settings.
  failed_ = 0;
  width_ = w.Width();
  height_ = w.Height();
  if (!TapeSetup(w, Scale(w, 798, 620, 609, 215), 1, 1, 5, 5, -9, 100.0, &altitude_)) failed_ |= 0x1;
  if (!TapeSetup(w, Scale(w, 798, 620, 186, 215), -1, -1, 2, -5, 9, 10.0, &speed_)) failed_ |= 0x100;

  // Bank readers: rectangle, search start and end in the 1278 x 933 reference.
  struct BankRef {
    int lx, rx, ty, by, sx, sy, ex, ey, table;
  };
  constexpr BankRef kBanks[4] = {{470, 808, 275, 382, 639, 275, 639, 285, 0},
                                 {470, 808, 551, 658, 639, 658, 639, 648, 1},
                                 {448, 555, 297, 635, 448, 466, 458, 466, 2},
                                 {724, 831, 297, 635, 831, 466, 821, 466, 3}};
  const Pt pivot = Scale(w, 1278, 933, 639, 466);
  for (int i = 0; i < 4; ++i) {
    const BankRef& r = kBanks[i];
    const Pt a = Scale(w, 1278, 933, r.lx, r.ty);
    const Pt b = Scale(w, 1278, 933, r.rx, r.by);
    const Pt s = Scale(w, 1278, 933, r.sx, r.sy);
    const Pt e = Scale(w, 1278, 933, r.ex, r.ey);
    // Search start, end and pivot are stored relative to the capture's top-left, because ReadBank
    // works in the captured copy.
    banks_[i] = {a.x, b.x, a.y, b.y, s.x - a.x, s.y - a.y, e.x - a.x, e.y - a.y, pivot.x - a.x, pivot.y - a.y, r.table};
  }

  const Pt h1 = Scale(w, 798, 620, 357, 114);
  const Pt h2 = Scale(w, 798, 620, 441, 114);
  // The heading tape's capture spans 12 rows above and below its row, with labels multiplied by
  // 10.
  heading_ = {h1.x,
              h2.x,
              h1.y - 12,
              h1.y + 12,
              (h2.x - h1.x) / 2,
              10,
              (h2.x - h1.x) / 2,
              (h1.x - h2.x) / 4,
              (h2.x - h1.x) / 4,
              -12,
              12,
              10.0,
              h2.x - h1.x,
              -41.0};
  const Pt f1 = Scale(w, 798, 620, 374, 100);
  const Pt f2 = Scale(w, 798, 620, 424, 100);
  // The fine marks sit on one row and are searched leftward and rightward from the middle.
  headingFine_ = {f1.x, f2.x, f1.y, f2.y, -1, 0, 1, 0, -10.0, 0.0};

  int top = 0, bottom = 0;
  bool innerOk = false;
  // Finds the vertical bar and both its ends, then steps back inward from 5 px beyond each end,
  // onto green and past it, to get the gauge's top and bottom rows.
  if (const auto e = StepUntil(w, Scale(w, 798, 620, 188, 464), 1, 0, true)) {
    const auto topEnd = StepUntil(w, *e, 0, -1, false);
    const auto bottomEnd = StepUntil(w, *e, 0, 1, false);
    const int x = e->x + 2;
    if (topEnd && bottomEnd) {
      const auto g1 = StepUntil(w, {x, topEnd->y - 5}, 0, 1, true);
      const auto n1 = g1 ? StepUntil(w, *g1, 0, 1, false) : std::nullopt;
      const auto g2 = StepUntil(w, {x, bottomEnd->y + 5}, 0, -1, true);
      const auto n2 = g2 ? StepUntil(w, *g2, 0, -1, false) : std::nullopt;
      if (n1 && n2) {
        top = n1->y - 1;
        bottom = n2->y + 1;
        inner_ = {x, x, top, bottom, 0, -1, 0, 1, 3109.0, 0.0};
        innerOk = true;
      }
    }
  }
  if (!innerOk) failed_ |= 0x400;
  // The throttle gauge reuses the inner gauge's top and bottom, so it is set up only when the
  // inner gauge was found.
  if (const auto e = StepUntil(w, Scale(w, 798, 620, 95, 464), 1, 0, true); e && innerOk) {
    throttle_ = {e->x + 2, e->x + 2, top, bottom, 0, -1, 0, 1, -1000.0, 500.0};
  } else {
    failed_ |= 0x800;
  }
  const Pt v = Scale(w, 798, 620, 615, 106);
  vsLx_ = v.x - 34;
  vsRx_ = v.x + 34;
  vsTy_ = v.y - 10;
  vsBy_ = v.y + 10;
  return failed_ == 0;
}

Readings HudReaderModel::Read(const Bitmap& window, WalkerVariant variant) const {
  Readings r;
  // The first bank area that yields a value is used.
  for (int i : {2, 3, 0, 1}) {  // left, right, top, bottom
    if (auto bank = ReadBank(window, banks_[i], variant)) {
      r.bank = bank;
      break;
    }
  }
  r.altitude = ReadTape(window, altitude_, true);
  r.headingCoarse = ReadTape(window, heading_, false);
  r.headingFine = ReadGauge(window, headingFine_);
  r.speed = ReadTape(window, speed_, true);
  r.innerGauge = ReadGauge(window, inner_);
  r.throttle = ReadGauge(window, throttle_);
  if (const auto n = ReadNumber(window, vsLx_, vsRx_, vsTy_, vsBy_)) r.verticalSpeed = *n;
  if (r.headingCoarse && r.headingFine) {
    const double hc = *r.headingCoarse;
    const double hf = *r.headingFine;
    // Rounds coarse minus fine to the nearest 10 degrees and adds the fine part back; the added
    // 360 keeps trunc acting as floor. Example: coarse 123.4 and fine 3.2 give 10 × trunc(48.52) +
    // 3.2 - 360 = 123.2.
    double h = 10.0 * std::trunc((360.0 + hc - hf + 5.0) / 10.0) + hf - 360.0;
    while (h >= 360.0) h -= 360.0;
    while (h < 0.0) h += 360.0;
    r.heading = h;
  }
  return r;
}

}  // namespace simulator::test
