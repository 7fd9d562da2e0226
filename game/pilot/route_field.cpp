/*
 * Turns the terrain into a wrap-around grid of open cells, spreads costs outward from the goal
 * cells with Dijkstra's algorithm, and reads them back as a smooth potential. BuildRouteGrid has
 * to run first; SolveRoute then rewrites only the costs, so it can be repeated for new goals on
 * the same grid. The line tests at the end don't use the grid: they sample the mission's map for
 * chips that block shots.
 */
#include "game/pilot/route_field.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/play/play_state.h"
#include "game/play/world.h"

namespace dusk {

namespace {

constexpr float kCellSize = 32.0f;
// The diagonal of a 32-pixel cell: 32 times the square root of 2, about 45.25.
constexpr float kDiagonalStep = 45.25f;
// Entering a cell that touches rock costs this much more than open air: routes keep to the
// middle of passages where they can.
constexpr float kBesideRockFactor = 2.5f;
// What a rock cell adds to its cheapest open neighbour in the interpolated potential.
constexpr float kWallMargin = 160.0f;
constexpr float kLineStep = 8.0f;
// A blast reaches 48 pixels on both axes; the missile bursts up to a step past the sampled
// point.
constexpr float kBlastReach = 38.0f;

// The remainder in C++ takes the sign of the dividend, so negatives need the extra step: with size
// 40, -1 becomes 39 and 40 becomes 0. The size must not be zero.
int32_t Wrap(int32_t value, int32_t size) {
  value %= size;
  return value < 0 ? value + size : value;
}

int32_t IndexOf(const RouteField& field, int32_t x, int32_t y) {
  return Wrap(y, field.height) * field.width + Wrap(x, field.width);
}

// The cell itself is part of the 3 by 3 block, so a rock cell also counts as touching rock.
bool TouchesRock(const RouteField& field, int32_t x, int32_t y) {
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx)
      if (!field.open[IndexOf(field, x + dx, y + dy)]) return true;
  return false;
}

// Value of a cell for interpolation: open cells their cost, rock the cheapest open neighbour
// plus the margin.
float SampleCell(const RouteField& field, int32_t x, int32_t y) {
  const int32_t index = IndexOf(field, x, y);
  if (field.open[index]) return field.cost[index];
  float best = kUnreached;
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx) {
      const int32_t n = IndexOf(field, x + dx, y + dy);
      if (field.open[n]) best = std::min(best, field.cost[n]);
    }
  // Without an open neighbour that has a route, the value stays exactly kUnreached, with no margin
  // added.
  return best >= kUnreached ? kUnreached : best + kWallMargin;
}

}  // namespace

void BuildRouteGrid(const PlayState& state, RouteField& field) {
  field.width = state.map.width;
  field.height = state.map.height;
  const size_t cells = static_cast<size_t>(field.width) * field.height;
  field.open.assign(cells, 0);
  field.stepCost.assign(cells, 1.0f);
  field.cost.assign(cells, kUnreached);
  for (int32_t y = 0; y < field.height; ++y)
    for (int32_t x = 0; x < field.width; ++x)
      field.open[IndexOf(field, x, y)] = ShipShapeOf(ChipAtCell(state, x, y)) == 0 ? 1 : 0;
  // Needs a second pass: TouchesRock looks at neighbours on every side, and cells not yet filled
  // in would still hold 0 and pass for rock.
  for (int32_t y = 0; y < field.height; ++y)
    for (int32_t x = 0; x < field.width; ++x)
      field.stepCost[IndexOf(field, x, y)] = TouchesRock(field, x, y) ? kBesideRockFactor : 1.0f;
}

void SolveRoute(RouteField& field, const RouteSeed* seeds, int32_t seedCount) {
  std::fill(field.cost.begin(), field.cost.end(), kUnreached);
  // A binary heap of cell indices ordered by their cost (lazy deletion by comparing costs).
  std::vector<std::pair<float, int32_t>> heap;
  heap.reserve(field.cost.size());
  auto later = [](const std::pair<float, int32_t>& a, const std::pair<float, int32_t>& b) {
    // The standard heap functions keep the greatest element on top, so the comparison is reversed
    // to bring out the cheapest.
    return a.first > b.first;
  };
  for (int32_t i = 0; i < seedCount; ++i) {
    const int32_t index = IndexOf(field, seeds[i].cellX, seeds[i].cellY);
    // Seeds in rock are dropped, and of several seeds on one cell the cheapest holds.
    if (!field.open[index] || seeds[i].cost >= field.cost[index]) continue;
    field.cost[index] = seeds[i].cost;
    heap.emplace_back(seeds[i].cost, index);
    std::push_heap(heap.begin(), heap.end(), later);
  }
  while (!heap.empty()) {
    std::pop_heap(heap.begin(), heap.end(), later);
    const auto [cost, index] = heap.back();
    heap.pop_back();
    // A cell is pushed again each time its cost drops, and its older entries stay in the heap. An
    // entry dearer than the recorded cost is such a leftover and is passed over.
    if (cost > field.cost[index]) continue;
    const int32_t x = index % field.width, y = index / field.width;
    for (int32_t dy = -1; dy <= 1; ++dy)
      for (int32_t dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        const int32_t n = IndexOf(field, x + dx, y + dy);
        if (!field.open[n]) continue;
        // No diagonal step past a rock corner.
        if (dx != 0 && dy != 0 &&
            (!field.open[IndexOf(field, x + dx, y)] || !field.open[IndexOf(field, x, y + dy)]))
          continue;
        // From a seed of cost 0, a straight neighbour in open air costs 32 and a diagonal one
        // 45.25; beside rock these become 80 and about 113.
        const float step = (dx != 0 && dy != 0) ? kDiagonalStep : kCellSize;
        const float next = cost + step * field.stepCost[n];
        if (next >= field.cost[n]) continue;
        field.cost[n] = next;
        heap.emplace_back(next, n);
        std::push_heap(heap.begin(), heap.end(), later);
      }
  }
}

// Cell centres lie at 16, 48, 80 and so on, hence the half-cell shift. At x = 40, u is 0.75, so
// cell 0 gets a quarter of the weight and cell 1 three quarters. A kUnreached corner enters the
// blend as 1e9, so a position partly beside one gives a huge value that can still be below
// kUnreached.
float RouteCostAt(const RouteField& field, float x, float y) {
  const float u = x / kCellSize - 0.5f, v = y / kCellSize - 0.5f;
  // Floor, not a plain cast: x = 0 gives u = -0.5, which must fall in cell -1 (wrapped to the last
  // column) with weight 0.5, where a cast would give cell 0.
  const float fu = std::floor(u), fv = std::floor(v);
  const int32_t cx = static_cast<int32_t>(fu), cy = static_cast<int32_t>(fv);
  const float tx = u - fu, ty = v - fv;
  const float c00 = SampleCell(field, cx, cy), c10 = SampleCell(field, cx + 1, cy);
  const float c01 = SampleCell(field, cx, cy + 1), c11 = SampleCell(field, cx + 1, cy + 1);
  const float top = c00 + (c10 - c00) * tx, bottom = c01 + (c11 - c01) * tx;
  return top + (bottom - top) * ty;
}

// Takes cell indices, which may lie outside the grid and wrap. Rock cells read kUnreached here,
// since SolveRoute never gives them a cost.
float RouteCostOfCell(const RouteField& field, int32_t cellX, int32_t cellY) {
  return field.cost[IndexOf(field, cellX, cellY)];
}

bool ClearLine(const PlayState& state, float x0, float y0, float x1, float y1, float stopShort) {
  float blockedX = 0, blockedY = 0;
  return !FirstRock(state, x0, y0, x1, y1, stopShort, blockedX, blockedY);
}

bool FirstRock(const PlayState& state, float x0, float y0, float x1, float y1, float stopShort,
               float& blockedX, float& blockedY) {
  const float dx = WrappedDelta(x1 - x0, state.worldWidthF);
  const float dy = WrappedDelta(y1 - y0, state.worldHeightF);
  const float length = std::sqrt(dx * dx + dy * dy);
  // Also keeps a zero length out of the division below. Whenever the result is false, blockedX and
  // blockedY are left as they were.
  if (length <= stopShort) return false;
  const int32_t steps = static_cast<int32_t>(length / kLineStep);
  const float reach = (length - stopShort) / length;
  // Neither end point is tested, and a line under 16 pixels has no samples at all. For 100 pixels
  // with stopShort 16 there are 12 steps and reach is 0.84, so samples 1 to 10 are looked at and
  // the 11th, at 0.917, ends the loop.
  for (int32_t i = 1; i < steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    if (t > reach) break;
    float x = x0 + dx * t, y = y0 + dy * t;
    // The line may run across the world's edge, so the sample is brought back inside before its
    // chip is read.
    WrapEnemyPosition(state, x, y);
    if (ChipBlocksShots(ChipAtPixel(state, x, y))) {
      blockedX = x;
      blockedY = y;
      return true;
    }
  }
  return false;
}

// A clear line gives false, as there is no rock to burst on. The reach is a square, not a circle:
// rock 30 pixels across and 37 down from the enemy counts, though it is about 48 away.
bool BlastReaches(const PlayState& state, float x0, float y0, float x1, float y1) {
  float bx = 0, by = 0;
  if (!FirstRock(state, x0, y0, x1, y1, 0.0f, bx, by)) return false;
  return std::fabs(WrappedDelta(bx - x1, state.worldWidthF)) < kBlastReach &&
         std::fabs(WrappedDelta(by - y1, state.worldHeightF)) < kBlastReach;
}

}  // namespace dusk
