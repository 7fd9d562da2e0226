/*
 * Keeps positions inside the wrap-around world and translates between world pixels, map cells and
 * screen coordinates centred on the ship. Pixel lookups run from ChipAtPixel through
 * CellFromPixelXY to ChipAtCell, while the solid and slope tests wrap fractional cells and pass
 * them to the terrain code in a TerrainView. World and map sizes are read from PlayState on each
 * call and used as divisors, so they must be set before anything here is asked.
 */
#include "game/play/world.h"

#include <cmath>

#include "game/play/fast_math.h"
#include "game/play/play_state.h"
#include "game/play/terrain.h"

namespace dusk {

namespace {

// Brings a coordinate into [0, size). Positions normally stray by less than one world size
// and take one step; anything wilder (never in play) is reduced whole, NaN becomes 0.
float WrapInto(float value, float size) {
  // NaN fails both comparisons and so reaches the finite test below, which turns it into 0.
  if (value >= 0.0f && value < size) return value;
  if (!std::isfinite(value)) return 0.0f;
  float wrapped = std::fmod(value, size);
  if (wrapped < 0.0f) wrapped += size;
  // Adding size to a tiny negative remainder can round to size itself, which lies outside the
  // half-open range, so that case becomes 0.
  return wrapped < size ? wrapped : 0.0f;
}

int32_t WrapCell(int32_t cell, int32_t size) {
  if (cell >= 0 && cell < size) return cell;
  const int32_t wrapped = cell % size;
  return wrapped < 0 ? wrapped + size : wrapped;
}

// One wrap step as the design gives it, then the safety net above.
float WrapStep(float value, float size, float lowShift) {
  // lowShift applies only when coming in from below 0. With a height of 2048 and a shift of -1, y
  // = -3 becomes 2044 instead of 2045.
  if (value < 0.0f)
    value += size + lowShift;
  else if (value >= size)
    value -= size;
  return WrapInto(value, size);
}

}  // namespace

float ReduceDegrees(float degrees) {
  if (degrees >= 0.0f && degrees < 360.0f) return degrees;
  if (!std::isfinite(degrees)) return 0.0f;
  float reduced = std::fmod(degrees, 360.0f);
  if (reduced < 0.0f) reduced += 360.0f;
  return reduced < 360.0f ? reduced : 0.0f;
}

// Reducing first keeps the angle given to the fast sine between zero and one full turn, however
// far a heading has wound up.
float SinDegrees(float degrees) { return FastSin(ReduceDegrees(degrees) * kDegreesToRadians); }
float CosDegrees(float degrees) { return FastCos(ReduceDegrees(degrees) * kDegreesToRadians); }

int32_t Trunc(float value) { return TruncToInt(value); }

float HeadingFromTo(float fromX, float fromY, float toX, float toY) {
  // HeadingDegrees takes its arguments by axis, target before origin: x pair first, then y pair.
  return HeadingDegrees(toX, fromX, toY, fromY);
}

// Takes one step only, which is enough for two positions inside the world, as they differ by less
// than size. With size 1000, 900 becomes -100, and exactly 500 stays as it is.
float WrappedDelta(float delta, float size) {
  if (delta > size / 2.0f) return delta - size;
  if (delta < -size / 2.0f) return delta + size;
  return delta;
}

float WrappedHeading(const PlayState& state, float fromX, float fromY, float toX, float toY) {
  const float dx = WrappedDelta(toX - fromX, state.worldWidthF);
  const float dy = WrappedDelta(toY - fromY, state.worldHeightF);
  // The wrapped offsets stand in as a target seen from the origin, so the heading follows the
  // shorter way across the seam.
  return HeadingDegrees(dx, 0.0f, dy, 0.0f);
}

void WrapShotPosition(const PlayState& state, float& x, float& y) {
  x = WrapStep(x, state.worldWidthF, 0.0f);
  y = WrapStep(y, state.worldHeightF, -1.0f);
}

void WrapEnemyPosition(const PlayState& state, float& x, float& y) {
  x = WrapStep(x, state.worldWidthF, 0.0f);
  y = WrapStep(y, state.worldHeightF, 0.0f);
}

void WrapEffectPosition(const PlayState& state, int32_t& x, int32_t& y) {
  x = WrapCell(x, state.worldWidth);
  y = WrapCell(y, state.worldHeight);
}

float ScreenX(const PlayState& state, float x) {
  // The ship itself is at 512. In a world 2048 wide with the ship at x = 10, something at 2040 has
  // offset 2030, wrapped to -18, and appears at 494, just left of the ship.
  return WrappedDelta(x - state.ship.x, state.worldWidthF) + kScreenCentreX;
}

float ScreenY(const PlayState& state, float y) {
  return WrappedDelta(y - state.ship.y, state.worldHeightF) + kScreenCentreY;
}

bool OnScreen(const PlayState& state, float x, float y, float margin) {
  const float sx = ScreenX(state, x), sy = ScreenY(state, y);
  return sx > -margin && sx < kDesignWidth + margin && sy > -margin && sy < kDesignHeight + margin;
}

int PanFor(const PlayState& state, float x) {
  // Ten units of pan per pixel from the screen centre: a sound 100 pixels to the right gives 1000.
  // Going through ScreenX makes a sound just across the seam come from its near side.
  return TruncToInt(10.0f * (ScreenX(state, x) - kScreenCentreX));
}

float FastLength(float x, float y) { return FastSqrt(x * x + y * y); }

void CellFromPixelXY(const PlayState& state, float x, float y, int32_t& cellX, int32_t& cellY) {
  cellX = WrapCell(TruncToInt(x) / kCellPixels, state.worldWidth / kCellPixels);
  cellY = WrapCell(TruncToInt(y) / kCellPixels, state.worldHeight / kCellPixels);
}

int32_t ChipAtCell(const PlayState& state, int32_t cellX, int32_t cellY) {
  // Wraps by the map's own size, so callers may pass neighbouring cells such as cellX - 1 without
  // checking the edge.
  return dusk::ChipAt(state.map, WrapCell(cellX, state.map.width),
                      WrapCell(cellY, state.map.height));
}

int32_t ChipAtPixel(const PlayState& state, float x, float y) {
  int32_t cellX = 0, cellY = 0;
  CellFromPixelXY(state, x, y, cellX, cellY);
  return ChipAtCell(state, cellX, cellY);
}

namespace {

TerrainView ViewOf(const PlayState& state) {
  // Unlike MakeTerrainView this does not clamp the size, so it relies on the map already having
  // width and height in 1..256, as SanitizeStageMap leaves them.
  return TerrainView{state.map.tiles.data(), state.map.width, state.map.height};
}

// A cell coordinate in cell units wrapped into the map (wholly, so the terrain tests' own
// single wrap step always lands inside it).
float WrapCellUnits(float value, int32_t size) {
  return WrapStep(value, static_cast<float>(size), 0.0f);
}

}  // namespace

bool IsSolidAt(const PlayState& state, float cellX, float cellY, bool countPartial) {
  return IsSolidCell(ViewOf(state), WrapCellUnits(cellX, state.map.width),
                     WrapCellUnits(cellY, state.map.height), countPartial);
}

bool IsSolidWideAt(const PlayState& state, float cellX, float cellY, bool countPartial) {
  return IsSolidCellWide(ViewOf(state), WrapCellUnits(cellX, state.map.width),
                         WrapCellUnits(cellY, state.map.height), countPartial);
}

int SlopeSideAtCell(const PlayState& state, float cellX, float cellY) {
  return SlopeSideAt(ViewOf(state), WrapCellUnits(cellX, state.map.width),
                     WrapCellUnits(cellY, state.map.height));
}

int32_t ShipShapeOf(int32_t chip) { return ShipShapeClass(chip); }

bool ChipBlocksShots(int32_t chip) { return BlocksShots(chip); }

bool BuriedInRock(const PlayState& state, float x, float y) {
  constexpr float kMargin = 8.0f;
  // Needs class 7 at the centre, so a point on a slope is not buried. The corner tests are looser:
  // there a slope counts as rock and only an open chip gives false.
  if (ShipShapeClass(ChipAtPixel(state, x, y)) != kShapeSolid) return false;
  // The margin is narrower than a cell, so its corners name every cell it touches.
  for (float dy : {-kMargin, kMargin})
    for (float dx : {-kMargin, kMargin}) {
      // At x = 36 the corners are 28 and 44, touching cells 0 and 1, so an open cell 0 counts as
      // near. At x = 45 they are 37 and 53, both in cell 1.
      float px = x + dx, py = y + dy;
      // Wrapped before the lookup, because a corner at x = -4 would otherwise truncate to cell 0
      // instead of the last column.
      WrapEnemyPosition(state, px, py);
      if (!BlocksShots(ChipAtPixel(state, px, py))) return false;
    }
  return true;
}

}  // namespace dusk
