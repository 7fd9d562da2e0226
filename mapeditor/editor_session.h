#pragma once
// The map window's behaviour, apart from its drawing and its Qt plumbing: mouse modes, keys,
// menu commands, the enemy dialogs' results, loading and saving, and undo steps around every
// change of the edited data.

#include <functional>

#include "mapeditor/brush_editing.h"
#include "mapeditor/editor_dialogs.h"
#include "mapeditor/editor_document.h"
#include "mapeditor/editor_prompts.h"
#include "mapeditor/editor_state.h"

namespace dusk {

class EditorSession {
 public:
  EditorSession(EditorDocument& document, EditorState& state, EditorPrompts& prompts,
                EditorDialogs& dialogs);

  EditorDocument& document() { return document_; }
  EditorState& state() { return state_; }

  // Mouse, in edit-area pixels. `ctrl`, `shift` and `alt` are the modifier keys held at the
  // press; Alt turns a paint drag into a rectangle fill.
  void MouseMove(int x, int y);
  void LeftButtonDown(int x, int y, bool ctrl, bool shift, bool alt = false);
  void LeftButtonUp();
  void RightButtonDown(int x, int y);
  // A wheel turn at (x, y) in eighths of a degree: scrolls the view (Shift: sideways), or with
  // Ctrl zooms about the cursor.
  void Wheel(int x, int y, int deltaX, int deltaY, bool ctrl, bool shift);
  // The view dragged by (dx, dy) pixels with the middle button: the map follows the cursor.
  void DragView(int dx, int dy);
  // Keys: Escape asks to quit, arrows scroll (a screen at a time with Shift held), 1..5 set
  // the brush size, B, R and F choose the paint tool; then the scroll limit.
  void KeyDown(int qtKey);
  void SetModifiers(bool ctrl, bool shift, bool alt = false);
  // The map view's new size in pixels (the window was resized).
  void ResizeView(int width, int height);

  // Menu commands.
  void NewMap();
  void LoadMap();
  bool SaveMap();    // to the current file; asks for a name for a new map
  bool SaveMapAs();  // asks for a name. Both: false when nothing was saved (cancelled, failed)
  void ZoomIn();
  void ZoomOut();
  void SetTool(PaintTool tool);
  void SetBrushSize(int size);
  void BeginStartCellPick();
  void BeginPlacing();
  void OpenSettings();
  bool Undo();
  bool Redo();

  // Before the edited map is dropped (quit, load): asks whether to save unsaved changes.
  // True when the map may be dropped.
  bool ConfirmDropChanges();

 private:
  void ClickInMapView(bool ctrl, bool shift, bool alt);
  void PaintClick(MapCell cell, bool alt);
  // The cell under the cursor for a stroke or a rectangle: the cursor counts as being inside
  // the map view, so a drag over the panel never paints cells the view does not show.
  MapCell StrokeCell() const;
  bool SaveTo(const std::filesystem::path& path);
  std::filesystem::path DialogFolder() const;
  void PlaceOrEditEnemy(std::int64_t cellX, std::int64_t cellY);
  void PlaceAtEmptyCell(int cellX, int cellY);
  void EndStep() { document_.history().Commit(); }

  EditorDocument& document_;
  EditorState& state_;
  EditorPrompts& prompts_;
  EditorDialogs& dialogs_;
  int wheelRestX_ = 0;  // wheel turns and view drags not yet worth a whole cell
  int wheelRestY_ = 0;
  int dragRestX_ = 0;
  int dragRestY_ = 0;
};

}  // namespace dusk
