#pragma once
// The map window's editing state (everything but the map and comments themselves) and the
// fixed screen layout of its 1,024 x 768 edit area.

#include <array>
#include <cstdint>

#include "shared/stagemap/stage_map.h"

namespace dusk {

inline constexpr int kEditAreaWidth = 1024;
inline constexpr int kEditAreaHeight = 768;
inline constexpr int kViewCells = 48;           // the map view shows 48 x 48 cells
inline constexpr int kViewCellPixels = 16;      // each drawn 16 pixels square
inline constexpr int kMapViewPixels = kViewCells * kViewCellPixels;  // 768
inline constexpr int kPaletteLeft = kMapViewPixels;                  // palette at x 768..1023
inline constexpr int kPaletteColumns = 16;      // chip n at column n % 16, row n / 16
inline constexpr int kPalettePixels = kPaletteColumns * kViewCellPixels;  // 256
inline constexpr int kChipCount = 256;
inline constexpr int kMaxBrushSize = 16;
inline constexpr int kPlacementScrollMargin = 24;  // a listed placement is scrolled 24 cells in

enum EditMode : int {
  kModePaint = 0,
  kModePickStart = 1,
  kModePlaceEnemy = 2,
  kModeEnemyDialog = 3,
  kModeMoveEnemy = 4,
  kModeDeleteEnemy = 5,
};

// Brush chips, element [x][y].
using Brush = std::array<std::array<std::int32_t, kMaxBrushSize>, kMaxBrushSize>;

struct EditorState {
  int scrollX = 0;  // cell shown at the map view's top-left corner
  int scrollY = 0;
  Brush brush = FilledBrush(1);
  int brushSize = 1;  // 1, 2, 4, 8 or 16
  EditMode editMode = kModePaint;
  int movingEnemy = -1;  // placement waiting for its new cell in kModeMoveEnemy; -1 none
  PartMask previewMask{};  // parts drawn in the preview corner while a dialog is open
  int mouseX = 100;
  int mouseY = 100;
  bool painting = false;  // left button held down in paint mode
  bool ctrlHeld = false;
  bool shiftHeld = false;
  bool quit = false;

  static constexpr Brush FilledBrush(std::int32_t chip) {
    Brush brush{};
    for (auto& column : brush) column.fill(chip);
    return brush;
  }
};

}  // namespace dusk
