#include "tools/content/stages/stage_chips.h"

#include <string>

namespace dusk {
namespace {

std::uint32_t CellHash(std::uint32_t seed, int x, int y) {
  std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 0x27D4EB2Du) ^
                    (static_cast<std::uint32_t>(y) * 0x165667B1u);
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  return h;
}

// Every map chip (1..169) of the theme and shape that can stand for a cell, for solid cells
// only those whose lit sides are exactly `exposed`.
std::vector<int> Candidates(ChipTheme theme, ChipShape shape, std::uint8_t exposed) {
  std::vector<int> chips;
  for (int chip = 1; chip < kDefinedChipCount; ++chip) {
    const ChipInfo& info = ChipInfoOf(chip);
    if (info.theme != theme || info.shape != shape) continue;
    if (shape == ChipShape::Solid) {
      bool fits = exposed == 0 ? info.role == ChipRole::Fill
                               : info.role == ChipRole::Edge && info.exposed == exposed;
      if (!fits) continue;
    } else if (shape == ChipShape::Open) {
      if (info.role != ChipRole::Backdrop) continue;
    } else if (info.role != ChipRole::Slope) {
      continue;
    }
    chips.push_back(chip);
  }
  return chips;
}

// Chips of a solid cell with these open sides. A theme lacks some combinations (a pillar open
// on all sides, say); then the lit sides are dropped one at a time, bottom and sides first,
// so a floor keeps its lit top.
std::vector<int> SolidCandidates(ChipTheme theme, std::uint8_t exposed) {
  std::vector<int> chips = Candidates(theme, ChipShape::Solid, exposed);
  for (std::uint8_t drop : {kSideRight, kSideLeft, kSideBottom, kSideTop}) {
    if (!chips.empty()) break;
    exposed &= static_cast<std::uint8_t>(~drop);
    chips = Candidates(theme, ChipShape::Solid, exposed);
  }
  return chips;
}

}  // namespace

std::optional<ChipTheme> ChipThemeByName(std::string_view name) {
  for (ChipTheme theme : {ChipTheme::Rock, ChipTheme::Metal, ChipTheme::Crystal,
                          ChipTheme::Organic, ChipTheme::Ruins}) {
    if (name == ChipThemeName(theme)) return theme;
  }
  return std::nullopt;
}

bool ThemeHasShape(ChipTheme theme, ChipShape shape) {
  return !Candidates(theme, shape, 0).empty();
}

bool PickChips(const TerrainLayout& layout, ChipTheme mainTheme, ChipTheme altTheme,
               std::uint32_t seed, std::vector<int>& chips, std::string& error) {
  chips.assign(layout.cells.size(), 0);
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x) {
      const TerrainCell& cell = layout.At(x, y);
      ChipTheme theme = cell.themeSlot ? altTheme : mainTheme;
      std::vector<int> options;
      if (cell.shape == ChipShape::Open) {
        if (!cell.decor) continue;  // chip 0: empty
        options = Candidates(theme, ChipShape::Open, 0);
        if (options.empty()) continue;
      } else if (cell.shape == ChipShape::Solid) {
        auto open = [&](int dx, int dy) { return IsOpenShape(layout.At(x + dx, y + dy).shape); };
        std::uint8_t exposed = (open(0, -1) ? kSideTop : 0) | (open(0, 1) ? kSideBottom : 0) |
                               (open(-1, 0) ? kSideLeft : 0) | (open(1, 0) ? kSideRight : 0);
        options = SolidCandidates(theme, exposed);
      } else {
        options = Candidates(theme, cell.shape, 0);
      }
      if (options.empty()) {
        error = std::string("theme ") + ChipThemeName(theme) + " has no chip for " +
                ChipShapeName(cell.shape) + " (cell " + std::to_string(x) + ", " +
                std::to_string(y) + ")";
        return false;
      }
      chips[y * layout.width + x] = options[CellHash(seed, x, y) % options.size()];
    }
  }
  return true;
}

}  // namespace dusk
