/*
 * Paints the terrain sheet pixel by pixel. DrawChipSheet looks up a chip's info and its theme's
 * colours, then sends a pixel to the backdrop art, to the solid art where the chip is solid, or
 * leaves it empty. Solid art starts as a brightness from the theme's pattern, may be overridden by
 * a mark that words in the description select, and is shaded or replaced near the chip's surfaces
 * before a ramp turns it into a colour. A returned colour of 0 means empty throughout, and the
 * sheet is flattened once, at the end.
 */
#include "tools/content/pictures/chip_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/content/common/chip_shapes.h"
#include "tools/content/pictures/pixel_art.h"
#include "tools/content/pictures/sheet_io.h"

namespace dusk {
namespace {

// Colours of one terrain theme: the rock body (dark to light), the lit rim of surfaces that
// face the light, the colour of floor tops (moss, paint, frost...) and a detail colour.
struct ThemeLook {
  // Patterns work in brightness and leave the colour to this ramp, so a mark that overrides the
  // brightness still comes out in the theme's own hues.
  Ramp body;
  Ramp floorTop;
  // Detail and glow are stored without alpha; SolidPixel adds it to the detail colour and
  // DrawChipSheet to whatever it writes. BackdropPixel reads a glow of 0 as "no glow", so neither
  // may be pure black.
  QRgb detail;
  QRgb glow;
  // Base of the noise seeds: BodyPattern uses seed to seed + 2, BackdropPixel seed + 5 and seed +
  // 6, so a theme's solid and backdrop textures differ.
  int seed;
};

// The looks are function statics, so the returned reference stays valid after the call. Rock
// leaves the switch for the final return, which also catches a value outside the enum.
const ThemeLook& LookOf(ChipTheme theme) {
  static const ThemeLook kRock{{0x1A1210, 0x2E211B, 0x46322A, 0x5F4636, 0x7A5C44, 0x987656, 0xB89472},
                               {0x1F3A1C, 0x2F5A26, 0x46802F, 0x6AA53C},
                               0xD8B04A, 0x8FE07A, 11};
  static const ThemeLook kMetal{{0x15191F, 0x252C36, 0x38424F, 0x4E5B6B, 0x687888, 0x8797A6, 0xB3C0CA},
                                {0x3A3010, 0x7A6414, 0xC8A21C, 0xF0D040},
                                0xE04030, 0x7AD0FF, 23};
  static const ThemeLook kCrystal{{0x120E26, 0x221A44, 0x342966, 0x483C8A, 0x5E58AE, 0x7C82CC, 0xA8B8EA},
                                  {0x1E5A78, 0x3090B0, 0x58C8E0, 0xA8F0FF},
                                  0xE070FF, 0x9CF4FF, 37};
  static const ThemeLook kOrganic{{0x1C0A10, 0x34121E, 0x4E1C2A, 0x6C2A36, 0x8C3C44, 0xAE5658, 0xD07C72},
                                  {0x5A1A3A, 0x8A2E5A, 0xC0507A, 0xF08AA8},
                                  0xF0D8A0, 0xB8F060, 41};
  static const ThemeLook kRuins{{0x1A1814, 0x2C2922, 0x423D32, 0x5A5444, 0x746C58, 0x928870, 0xB4A88A},
                                {0x2A3A1C, 0x3E5A26, 0x5A7A30, 0x7C9A40},
                                0x70C0A0, 0x60E0C0, 53};
  static const ThemeLook kBedrock{{0x101012, 0x1A1A1E, 0x24242A, 0x2E2E36, 0x3A3A44, 0x484854, 0x585866},
                                  {0x2E2E36, 0x3A3A44, 0x484854, 0x585866},
                                  0x484854, 0x484854, 67};
  switch (theme) {
    case ChipTheme::Metal: return kMetal;
    case ChipTheme::Crystal: return kCrystal;
    case ChipTheme::Organic: return kOrganic;
    case ChipTheme::Ruins: return kRuins;
    case ChipTheme::Bedrock:
    case ChipTheme::None: return kBedrock;
    case ChipTheme::Rock: break;
  }
  return kRock;
}

// Case-sensitive substring search, so a short word also matches inside a longer phrase: "gem" in
// "large gem", "veins" in "ore veins". Callers depend on that and on their test order. The
// description must not be null, since strstr needs a real string.
bool Has(const ChipInfo& info, const char* word) { return std::strstr(info.description, word); }

// One surface of a chip: the distance of a pixel centre from it and its outward normal.
struct Surface {
  // Evaluated at pixel centres, with y growing downwards. (a, b) must have length 1 for the sum to
  // be in pixels, and the normal is (-a, -b).
  float a, b, c;  // a x + b y + c = distance (positive inside the solid part)
  float nx, ny;   // outward normal (pointing into open space)
};

// The surfaces of a chip: the exposed sides of a block, or the slope line.
int SurfacesOf(const ChipInfo& info, Surface* out) {
  // At most four entries are written, one per exposed side, which is the size of the array
  // SolidPixel passes in.
  int n = 0;
  if (info.shape == ChipShape::Solid) {
    // The order settles ties, because SolidPixel keeps the first of equally near surfaces. Pixel
    // (0, 0) lies 0.5 from both the top and the left side, so the top wins and the corner is
    // treated as floor.
    if (info.exposed & kSideTop) out[n++] = {0, 1, 0, 0, -1};
    if (info.exposed & kSideBottom) out[n++] = {0, -1, 32, 0, 1};
    if (info.exposed & kSideLeft) out[n++] = {1, 0, 0, -1, 0};
    if (info.exposed & kSideRight) out[n++] = {-1, 0, 32, 1, 0};
    return n;
  }
  float y0 = 0, y1 = 0;
  bool floor = true;
  switch (info.shape) {
    // y0 and y1 are the line's heights at the left and right edges, measured down from the top.
    // Low and High slopes cover half a chip each, so FloorUpRightLow ends at 16, where
    // FloorUpRightHigh starts.
    case ChipShape::FloorUpRight: y0 = 32; y1 = 0; break;
    case ChipShape::CeilingUpRight: y0 = 32; y1 = 0; floor = false; break;
    case ChipShape::FloorDownRight: y0 = 0; y1 = 32; break;
    case ChipShape::CeilingDownRight: y0 = 0; y1 = 32; floor = false; break;
    case ChipShape::FloorUpRightLow: y0 = 32; y1 = 16; break;
    case ChipShape::CeilingUpRightLow: y0 = 32; y1 = 16; floor = false; break;
    case ChipShape::FloorUpRightHigh: y0 = 16; y1 = 0; break;
    case ChipShape::CeilingUpRightHigh: y0 = 16; y1 = 0; floor = false; break;
    case ChipShape::FloorDownRightHigh: y0 = 0; y1 = 16; break;
    case ChipShape::CeilingDownRightHigh: y0 = 0; y1 = 16; floor = false; break;
    case ChipShape::FloorDownRightLow: y0 = 16; y1 = 32; break;
    case ChipShape::CeilingDownRightLow: y0 = 16; y1 = 32; floor = false; break;
    // Without surfaces SolidPixel skips its edge shading and draws plain body.
    default: return 0;
  }
  // Line through (0, y0) and (32, y1): (y1 - y0) x - 32 y + 32 y0 = 0.
  const float len = std::sqrt((y1 - y0) * (y1 - y0) + 32.0f * 32.0f);
  // Dividing by the length turns the line equation into pixels. For FloorUpRight (32 to 0) a and b
  // are 0.707 and c is -22.6, so the corner (32, 32) lies 22.6 inside and (0, 0) lies 22.6
  // outside.
  float a = -(y1 - y0) / len, b = 32.0f / len, c = -32.0f * y0 / len;  // positive below
  // A ceiling is solid above its line, so the signs flip to keep the distance positive inside the
  // rock; the normal, taken from a and b below, flips with them.
  if (!floor) { a = -a; b = -b; c = -c; }
  out[n++] = {a, b, c, -a, -b};
  return n;
}

// The theme's body pattern, 0..1, periodic over 32 pixels so that chips tile seamlessly.
float BodyPattern(ChipTheme theme, int x, int y, int seed) {
  // Cell size times period must give 32 for the noise to meet itself at the chip's edges: 8 x 4
  // here, 4 x 8 below, 6.4 x 5 for the organic blobs.
  const float n1 = PeriodicNoise(x / 8.0f, y / 8.0f, 4, seed);
  const float n2 = PeriodicNoise(x / 4.0f, y / 4.0f, 8, seed + 1);
  const float grain = Hash01(x, y, seed + 2);
  switch (theme) {
    case ChipTheme::Metal: {
      const int px = x & 15, py = y & 15;
      if (px == 0 || py == 0) return 0.12f;                     // plate seam
      if (px == 15 || py == 15) return 0.78f;                   // lit plate edge
      if ((px == 3 || px == 12) && (py == 3 || py == 12)) return 0.95f;  // rivet
      // The rivet positions moved one pixel right and down, which reads as a shadow cast by light
      // from the upper left.
      if ((px == 4 || px == 13) && (py == 4 || py == 13)) return 0.25f;  // rivet shadow
      return 0.50f + 0.10f * (n2 - 0.5f) + 0.06f * ((y & 15) < 8 ? 1 : -1) + 0.04f * (grain - 0.5f);
    }
    case ChipTheme::Crystal: {
      const float facet = std::fmod((x + 2 * y) / 11.0f + 8.0f * n1, 1.0f);
      // The 64 keeps the dividend positive (the minimum is 33, at x = 0, y = 31); fmod keeps the
      // sign of its dividend and would otherwise give negative facets.
      const float f2 = std::fmod((2 * x - y + 64) / 13.0f, 1.0f);
      return 0.30f + 0.40f * facet * (0.6f + 0.4f * f2) + 0.1f * (grain - 0.5f);
    }
    case ChipTheme::Organic: {
      const float blob = PeriodicNoise(x / 6.4f, y / 6.4f, 5, seed);
      // A narrow band around the noise's middle value follows its contour lines, which gives thin
      // winding veins. The rock's cracks use the same trick.
      const float vein = std::fabs(n1 - 0.5f) < 0.035f ? -0.25f : 0.0f;
      return 0.35f + 0.45f * blob + vein + 0.05f * (grain - 0.5f);
    }
    case ChipTheme::Ruins: {
      const int row = y / 8;
      // Odd rows shift by half a brick and wrap at 32. In row 1, x = 24..31 becomes 0..7 and x =
      // 0..7 becomes 8..15, so the brick cut by the chip's edge keeps one shade on both sides.
      const int bx = (x + (row % 2) * 8) & 31;
      if ((y & 7) == 0 || (bx & 15) == 0) return 0.10f;  // mortar
      if ((y & 7) == 1 || (bx & 15) == 1) return 0.70f;  // lit brick edge
      const float brick = Hash01(bx / 16 + row * 3, row, seed);
      return 0.38f + 0.22f * brick + 0.12f * (n2 - 0.5f) + 0.05f * (grain - 0.5f);
    }
    case ChipTheme::Bedrock:
    case ChipTheme::None:
      return ((x + y) % 8 == 0 || (x - y + 32) % 8 == 0 ? 0.25f : 0.62f) + 0.2f * (n2 - 0.5f);
    case ChipTheme::Rock: break;
  }
  const float crack = std::fabs(n2 - 0.5f) < 0.03f ? -0.28f : 0.0f;
  return 0.28f + 0.42f * n1 + 0.18f * (n2 - 0.5f) + crack + 0.06f * (grain - 0.5f);
}

// Extra marks inside the solid body named by the chip's description. Returns -1 to keep the
// pixel, otherwise a body value override (0..1), or >= 2 for "use the detail colour".
float BodyDetail(const ChipInfo& info, int x, int y, int chip) {
  // The first matching word wins, so a chip gets one mark even if its description names several.
  // Besides the results listed above, -3 asks SolidPixel to darken the body pattern instead of
  // replacing it.
  const float cx = x - 15.5f, cy = y - 15.5f;
  const float r = std::sqrt(cx * cx + cy * cy);
  if (Has(info, "strata")) return (y % 7 < 2) ? 0.22f + 0.1f * (y % 2) : -1;
  // Must stay ahead of the plain "veins" test further down, which would also match "ore veins" and
  // draw it differently.
  if (Has(info, "ore veins") || Has(info, "gold ore")) {
    const float v = PeriodicNoise(x / 5.0f, y / 5.0f, 32, chip);
    if (v > 0.78f) return 2.0f;
    if (v > 0.72f) return 0.2f;
    return -1;
  }
  if (Has(info, "fossil")) {
    const float ang = std::atan2(cy, cx);
    // The radius grows by 1.6 per radian, about 10 per turn, which is two of the 5-pixel bands;
    // the spiral therefore closes almost without a step where atan2 jumps from pi to -pi. The 40
    // keeps fmod's dividend positive.
    const float spiral = std::fmod(r - ang * 1.6f + 40.0f, 5.0f);
    if (r < 11 && spiral < 1.2f) return 0.85f;
    if (r < 11.5f && spiral < 2.0f) return 0.2f;
    return -1;
  }
  if (Has(info, "boulders")) {
    const float b1 = std::hypot(x - 9.0f, y - 10.0f), b2 = std::hypot(x - 22.0f, y - 21.0f);
    if (b1 < 7 || b2 < 8) return (b1 < 7 ? (y - 10.0f + x - 9.0f) : (y - 21.0f + x - 22.0f)) < -3 ? 0.8f : 0.5f;
    if (b1 < 8 || b2 < 9) return 0.1f;
    return -1;
  }
  if (Has(info, "cracked")) {
    // On integers a difference below 1 means equality. The first crack drops one row per two
    // columns and is pushed down two rows in alternate groups of five: y is 10 at x = 4 and 12 at
    // x = 5.
    const bool crack = std::abs(y - (8 + x / 2 + (x / 5) % 2 * 2)) < 1 || std::abs(x - (20 + (y / 4) % 3)) < 1;
    return crack && r < 14 ? 0.05f : -1;
  }
  if (Has(info, "pebbles")) {
    const float h = Hash01(x / 4, y / 4, chip);
    // One hash decides a whole 4 x 4 cell. Leaving out its last row and column makes the pebble 3
    // x 3 and keeps neighbours apart; the three pixels at its upper left are lit.
    if (h > 0.8f && ((x & 3) != 3) && ((y & 3) != 3)) return (x & 3) + (y & 3) < 2 ? 0.85f : 0.55f;
    return -1;
  }
  if (Has(info, "vent")) {
    if (x >= 6 && x <= 25 && y >= 9 && y <= 22) return (y % 4 == 1 || y % 4 == 2) ? 0.0f : 0.65f;
    return -1;
  }
  if (Has(info, "hazard")) {
    if (y >= 4 && y <= 27) return ((x + y) / 6) % 2 ? 2.0f : 0.05f;
    return -1;
  }
  if (Has(info, "crate")) {
    if (x < 3 || y < 3 || x > 28 || y > 28) return x < 2 || y < 2 ? 0.85f : 0.6f;
    if (std::abs(x - y) < 2 || std::abs(x + y - 31) < 2) return 0.7f;
    return 0.35f;
  }
  if (Has(info, "grille")) {
    if (x % 6 >= 2 && y % 6 >= 2) return 0.03f;
    return -1;
  }
  if (Has(info, "machinery")) {
    if (x >= 5 && x <= 26 && y >= 6 && y <= 25) {
      if (y >= 10 && y <= 12 && x >= 8 && x <= 23) return (x / 3) % 2 ? 2.0f : 0.05f;
      if (std::hypot(x - 11.0f, y - 19.0f) < 4) return 0.9f;
      if (std::hypot(x - 21.0f, y - 19.0f) < 3) return 2.0f;
      return 0.2f;
    }
    return -1;
  }
  if (Has(info, "gem") || Has(info, "large gem")) {
    const float big = Has(info, "large gem") ? 10.0f : 5.0f;
    // Weighting the height by 0.7 makes a diamond taller than wide: a limit of 10 reaches 10
    // pixels sideways and about 14 up and down.
    const float gx = std::fabs(cx) + std::fabs(cy) * 0.7f;
    if (gx < big) return cx + cy < 0 ? 2.0f : 0.9f;
    if (!Has(info, "large gem")) {
      const float g2 = std::fabs(x - 7.0f) + std::fabs(y - 24.0f) * 0.7f;
      const float g3 = std::fabs(x - 25.0f) + std::fabs(y - 8.0f) * 0.7f;
      if (g2 < 3.5f || g3 < 3.5f) return 2.0f;
    }
    return -1;
  }
  if (Has(info, "deep glow")) return r < 9 ? 0.95f - r * 0.05f : -1;
  if (Has(info, "facets")) return ((x / 8 + y / 8) % 2) ? 0.72f : -1;
  if (Has(info, "veins")) {
    const float v = PeriodicNoise(x / 5.0f, y / 5.0f, 32, chip);
    return std::fabs(v - 0.5f) < 0.05f ? 2.0f : -1;
  }
  if (Has(info, "eggs")) {
    const float e1 = std::hypot((x - 10.0f) / 0.8f, y - 11.0f), e2 = std::hypot((x - 22.0f) / 0.8f, y - 20.0f);
    if (e1 < 6 || e2 < 5) return (e1 < 6 ? e1 : e2) < 3 ? 2.0f : 0.9f;
    return -1;
  }
  if (Has(info, "eye")) {
    // Only the eye's outline and iris are stretched sideways by 1.5; the pupil tests the
    // unstretched radius and stays round.
    const float ex = cx / 1.5f;
    const float er = std::sqrt(ex * ex + cy * cy);
    if (er < 4) return r < 2 ? 0.0f : 2.0f;
    if (er < 8) return 0.95f;
    if (er < 9) return 0.05f;
    return -1;
  }
  if (Has(info, "pores")) return Hash01(x / 3, y / 3, chip) > 0.82f && (x % 3) && (y % 3) ? 0.02f : -1;
  if (Has(info, "ribs")) {
    const int rib = (x + 3) % 10;
    if (rib < 3 && y > 3 && y < 28) return rib == 0 ? 0.95f : 0.8f;
    return -1;
  }
  if (Has(info, "glyph")) {
    const bool mark = (x >= 9 && x <= 22 && (y == 9 || y == 22)) || (y >= 9 && y <= 22 && (x == 9 || x == 22)) ||
                      (std::abs(x - 15.5f) < 1 && y >= 12 && y <= 19) || (std::abs(y - 15.5f) < 1 && x >= 12 && x <= 19);
    return mark ? 2.0f : -1;
  }
  if (Has(info, "carved")) return (std::abs(cx) < 7 && std::abs(cy) < 7 && (std::abs(cx) > 5 || std::abs(cy) > 5)) ? 0.1f : -1;
  // One joint per 16-pixel course, at x = 0 in the upper half and x = 16 in the lower, so the
  // blocks are staggered.
  if (Has(info, "large blocks")) return (y % 16 == 0 || (x + (y / 16) * 16) % 32 == 0) ? 0.1f : -1;
  // Tested last, so a description that also names a mark gets that mark and no darkening.
  if (Has(info, "dark")) return -3.0f;  // darker body
  return -1;
}

// Dim background art of an open chip (always dark, so that it never reads as solid rock).
QRgb BackdropPixel(const ChipInfo& info, const ThemeLook& look, int x, int y, int chip) {
  const float n1 = PeriodicNoise(x / 8.0f, y / 8.0f, 4, look.seed + 5);
  const float n2 = PeriodicNoise(x / 4.0f, y / 4.0f, 8, look.seed + 6);
  float v = 0.18f + 0.22f * n1 + 0.1f * (n2 - 0.5f);
  // The words below choose a shape (drawn), a brightness (v) or a glow. As in BodyDetail the first
  // match wins, and a description without a known word keeps the plain noise over the whole chip.
  bool drawn = true;
  QRgb glow = 0;
  const float cx = x - 15.5f;
  if (Has(info, "stalactites")) {
    // One hash per six-pixel tooth gives it a single length. The length shrinks by 3 for each
    // pixel away from the tooth's middle, which makes the point.
    const float depth = 10 + 14 * Hash01(x / 6, 0, chip);
    drawn = y < depth - std::fabs((x % 6) - 2.5f) * 3;
  } else if (Has(info, "stalagmites")) {
    const float h = 10 + 14 * Hash01(x / 6, 1, chip);
    drawn = (31 - y) < h - std::fabs((x % 6) - 2.5f) * 3;
  } else if (Has(info, "hanging roots") || Has(info, "roots behind") || Has(info, "tendrils in")) {
    const int strand = (x + static_cast<int>(3 * std::sin(y / 4.0f + x))) % 7;
    drawn = strand == 0 && y < 10 + 20 * Hash01(x / 7, 2, chip);
    v = 0.32f;
  } else if (Has(info, "glowing moss")) {
    if (Hash01(x / 2, y / 2, chip) > 0.9f) glow = look.glow;
  } else if (Has(info, "pillars")) {
    drawn = std::fabs(cx) < 7;
    v += std::fabs(cx) < 5 ? 0.05f * (5 - std::fabs(cx)) : -0.05f;
  } else if (Has(info, "spores")) {
    drawn = false;
    const float s = Hash01(x / 5, y / 5, chip);
    if (s > 0.78f && (x % 5) > 1 && (x % 5) < 4 && (y % 5) > 1 && (y % 5) < 4) { drawn = true; glow = look.glow; }
  } else if (Has(info, "vein-lit")) {
    if (std::fabs(n2 - 0.5f) < 0.04f) glow = look.detail;
  } else if (Has(info, "girder")) {
    const int gx = x % 16, gy = y % 16;
    drawn = gx < 2 || gy < 2 || std::abs(gx - gy) < 1 || std::abs(gx + gy - 15) < 1;
    v = gx < 1 || gy < 1 ? 0.45f : 0.32f;
  } else if (Has(info, "pipes")) {
    const int py = y % 16;
    drawn = py >= 3 && py <= 9;
    // Brightest at py = 5 (0.5), falling to 0.3 at py = 9, so the pipe looks round and lit from
    // above.
    v = 0.2f + 0.05f * (6 - std::abs(py - 5));
    if (x % 16 == 7 && drawn) v = 0.15f;
  } else if (Has(info, "window")) {
    if (x >= 6 && x <= 25 && y >= 8 && y <= 23) {
      // Glazing bars take a glow of 0 and fall through to the dark body colour set by v below.
      glow = (x == 15 || x == 16 || y == 15 || y == 16) ? 0 : look.glow;
      v = 0.1f;
    }
  } else if (Has(info, "control lights")) {
    if ((x % 8 == 3 || x % 8 == 4) && (y % 8 == 3) && Hash01(x / 8, y / 8, chip) > 0.4f)
      glow = Hash01(x / 8, y / 8, chip + 1) > 0.5f ? look.glow : look.detail;
  } else if (Has(info, "bulkhead")) {
    const int px = x & 15, py = y & 15;
    v = (px == 0 || py == 0) ? 0.08f : 0.26f + 0.05f * (n2 - 0.5f);
  } else if (Has(info, "crystal glow")) {
    const float r = std::hypot(cx, y - 15.5f);
    if (r < 10) glow = r < 4 ? look.glow : 0;
    v += std::max(0.0f, (12 - r) / 40.0f);
  } else if (Has(info, "spires")) {
    const float h = 14 + 16 * Hash01(x / 8, 3, chip);
    drawn = (31 - y) < h - std::fabs((x % 8) - 3.5f) * 4;
  } else if (Has(info, "dust")) {
    drawn = false;
    if (Hash01(x, y, chip) > 0.97f) { drawn = true; glow = look.glow; }
  } else if (Has(info, "crystal veins")) {
    if (std::fabs(n1 - 0.5f) < 0.03f) glow = look.detail;
  } else if (Has(info, "arches")) {
    const float ar = std::hypot(cx, y - 20.0f);
    // The legs cover 10 to 15 pixels from the middle, the same width as the ring above y = 20, so
    // the two join.
    drawn = (ar > 10 && ar < 15 && y < 20) || (std::fabs(std::fabs(cx) - 12.5f) < 2.5f && y >= 20);
    v = 0.34f;
  } else if (Has(info, "crumbling")) {
    const int row = y / 8;
    const int bx = (x + (row % 2) * 8) & 31;
    // Uses the brick layout of the Ruins pattern, but drops whole bricks whose hash is 0.3 or
    // less.
    drawn = Hash01(bx / 16, row, chip) > 0.3f;
    v = ((y & 7) == 0 || (bx & 15) == 0) ? 0.08f : 0.3f;
  } else if (Has(info, "pods")) {
    const float r = std::hypot(cx, (y - 18.0f) * 0.8f);
    drawn = r < 8 || (std::fabs(cx) < 1 && y < 12);
    if (r < 5) glow = look.glow;
  } else if (Has(info, "membrane")) {
    v = 0.22f + 0.15f * std::sin((x + y) / 5.0f + 3 * n1);
  }
  // 0 tells DrawChipSheet to leave the pixel empty. The qRgb results below carry full alpha, so
  // even a black one counts as drawn.
  if (!drawn) return 0;
  if (glow) {
    // Glows stay dim: half-way between the dark backdrop and the glow colour.
    QColor g = QColor::fromRgb(glow);
    // Quartering caps a channel at 73, or 77 for blue: 0x8FE07A becomes (45, 66, 44).
    return qRgb(g.red() / 4 + 10, g.green() / 4 + 10, g.blue() / 4 + 14);
  }
  const QRgb body = look.body.Pick(std::clamp(v, 0.0f, 0.6f), x, y);
  QColor c = QColor::fromRgb(body);
  // Desaturate and darken: backdrop art sits behind the playfield.
  const int grey = (c.red() + c.green() + c.blue()) / 3;
  // Half the colour is replaced by its grey, then 6/10 is kept and blue raised a little. (100, 80,
  // 60) has grey 80 and becomes (54, 48, 48).
  return qRgb((c.red() + grey) / 2 * 6 / 10, (c.green() + grey) / 2 * 6 / 10, (c.blue() + grey) / 2 * 6 / 10 + 6);
}

// The colour of one solid pixel of a chip.
QRgb SolidPixel(const ChipInfo& info, const ThemeLook& look, int chip, int px, int py) {
  Surface surfaces[4];
  const int surfaceCount = SurfacesOf(info, surfaces);
  float v = BodyPattern(info.theme, px, py, look.seed);
  const float detail = BodyDetail(info, px, py, chip);
  bool useDetail = false;
  // -1 passes all three tests and keeps the pattern's brightness.
  if (detail <= -2.5f) v *= 0.6f;
  else if (detail >= 2.0f) useDetail = true;
  else if (detail >= 0.0f) v = detail;

  // Surfaces: a bright (or dark) rim along each, an accent on floor tops, shading nearby.
  const float lx = -0.45f, ly = -0.89f;  // light from above, a little from the left
  // Only the nearest surface shades a pixel, and only within 6 pixels of it. 99 is beyond any
  // distance inside a chip.
  float nearest = 99.0f;
  const Surface* near = nullptr;
  for (int i = 0; i < surfaceCount; ++i) {
    const Surface& s = surfaces[i];
    const float d = s.a * (px + 0.5f) + s.b * (py + 0.5f) + s.c;
    if (d < nearest) { nearest = d; near = &s; }
  }
  if (near && nearest < 6.0f) {
    // Tops give 0.89, left sides 0.45, right sides -0.45 and undersides -0.89, so the rim below is
    // bright on the first two and dark on the others.
    const float facing = near->nx * lx + near->ny * ly;  // 1 = faces the light
    const float fade = 1.0f - nearest / 6.0f;
    v += 0.30f * facing * fade;
    if (nearest < 1.6f) v = facing > 0.2f ? 0.98f : (facing < -0.2f ? 0.05f : 0.75f);
    const bool top = near->ny < -0.3f;
    const bool hasTopLayer = info.theme != ChipTheme::Bedrock;
    const float topDepth = (Has(info, "grass") || Has(info, "moss") || Has(info, "cilia")) ? 6.0f : 3.5f;
    if (top && hasTopLayer && nearest < topDepth) {
      // Floor layer: moss, deck paint, frost or membrane, lit from above.
      const float jag = Hash01(px, 7, chip) * 2.0f;
      // The hash depends on the column, so the layer's lower edge is ragged while its top stays
      // whole. This returns early: the marks further down see just the pixels the layer left over.
      if (nearest < topDepth - jag) {
        const float t = 1.0f - nearest / topDepth + 0.15f * (Hash01(px, py, chip) - 0.5f);
        return look.floorTop.Pick(t, px, py);
      }
    }
    const bool bottom = near->ny > 0.3f;
    if (bottom && (Has(info, "drips") || Has(info, "tendrils") || Has(info, "roots")) && nearest < 5) {
      // Hashing the column alone turns whole columns on or off, which gives vertical strands
      // rather than specks.
      if (Hash01(px, 3, chip) > 0.6f) return look.floorTop.At(1);
    }
    if (bottom && Has(info, "lamp") && std::fabs(px - 15.5f) < 4 && nearest < 4) return look.glow;
    if (Has(info, "shards") && top && nearest < 9 && (px % 8) < 4 &&
        nearest < 9 - std::fabs((px % 8) - 1.5f) * 3) return look.floorTop.Pick(0.8f, px, py);
    if (Has(info, "landing pad") && top && nearest < 2.5f && px % 8 == 3) return look.glow;
    if (Has(info, "(lit)") && nearest >= 3 && nearest < 4.5f) return look.glow;
  }
  // Comes after the surface marks, so those cover the detail colour; the detail colour itself
  // ignores the shading in v.
  if (useDetail) return 0xFF000000u | look.detail;
  return look.body.Pick(v, px, py);
}

}  // namespace

QImage DrawChipSheet() {
  QImage sheet(kChipSheetColumns * kChipSize, kChipSheetColumns * kChipSize, QImage::Format_ARGB32);
  // Pixels that are never written stay transparent until the flattening.
  sheet.fill(0);
  for (int chip = 0; chip < kChipCount; ++chip) {
    const ChipInfo& info = ChipInfoOf(chip);
    const ThemeLook& look = LookOf(info.theme);
    const int ox = (chip % kChipSheetColumns) * kChipSize, oy = (chip / kChipSheetColumns) * kChipSize;
    for (int py = 0; py < kChipSize; ++py) {
      for (int px = 0; px < kChipSize; ++px) {
        QRgb colour = 0;
        // Tested before the role, so this chip gets its grid and checkerboard whatever its info
        // says.
        if (chip == kEditorBackdropChip) {
          colour = (px == 0 || py == 0) ? 0xFF2A3A4Au : ((px + py) % 2 ? 0xFF141C24u : 0xFF18202Au);
        } else if (info.role == ChipRole::Backdrop) {
          colour = BackdropPixel(info, look, px, py, chip);
        } else if (ChipPixelSolid(chip, px, py)) {
          colour = SolidPixel(info, look, chip, px, py);
        }
        // Chips are drawn in their own 0..31 coordinates and moved to their cell here. The alpha
        // is forced because glow colours come without it.
        if (colour) sheet.setPixel(ox + px, oy + py, 0xFF000000u | colour);
      }
    }
  }
  return FlattenOnKey(sheet);
}

}  // namespace dusk
