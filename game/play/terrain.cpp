/*
 * Answers what shape a map chip has and whether a cell counts as solid, from one table built at
 * compile time. Questions about a chip number go straight to the table through ShapeOf. Questions
 * about cell coordinates first wrap them into the map, read the chip with ChipAtCell and then use
 * the same table. A TerrainView only points at the map's tiles, so the map has to outlive it.
 */
#include "game/play/terrain.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "game/play/fast_math.h"

namespace dusk {
namespace {

// The defaults describe a solid block without a slope. Chips that no list names, and numbers
// outside the table, get their behaviour from them.
struct ChipShape {
  std::uint8_t shipClass = kShapeSolid;
  bool partial = false;
  bool partialWide = false;
  std::uint8_t slopeSide = 0;
};

using ChipList = std::initializer_list<int>;

constexpr ChipList kOpenChips = {0,  4,  7,  8,  11, 12, 15,  52,  55,  56,  59,  60,  63,
                                 64, 75, 76, 78, 92, 93, 94, 128, 129, 130, 144, 145, 146};

// Ship shape classes 1..6; every chip not listed here or among the open chips is class 7.
constexpr ChipList kShapeChips[6] = {
    {1, 5, 20, 35, 39, 54, 68, 70, 84, 86, 97, 100, 102, 116, 118, 135, 169},
    {3, 6, 23, 33, 36, 53, 67, 69, 83, 85, 96, 99, 101, 115, 117, 137, 167},
    {9, 24, 25, 42, 43, 58},
    {10, 26, 27, 40, 41, 57},
    {13, 28, 29, 46, 47, 62},
    {14, 30, 31, 44, 45, 61},
};

// Slope chips that are not partial: they count as solid even when partial chips do not.
constexpr ChipList kFullSlopeChips = {13, 14, 24, 27, 40, 43, 61, 62};

// Slope side is independent of shape class: chip 108 is listed here but in none of kShapeChips, so
// it reports side 2 and still counts as class 7.
constexpr ChipList kSlopeSide2 = {1,  5,  9,  20, 25, 28, 29,  35,  39,  42,  46,  47,  54,
                                  58, 68, 70, 84, 86, 97, 100, 102, 108, 116, 118, 135, 169};
constexpr ChipList kSlopeSide1 = {3,  6,  10, 23, 26, 30, 31, 33,  36,  41,  44,  45,  53,
                                  57, 67, 69, 83, 85, 96, 99, 101, 115, 117, 137, 167};

// Evaluated at compile time, so a listed chip number outside the table stops the build instead of
// writing past the array.
constexpr std::array<ChipShape, kShapedChipCount> BuildChipShapes() {
  std::array<ChipShape, kShapedChipCount> shapes{};
  for (int chip : kOpenChips) shapes[chip].shipClass = kShapeOpen;
  for (int shape = 0; shape < 6; ++shape) {
    for (int chip : kShapeChips[shape]) {
      shapes[chip].shipClass = static_cast<std::uint8_t>(shape + 1);
      shapes[chip].partial = true;
      shapes[chip].partialWide = true;
    }
  }
  // Must follow the loop above, which sets both flags. Chip 13 ends up as class 5 with partial
  // false and partialWide true, so only the wide tests treat it as partial.
  for (int chip : kFullSlopeChips) shapes[chip].partial = false;
  for (int chip : kSlopeSide2) shapes[chip].slopeSide = 2;
  for (int chip : kSlopeSide1) shapes[chip].slopeSide = 1;
  return shapes;
}

constexpr std::array<ChipShape, kShapedChipCount> kChipShapes = BuildChipShapes();

// Chips outside 0..169 are solid blocks.
constexpr ChipShape ShapeOf(std::int32_t chip) {
  return chip >= 0 && chip < kShapedChipCount ? kChipShapes[chip] : ChipShape{};
}

int WrapFully(int index, int size) {
  index %= size;
  return index < 0 ? index + size : index;
}

// One wrap step of an integer cell index, then a full wrap for anything still outside.
int WrapCellIndex(int index, int size) {
  if (index < 0) {
    index += size;
  } else if (index >= size) {
    index -= size;
  }
  // In a map 40 cells wide, -1 becomes 39 and 45 becomes 5 in one step, while 90 becomes 50 and
  // needs the full wrap to reach 10.
  return index >= 0 && index < size ? index : WrapFully(index, size);
}

// One wrap step of a fractional cell coordinate as a float, then truncation.
int WrapCellCoordinate(float coordinate, int size) {
  float extent = static_cast<float>(size);
  // The wrap comes before truncation because truncation goes toward zero: at a width of 40, -0.5
  // becomes 39.5 and lands in cell 39, where truncating first would give cell 0.
  if (coordinate < 0.0f) {
    coordinate += extent;
  } else if (coordinate >= extent) {
    coordinate -= extent;
  }
  int index = TruncToInt(coordinate);
  // A tiny negative coordinate can round to exactly the extent when it is added, giving index 40
  // in a width of 40. The full wrap turns that into 0.
  return index >= 0 && index < size ? index : WrapFully(index, size);
}

ChipShape ShapeAt(const TerrainView& terrain, float cellX, float cellY) {
  MapCell cell{WrapCellCoordinate(cellX, terrain.width), WrapCellCoordinate(cellY, terrain.height)};
  return ShapeOf(ChipAtCell(terrain, cell));
}

}  // namespace

TerrainView MakeTerrainView(const StageMap& map) {
  // The lower bound matters as much as the upper one: WrapFully divides by these sizes, so a width
  // of 0 must become 1.
  return {map.tiles.data(), std::clamp(map.width, 1, kMapMaxCells),
          std::clamp(map.height, 1, kMapMaxCells)};
}

bool IsOpenChip(std::int32_t chip) { return ShapeOf(chip).shipClass == kShapeOpen; }
bool IsPartialChip(std::int32_t chip) { return ShapeOf(chip).partial; }
bool IsPartialChipWide(std::int32_t chip) { return ShapeOf(chip).partialWide; }
int ShipShapeClass(std::int32_t chip) { return ShapeOf(chip).shipClass; }
// Goes by the chip alone, so a slope stops shots anywhere in its cell, even where countPartial
// would let an enemy through.
bool BlocksShots(std::int32_t chip) { return !IsOpenChip(chip); }

MapCell CellFromPixel(const TerrainView& terrain, float pixelX, float pixelY) {
  // Pixels -31 to -1 divide to cell 0, not to the last cell; -40 gives -1 and wraps to the last
  // one.
  return {WrapCellIndex(TruncToInt(pixelX) / kCellPixels, terrain.width),
          WrapCellIndex(TruncToInt(pixelY) / kCellPixels, terrain.height)};
}

std::int32_t ChipAtCell(const TerrainView& terrain, MapCell cell) {
  // No range check here: the cell must already be wrapped. Tiles run column by column, so cell (2,
  // 3) is at 2 * 256 + 3 = 515.
  return terrain.tiles[TileIndex(cell.x, cell.y)];
}

bool IsSolidCell(const TerrainView& terrain, float cellX, float cellY, bool countPartial) {
  ChipShape shape = ShapeAt(terrain, cellX, cellY);
  if (shape.shipClass == kShapeOpen) return false;
  return shape.partial ? countPartial : true;
}

bool IsSolidCellWide(const TerrainView& terrain, float cellX, float cellY, bool countPartial) {
  ChipShape shape = ShapeAt(terrain, cellX, cellY);
  if (shape.shipClass == kShapeOpen) return false;
  // Differs from IsSolidCell only for the chips in kFullSlopeChips: chip 13 is always solid there,
  // but here it follows countPartial.
  return shape.partialWide ? countPartial : true;
}

int SlopeSideAt(const TerrainView& terrain, float cellX, float cellY) {
  return ShapeAt(terrain, cellX, cellY).slopeSide;
}

}  // namespace dusk
