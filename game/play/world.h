#pragma once
// Geometry of the wrap-around world as the simulation uses it: wrapping, headings, screen
// tests and pans, and the terrain questions asked of the loaded map. All cell lookups go
// through here and wrap completely, so no position, however wild, reads outside the map.

#include <cstdint>

namespace dusk {

struct PlayState;

inline constexpr float kDegreesToRadians = 0.017453292f;
inline constexpr float kScreenCentreX = 512.0f;
inline constexpr float kScreenCentreY = 384.0f;

// Angle brought into [0, 360).
float ReduceDegrees(float degrees);
float SinDegrees(float degrees);
float CosDegrees(float degrees);

int32_t Trunc(float value);

// Heading in degrees from (fromX, fromY) toward (toX, toY); 0 = down, 90 = right.
// Coinciding points give 180.
float HeadingFromTo(float fromX, float fromY, float toX, float toY);
// The same through the wrap: the nearest copy of the target counts.
float WrappedHeading(const PlayState& state, float fromX, float fromY, float toX, float toY);

// Offset along one axis to the nearest wrapped copy.
float WrappedDelta(float delta, float size);

// The wrap step of shots and the ship: x by the width; y < 0 gains height - 1.
void WrapShotPosition(const PlayState& state, float& x, float& y);
// The wrap step of enemies: both axes by the full size.
void WrapEnemyPosition(const PlayState& state, float& x, float& y);
// Integer positions of effects.
void WrapEffectPosition(const PlayState& state, int32_t& x, int32_t& y);

// Position relative to the ship, through the wrap, in design coordinates of the screen.
float ScreenX(const PlayState& state, float x);
float ScreenY(const PlayState& state, float y);
// Strictly inside the screen grown by `margin` on every side.
bool OnScreen(const PlayState& state, float x, float y, float margin);
// Sound pan for a sound at world x.
int PanFor(const PlayState& state, float x);

// Length of (x, y) by the fast square root.
float FastLength(float x, float y);

// Cell holding a world pixel (truncate, divide by 32, wrap into the map).
void CellFromPixelXY(const PlayState& state, float x, float y, int32_t& cellX, int32_t& cellY);
// Chip of a cell; any cell index is wrapped into the map first.
int32_t ChipAtCell(const PlayState& state, int32_t cellX, int32_t cellY);
// Chip of the cell holding a world pixel (the probes of the ship and the shots).
int32_t ChipAtPixel(const PlayState& state, float x, float y);
// Cell tests in cell units (world pixels / 32), fractional and slightly outside allowed.
bool IsSolidAt(const PlayState& state, float cellX, float cellY, bool countPartial);
bool IsSolidWideAt(const PlayState& state, float cellX, float cellY, bool countPartial);
int SlopeSideAtCell(const PlayState& state, float cellX, float cellY);
int32_t ShipShapeOf(int32_t chip);
bool ChipBlocksShots(int32_t chip);
// Whether (x, y) lies buried in rock: inside a solid block (neither open nor a slope) with no
// open cell within 8 pixels. Shots end at the edge of any chip that is not open and strike
// from less than 16 pixels, flying 8 pixels a frame: only this far in can a gun still be sure
// to reach it. (A slope's cell is only crossed on the way over it.)
bool BuriedInRock(const PlayState& state, float x, float y);

}  // namespace dusk
