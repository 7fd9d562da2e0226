#include "tools/content/stages/terrain_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dusk {
namespace {

constexpr int kMaxMapCells = 256;
constexpr int kDecorPercent = 12;  // share of rock-side open cells drawn with a backdrop chip

int Wrap(int v, int size) { return ((v % size) + size) % size; }

// Grid characters. Letters a..z mark placements; the cell under a marker is open.
bool IsGridSolid(char c) { return c == '#' || c == '%'; }
bool IsMarker(char c) { return c >= 'a' && c <= 'z'; }

struct Grid {
  const std::vector<std::string>& rows;
  int w, h;
  char At(int x, int y) const { return rows[Wrap(y, h)][Wrap(x, w)]; }
};

// Which corner of a '/' or '\' block holds the rock: the side with more rock next to it.
bool ResolveSlope(const Grid& g, int x, int y, ChipShape& shape, std::string& error) {
  auto solid = [&](int dx, int dy) { return IsGridSolid(g.At(x + dx, y + dy)) ? 1 : 0; };
  int lowerSide, upperSide;
  if (g.At(x, y) == '/') {
    lowerSide = solid(1, 0) + solid(0, 1);    // rock right and below
    upperSide = solid(-1, 0) + solid(0, -1);  // rock left and above
    shape = lowerSide > upperSide ? ChipShape::FloorUpRight : ChipShape::CeilingUpRight;
  } else {
    lowerSide = solid(-1, 0) + solid(0, 1);
    upperSide = solid(1, 0) + solid(0, -1);
    shape = lowerSide > upperSide ? ChipShape::FloorDownRight : ChipShape::CeilingDownRight;
  }
  if (lowerSide == upperSide) {
    error = "slope at grid column " + std::to_string(x) + ", row " + std::to_string(y) +
            " has rock on neither or both sides";
    return false;
  }
  return true;
}

// Theme slot of a grid block: '%' rock, or open space and slopes next to more '%' than '#'.
std::uint8_t ThemeSlotOf(const Grid& g, int x, int y) {
  char c = g.At(x, y);
  if (c == '#' || c == '%') return c == '%';
  int alt = 0, main = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      alt += g.At(x + dx, y + dy) == '%';
      main += g.At(x + dx, y + dy) == '#';
    }
  }
  return alt > main ? 1 : 0;
}

// Shape of cell (i, j) inside an n x n block drawn as one slope: the diagonal carries the
// slope chips, the rock side is solid.
ChipShape SlopeBlockCell(ChipShape slope, int i, int j, int n) {
  int anti = i + j - (n - 1);  // 0 on the '/' diagonal, > 0 below-right of it
  int main = j - i;            // 0 on the '\' diagonal, > 0 below-left of it
  switch (slope) {
    case ChipShape::FloorUpRight:
      return anti == 0 ? slope : anti > 0 ? ChipShape::Solid : ChipShape::Open;
    case ChipShape::CeilingUpRight:
      return anti == 0 ? slope : anti < 0 ? ChipShape::Solid : ChipShape::Open;
    case ChipShape::FloorDownRight:
      return main == 0 ? slope : main > 0 ? ChipShape::Solid : ChipShape::Open;
    default:
      return main == 0 ? slope : main < 0 ? ChipShape::Solid : ChipShape::Open;
  }
}

std::uint32_t Hash(std::uint32_t seed, int x, int y) {
  std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Smooth value noise in [0, 1) on a lattice of `spacing` cells that wraps with the map.
double ValueNoise(std::uint32_t seed, int x, int y, int spacing, int w, int h) {
  int cols = std::max(1, w / spacing), rows = std::max(1, h / spacing);
  double fx = static_cast<double>(x) / spacing, fy = static_cast<double>(y) / spacing;
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  double tx = fx - x0, ty = fy - y0;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto corner = [&](int cx, int cy) {
    return (Hash(seed, Wrap(cx, cols), Wrap(cy, rows)) & 0xFFFF) / 65536.0;
  };
  double top = corner(x0, y0) * (1 - tx) + corner(x0 + 1, y0) * tx;
  double bottom = corner(x0, y0 + 1) * (1 - tx) + corner(x0 + 1, y0 + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

// Replaces the exact block outlines by blurred outlines shifted by smooth noise, then removes
// specks, one-cell bumps and pinholes, which read as noise rather than cave. Protected cells
// (markers, start) stay open.
void Roughen(TerrainLayout& layout, const StageSource& source, const std::vector<bool>& keepOpen) {
  int w = layout.width, h = layout.height, r = std::max(1, source.scale / 2);
  std::vector<double> field(w * h);
  for (int i = 0; i < w * h; ++i) {
    ChipShape s = layout.cells[i].shape;
    field[i] = s == ChipShape::Solid ? 1.0 : IsSlopeShape(s) ? 0.5 : 0.0;
  }
  double count = (2 * r + 1) * (2 * r + 1);
  double amplitude = source.roughness / 100.0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double sum = 0;
      for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) sum += field[Wrap(y + dy, h) * w + Wrap(x + dx, w)];
      }
      double noise = 0.65 * ValueNoise(source.seed, x, y, source.scale, w, h) +
                     0.35 * ValueNoise(source.seed + 1, x, y, std::max(1, source.scale / 2), w, h);
      bool solid = sum / count + amplitude * (noise - 0.5) > 0.5 && !keepOpen[y * w + x];
      layout.At(x, y).shape = solid ? ChipShape::Solid : ChipShape::Open;
    }
  }
  for (int pass = 0; pass < 2; ++pass) {
    std::vector<TerrainCell> before = layout.cells;
    auto rockAt = [&](int x, int y) {
      return before[Wrap(y, h) * w + Wrap(x, w)].shape == ChipShape::Solid ? 1 : 0;
    };
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        int rock = rockAt(x - 1, y) + rockAt(x + 1, y) + rockAt(x, y - 1) + rockAt(x, y + 1);
        ChipShape& shape = layout.At(x, y).shape;
        if (shape == ChipShape::Solid && rock <= 1) {
          shape = ChipShape::Open;
        } else if (shape == ChipShape::Open && rock == 4 && !keepOpen[y * w + x]) {
          shape = ChipShape::Solid;
        }
      }
    }
  }
}

// A step in a floor or ceiling, seen from its leading corner cell (x, y). (sx, sy) points
// from the open side across the step: sx = +1 for a step up to the right, sy = +1 for floors.
struct Step {
  int x, y, sx, sy;
};

// Finds the step that the solid cell (x, y) leads, if any: two neighbouring sides open (the
// outer corner), the other two solid.
bool FindStep(const std::vector<TerrainCell>& cells, int w, int h, int x, int y, Step& step) {
  auto at = [&](int cx, int cy) { return cells[Wrap(cy, h) * w + Wrap(cx, w)].shape; };
  if (at(x, y) != ChipShape::Solid) return false;
  for (int sy : {1, -1}) {
    for (int sx : {1, -1}) {
      // Open on the side the step faces (-sx) and toward open space (-sy); rock beyond.
      if (IsOpenShape(at(x - sx, y)) && IsOpenShape(at(x, y - sy)) &&
          at(x + sx, y) == ChipShape::Solid && at(x, y + sy) == ChipShape::Solid) {
        step = {x, y, sx, sy};
        return true;
      }
    }
  }
  return false;
}

// Rounds every rock step: a step of exactly two cells (the next step follows right after)
// becomes a gentle half-height ramp over both cells; any other step gets a 45-degree slope
// in its corner cell. Decisions are taken on the unchanged cells, so staircases turn into
// straight diagonal walls.
void AddStepSlopes(TerrainLayout& layout, std::array<bool, 2> gentleSlopes) {
  int w = layout.width, h = layout.height;
  std::vector<TerrainCell> before = layout.cells;
  auto at = [&](int x, int y) { return before[Wrap(y, h) * w + Wrap(x, w)].shape; };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Step s;
      if (!FindStep(before, w, h, x, y, s)) continue;
      bool floor = s.sy > 0, upRight = (s.sx > 0) == floor;
      // The step's second cell is flat (open toward space, rock behind) and the next step,
      // one cell high as well, rises right after it.
      int px = x + s.sx;
      bool twoWide = IsOpenShape(at(px, y - s.sy)) && at(px, y + s.sy) == ChipShape::Solid &&
                     at(px + s.sx, y - s.sy) == ChipShape::Solid &&
                     IsOpenShape(at(px + s.sx, y - 2 * s.sy));
      TerrainCell& corner = layout.At(x, y);
      if (!twoWide || !gentleSlopes[corner.themeSlot]) {
        corner.shape = floor ? (upRight ? ChipShape::FloorUpRight : ChipShape::FloorDownRight)
                             : (upRight ? ChipShape::CeilingUpRight : ChipShape::CeilingDownRight);
        continue;
      }
      TerrainCell& partner = layout.At(px, y);
      if (floor && s.sx > 0) {
        corner.shape = ChipShape::FloorUpRightLow;
        partner.shape = ChipShape::FloorUpRightHigh;
      } else if (floor) {
        corner.shape = ChipShape::FloorDownRightLow;
        partner.shape = ChipShape::FloorDownRightHigh;
      } else if (s.sx > 0) {
        corner.shape = ChipShape::CeilingDownRightHigh;
        partner.shape = ChipShape::CeilingDownRightLow;
      } else {
        corner.shape = ChipShape::CeilingUpRightHigh;
        partner.shape = ChipShape::CeilingUpRightLow;
      }
    }
  }
}

// Open cells that lean on rock get a backdrop chip now and then (picked by a hash of the
// cell, so the same source always gives the same map).
void AddDecoration(TerrainLayout& layout, std::uint32_t seed) {
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      TerrainCell& cell = layout.At(x, y);
      if (cell.shape != ChipShape::Open) continue;
      bool onRock = layout.At(x, y + 1).shape == ChipShape::Solid ||
                    layout.At(x, y - 1).shape == ChipShape::Solid;
      if (onRock && Hash(seed ^ 0x5EEDu, x, y) % 100 < kDecorPercent) cell.decor = true;
    }
  }
}

}  // namespace

bool IsOpenShape(ChipShape shape) { return shape == ChipShape::Open; }

bool IsSlopeShape(ChipShape shape) {
  return shape != ChipShape::Open && shape != ChipShape::Solid;
}

TerrainCell& TerrainLayout::At(int x, int y) {
  return cells[Wrap(y, height) * width + Wrap(x, width)];
}

const TerrainCell& TerrainLayout::At(int x, int y) const {
  return cells[Wrap(y, height) * width + Wrap(x, width)];
}

bool BuildTerrainLayout(const StageSource& source, std::array<bool, 2> gentleSlopes,
                        TerrainLayout& layout, std::string& error) {
  Grid g{source.grid, static_cast<int>(source.grid.front().size()),
         static_cast<int>(source.grid.size())};
  int n = source.scale;
  layout = TerrainLayout{};
  layout.width = g.w * n;
  layout.height = g.h * n;
  if (layout.width > kMaxMapCells || layout.height > kMaxMapCells) {
    error = "the map is " + std::to_string(layout.width) + " x " + std::to_string(layout.height) +
            " cells; at most 256 x 256 fit";
    return false;
  }
  layout.cells.assign(layout.width * layout.height, TerrainCell{});
  std::vector<bool> keepOpen(layout.cells.size(), false);
  int starts = 0;
  for (int by = 0; by < g.h; ++by) {
    for (int bx = 0; bx < g.w; ++bx) {
      char c = g.At(bx, by);
      ChipShape shape = ChipShape::Open;
      bool decor = false;
      int cx = bx * n + n / 2, cy = by * n + n / 2;
      if (IsGridSolid(c)) {
        shape = ChipShape::Solid;
      } else if (c == '/' || c == '\\') {
        if (!ResolveSlope(g, bx, by, shape, error)) return false;
      } else if (c == ':') {
        decor = true;
      } else if (c == '@' || IsMarker(c)) {
        if (c == '@') {
          ++starts;
          layout.startX = cx;
          layout.startY = cy;
        } else {
          layout.markers.push_back({c, cx, cy});
        }
        for (auto [dx, dy] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
          int x = cx + dx, y = cy + dy;
          if (x >= bx * n && x < (bx + 1) * n && y >= by * n && y < (by + 1) * n) {
            keepOpen[y * layout.width + x] = true;
          }
        }
      } else if (c != '.' && c != ' ') {
        error = std::string("unknown grid character '") + c + "' at column " + std::to_string(bx) +
                ", row " + std::to_string(by);
        return false;
      }
      std::uint8_t slot = ThemeSlotOf(g, bx, by);
      for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
          TerrainCell& cell = layout.At(bx * n + i, by * n + j);
          cell.shape = IsSlopeShape(shape) ? SlopeBlockCell(shape, i, j, n) : shape;
          cell.decor = decor;
          cell.themeSlot = slot;
        }
      }
    }
  }
  if (starts != 1) {
    error = "the grid needs exactly one start cell '@' (found " + std::to_string(starts) + ")";
    return false;
  }
  if (source.roughness > 0 && n > 1) Roughen(layout, source, keepOpen);
  if (source.autoSlopes) AddStepSlopes(layout, gentleSlopes);
  if (source.decorate) AddDecoration(layout, source.seed);
  // The ship starts standing: drop the start to the floor of its block when there is one.
  int floorLimit = (layout.startY / n + 1) * n - 1;
  while (layout.startY < floorLimit && IsOpenShape(layout.At(layout.startX, layout.startY + 1).shape)) {
    ++layout.startY;
  }
  return true;
}

}  // namespace dusk
