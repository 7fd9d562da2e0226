#pragma once
// The map chips of MAPCHIP.bmp as the content tools see them: for every chip 0..255 the exact
// solid region inside its 32 x 32 cell, its terrain theme and its role. The pictures are drawn
// to this shape and the stage builder picks chips by it, so that what the player sees is what
// the ship collides with.
//
// Geometry words used below (y grows downwards, as on screen):
//   "Floor"   – the solid part lies below the surface line, the open part above it;
//   "Ceiling" – the solid part lies above the surface line;
//   "UpRight" – the surface line rises as x grows ("/"), "DownRight" – it falls ("\").
// 45-degree slopes span one cell corner to corner. Half-height slopes rise 16 pixels per cell,
// so a gentle slope takes two cells: the "Low" half (surface in the lower half of the cell) and
// the "High" half (surface in the upper half). A floor rising to the right over two cells is
// FloorUpRightLow followed by FloorUpRightHigh; a small bump on a flat floor is FloorUpRightLow
// followed by FloorDownRightLow.

#include <cstdint>

namespace dusk {

constexpr int kChipSize = 32;        // pixels per chip side
constexpr int kChipSheetColumns = 16;  // MAPCHIP.bmp is 16 x 16 chips
constexpr int kChipCount = 256;
constexpr int kDefinedChipCount = 170;  // chips 0..169 have a designed shape
constexpr int kEditorBackdropChip = 255;  // what the map editor draws under empty cells

enum class ChipShape : std::uint8_t {
  Open,
  Solid,
  FloorUpRight,      // 45°: surface (0,32)-(32,0), solid lower-right triangle
  FloorDownRight,    // 45°: surface (0,0)-(32,32), solid lower-left triangle
  CeilingUpRight,    // 45°: surface (0,32)-(32,0), solid upper-left triangle
  CeilingDownRight,  // 45°: surface (0,0)-(32,32), solid upper-right triangle
  FloorUpRightLow,        // surface (0,32)-(32,16), solid below (thin wedge)
  FloorUpRightHigh,       // surface (0,16)-(32,0),  solid below (thick)
  FloorDownRightHigh,     // surface (0,0)-(32,16),  solid below (thick)
  FloorDownRightLow,      // surface (0,16)-(32,32), solid below (thin wedge)
  CeilingUpRightLow,      // surface (0,32)-(32,16), solid above (thick)
  CeilingUpRightHigh,     // surface (0,16)-(32,0),  solid above (thin wedge)
  CeilingDownRightHigh,   // surface (0,0)-(32,16),  solid above (thin wedge)
  CeilingDownRightLow,    // surface (0,16)-(32,32), solid above (thick)
};

enum class ChipTheme : std::uint8_t { None, Rock, Metal, Crystal, Organic, Ruins, Bedrock };

enum class ChipRole : std::uint8_t {
  Empty,     // chip 0: nothing drawn
  Backdrop,  // open: dark background art the ship flies in front of
  Fill,      // solid, no exposed side: the inside of a rock mass
  Edge,      // solid with lit surfaces on the sides named by `exposed`
  Slope,     // a 45-degree or half-height slope
  Reserved,  // 170..254 (solid bedrock, not for maps) and 255 (editor backdrop)
};

// Sides of a solid chip that face open space (bit set = drawn with a surface there).
enum ChipSide : std::uint8_t {
  kSideTop = 1,
  kSideBottom = 2,
  kSideLeft = 4,
  kSideRight = 8,
};

struct ChipInfo {
  ChipShape shape;
  ChipTheme theme;
  ChipRole role;
  std::uint8_t exposed;     // ChipSide bits, for Edge chips
  const char* description;  // what the picture shows
};

// The description of chip 0..255 (anything else is treated as chip 255).
const ChipInfo& ChipInfoOf(int chip);

// The player ship's terrain class (0 open, 1/2 45° "/" and "\", 3..6 half-height bands, 7
// solid) that this shape collides as.
int ShipClassOfShape(ChipShape shape);

// Whether pixel (px, py) of a chip (0..31 each, from the chip's top-left) is solid.
bool ShapePixelSolid(ChipShape shape, int px, int py);
bool ChipPixelSolid(int chip, int px, int py);

// The first chip of `theme` with `shape`, role Edge/Fill/Slope and exactly the `exposed` sides
// (0 for fills and slopes); -1 when the theme has none. Example: a rock floor rising to the
// right at 45° is FindChip(ChipTheme::Rock, ChipShape::FloorUpRight).
int FindChip(ChipTheme theme, ChipShape shape, std::uint8_t exposed = 0);

// Backdrop chips of a theme (open, decorative), in chip order; returns how many were written.
int FindBackdropChips(ChipTheme theme, int* chips, int capacity);

const char* ChipThemeName(ChipTheme theme);
const char* ChipShapeName(ChipShape shape);

}  // namespace dusk
