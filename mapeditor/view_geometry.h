#pragma once
// Where things are in the edit area for the current window size and zoom.

#include "mapeditor/editor_state.h"

namespace dusk {

inline int PanelLeft(const EditorState& state) { return state.viewWidth; }
inline bool InMapView(const EditorState& state, int x) { return x < PanelLeft(state); }
// Cells wholly inside the map view; the view may show part of one more at its right and
// bottom edges.
inline int FullColumns(const EditorState& state) { return state.viewWidth / state.cellPixels; }
inline int FullRows(const EditorState& state) { return state.viewHeight / state.cellPixels; }
// Cells the view shows at least in part.
inline int ShownColumns(const EditorState& state) {
  return (state.viewWidth + state.cellPixels - 1) / state.cellPixels;
}
inline int ShownRows(const EditorState& state) {
  return (state.viewHeight + state.cellPixels - 1) / state.cellPixels;
}

}  // namespace dusk
