#pragma once
// StageMap: the in-memory image of a ".map" file, byte for byte (266,512 little-endian bytes,
// no header). Terrain chips, up to 128 enemy placements, the player's start cell and the size.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace dusk {

inline constexpr int kMapMaxCells = 256;  // the tile grid is always 256 x 256
inline constexpr int kMaxPlacements = 128;
inline constexpr int kPartMaskWords = 4;
inline constexpr int kCellPixels = 32;  // world pixels per cell in the game
inline constexpr std::size_t kStageMapFileSize = 266512;

// Bit i of word i / 32 set = row i of the EnemyPartTable belongs to the enemy.
using PartMask = std::array<std::uint32_t, kPartMaskWords>;

struct EnemyPlacement {
  std::int32_t x;  // cell column; the enemy's centre is at x * 32 + 16
  std::int32_t y;  // cell row
  // The third word: the defeat/appearance code in bits 0..14, bit 15 set when the enemy is
  // absent at the start and only comes in when another placement calls it. Bits 16..31 are 0
  // in maps the editor writes; they are kept so a map round-trips unchanged.
  std::uint32_t onDefeat : 15;
  std::uint32_t hiddenAtStart : 1;
  std::uint32_t upperBits : 16;
  std::int32_t calledEnemy;  // placement index that codes 1, 2 and the timed codes bring in
  PartMask partMask;
};

struct StageMap {
  // Chip number of cell (x, y) is element x * 256 + y (column-major). Use ChipAt/SetChip.
  std::array<std::int32_t, kMapMaxCells * kMapMaxCells> tiles;
  std::array<EnemyPlacement, kMaxPlacements> placements;
  std::int32_t placementCount;  // used placements, 0..128
  std::int32_t startX;          // player start cell
  std::int32_t startY;
  std::int32_t reserved0;  // always 0, never read
  std::int32_t width;      // map size in cells, 1..256
  std::int32_t height;
  std::array<std::int32_t, 62> reserved;  // 248 bytes, always 0
};

// The structs are written to disk as they lie in memory, so their layout is the file format.
static_assert(std::endian::native == std::endian::little, "map files are little-endian");
static_assert(sizeof(EnemyPlacement) == 32);
static_assert(offsetof(EnemyPlacement, x) == 0);
static_assert(offsetof(EnemyPlacement, y) == 4);
static_assert(offsetof(EnemyPlacement, calledEnemy) == 12);
static_assert(offsetof(EnemyPlacement, partMask) == 16);
static_assert(sizeof(StageMap) == kStageMapFileSize);
static_assert(offsetof(StageMap, tiles) == 0x00000);
static_assert(offsetof(StageMap, placements) == 0x40000);
static_assert(offsetof(StageMap, placementCount) == 0x41000);
static_assert(offsetof(StageMap, startX) == 0x41004);
static_assert(offsetof(StageMap, startY) == 0x41008);
static_assert(offsetof(StageMap, reserved0) == 0x4100C);
static_assert(offsetof(StageMap, width) == 0x41010);
static_assert(offsetof(StageMap, height) == 0x41014);
static_assert(offsetof(StageMap, reserved) == 0x41018);

// Index of cell (x, y) in `tiles`; x and y must lie in 0..255.
constexpr int TileIndex(int x, int y) { return x * kMapMaxCells + y; }

inline std::int32_t ChipAt(const StageMap& map, int x, int y) { return map.tiles[TileIndex(x, y)]; }
inline void SetChip(StageMap& map, int x, int y, std::int32_t chip) {
  map.tiles[TileIndex(x, y)] = chip;
}

// The placement's whole third word, as the editor's placement list shows it.
constexpr std::uint32_t DefeatWord(const EnemyPlacement& p) {
  return p.onDefeat | (p.hiddenAtStart << 15) | (std::uint32_t{p.upperBits} << 16);
}

constexpr bool HasPart(const PartMask& mask, int row) {
  return (mask[row / 32] >> (row % 32)) & 1u;
}
constexpr void SetPart(PartMask& mask, int row) { mask[row / 32] |= 1u << (row % 32); }
constexpr void ClearPart(PartMask& mask, int row) { mask[row / 32] &= ~(1u << (row % 32)); }

// What the editor starts with: every cell empty, 256 x 256, start (0, 0), no placements.
// Heap-allocate StageMap objects; at 260 KB they do not belong on the stack.
void ResetToNewStageMap(StageMap& map);

// Brings the fields that size arrays and loops into safe ranges, so a damaged or hostile map
// cannot make its readers index outside the map: placementCount into 0..128, width and height
// into 1..256. Returns true when something had to change. Chip numbers, the start cell and
// calledEnemy are left as stored (the terrain tests accept any chip number).
bool ClampStageMapLimits(StageMap& map);

}  // namespace dusk
