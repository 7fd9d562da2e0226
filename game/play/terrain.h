#pragma once
// Terrain questions about map cells: the chip shape classes, which cells are solid for enemies,
// which way a slope faces and which chips stop shots, with the world's wrap-around addressing.
// Chip numbers 0..169 have a defined shape; any other number (above 169, or negative in a
// damaged map) counts as a solid block with no slope.

#include <cstdint>

#include "shared/stagemap/stage_map.h"

namespace dusk {

inline constexpr int kShapedChipCount = 170;

// What the terrain tests read from the loaded map: the tile grid and the size in cells.
// Cheap to copy; make one per frame or keep it beside the map.
struct TerrainView {
  const std::int32_t* tiles;  // 256 x 256, cell (x, y) at x * 256 + y
  std::int32_t width;         // 1..256
  std::int32_t height;        // 1..256
};

// Views `map`, with the size brought into 1..256 so a damaged map cannot address outside it.
TerrainView MakeTerrainView(const StageMap& map);

struct MapCell {
  std::int32_t x;
  std::int32_t y;
};

// Shape classes for the player ship.
enum ShipShape : int {
  kShapeOpen = 0,
  kShapeSlope45A = 1,
  kShapeSlope45B = 2,
  kShapeHalfSlope3 = 3,
  kShapeHalfSlope4 = 4,
  kShapeHalfSlope5 = 5,
  kShapeHalfSlope6 = 6,
  kShapeSolid = 7,
};

// Passable for everything.
bool IsOpenChip(std::int32_t chip);
// The slope chips that count as solid only when asked to (`PartialChips`) ...
bool IsPartialChip(std::int32_t chip);
// ... and the wider set of all slope chips of classes 1..6 (`PartialChipsWide`).
bool IsPartialChipWide(std::int32_t chip);
// 0..7, see ShipShape.
int ShipShapeClass(std::int32_t chip);
// False only for the open chips.
bool BlocksShots(std::int32_t chip);

// Cell of a world pixel position: TruncToInt of each coordinate, divided by 32 toward zero,
// then wrapped into the map (one step of the map size per axis as the game has always done;
// anything still outside, such as a far-off or non-finite position, is wrapped fully).
MapCell CellFromPixel(const TerrainView& terrain, float pixelX, float pixelY);
// The chip at a cell inside the map.
std::int32_t ChipAtCell(const TerrainView& terrain, MapCell cell);

// Cell tests by cell coordinates (world pixels / 32, fractional and slightly outside the world
// allowed): each coordinate is wrapped once as a float, then truncated.
// Solid: open chips give false, partial chips give countPartial, every other chip true.
bool IsSolidCell(const TerrainView& terrain, float cellX, float cellY, bool countPartial);
// The same with the wide partial set.
bool IsSolidCellWide(const TerrainView& terrain, float cellX, float cellY, bool countPartial);
// 0 no slope, 1 or 2 the side a slope faces.
int SlopeSideAt(const TerrainView& terrain, float cellX, float cellY);

}  // namespace dusk
