#pragma once
// The map window's editing state (everything but the map and comments themselves) and the
// screen layout of its edit area: the map view on the left, as large as the window allows,
// and a side panel of fixed width on the right.

#include <array>
#include <cstdint>

#include "shared/stagemap/stage_map.h"

namespace dusk {

inline constexpr int kEditAreaWidth = 1024;  // the area's usual size
inline constexpr int kEditAreaHeight = 768;
inline constexpr int kViewCells = 48;           // at 1/2 zoom a 768-pixel view shows 48 cells
inline constexpr int kViewCellPixels = 16;      // 1/2 zoom: a 32-pixel chip drawn 16 pixels
inline constexpr int kMapViewPixels = kViewCells * kViewCellPixels;  // 768
inline constexpr int kPaletteColumns = 16;      // chip n at column n % 16, row n / 16
inline constexpr int kPalettePixels = kPaletteColumns * kViewCellPixels;  // 256
inline constexpr int kPanelWidth = kPalettePixels;  // the side panel right of the map view
inline constexpr int kMinViewPixels = 256;
// Zoom steps: 1/4, 1/2 and full size of the 32-pixel chips.
inline constexpr int kZoomCellPixels[] = {8, 16, 32};
inline constexpr int kChipCount = 256;
inline constexpr int kMaxBrushSize = 16;
inline constexpr int kPlacementScrollMargin = 24;  // a listed placement is scrolled 24 cells in

// What a plain left drag in paint mode does.
enum class PaintTool { kBrush, kRectangle, kFill };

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
  int cellPixels = kViewCellPixels;  // zoom: pixels per cell, one of kZoomCellPixels
  int viewWidth = kMapViewPixels;    // the map view's size in pixels; the panel is right of it
  int viewHeight = kMapViewPixels;
  PaintTool tool = PaintTool::kBrush;
  Brush brush = FilledBrush(1);
  int brushSize = 1;  // 1, 2, 4, 8 or 16
  EditMode editMode = kModePaint;
  int movingEnemy = -1;  // placement waiting for its new cell in kModeMoveEnemy; -1 none
  PartMask previewMask{};  // parts drawn in the preview corner while a dialog is open
  int mouseX = 100;
  int mouseY = 100;
  bool painting = false;  // left button held down in paint mode
  int lastStampX = 0;     // cell of the stroke's last stamp, so a fast drag leaves no gaps
  int lastStampY = 0;
  bool rectangleDrag = false;  // left button held down for a rectangle fill
  int rectangleX = 0;          // the cell where the rectangle drag started
  int rectangleY = 0;
  bool ctrlHeld = false;
  bool shiftHeld = false;
  bool altHeld = false;
  bool quit = false;

  static constexpr Brush FilledBrush(std::int32_t chip) {
    Brush brush{};
    for (auto& column : brush) column.fill(chip);
    return brush;
  }
};

}  // namespace dusk
