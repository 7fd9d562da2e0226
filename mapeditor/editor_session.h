#pragma once
// The map window's behaviour, apart from its drawing and its Qt plumbing: mouse modes, keys,
// menu commands, the enemy dialogs' results, loading and saving, and undo steps around every
// change of the edited data.

#include <functional>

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

  // Mouse, in edit-area pixels. `ctrl` and `shift` are the modifier keys held at the press.
  void MouseMove(int x, int y);
  void LeftButtonDown(int x, int y, bool ctrl, bool shift);
  void LeftButtonUp();
  void RightButtonDown(int x, int y);
  // Keys: Escape asks to quit, arrows scroll, 1..5 set the brush size; then the scroll limit.
  void KeyDown(int qtKey);
  void SetModifiers(bool ctrl, bool shift);

  // Menu commands.
  void LoadMap();
  bool SaveMap();  // false when nothing was saved (cancelled or failed)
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
  void ClickInMapView(bool ctrl, bool shift);
  void PlaceOrEditEnemy(std::int64_t cellX, std::int64_t cellY);
  void PlaceAtEmptyCell(int cellX, int cellY);
  void EndStep() { document_.history().Commit(); }

  EditorDocument& document_;
  EditorState& state_;
  EditorPrompts& prompts_;
  EditorDialogs& dialogs_;
};

}  // namespace dusk
