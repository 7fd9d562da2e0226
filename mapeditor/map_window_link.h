#pragma once
// What the modal dialogs reach of the map window: the edited data, the editing state (scroll
// position and preview parts) and a way to make the window draw a frame at once, so the view
// and the preview corner stay current while a dialog is open.

#include <functional>

namespace dusk {

class EditorDocument;
struct EditorState;

struct MapWindowLink {
  EditorDocument& document;
  EditorState& state;
  std::function<void()> redraw;  // may be empty

  void Redraw() const {
    if (redraw) redraw();
  }
};

}  // namespace dusk
