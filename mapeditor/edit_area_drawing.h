#pragma once
// Draws one frame of the map window's edit area: map view, palette, brush, texts, start marker,
// placements, prompt and hover text or the preview corner.

class QPainter;

namespace dusk {

struct EditorSheets;
struct EditorState;
struct StageComments;
struct StageMap;

void DrawEditArea(QPainter& painter, const EditorState& state, const StageMap& map,
                  const StageComments& comments, const EditorSheets& sheets);

}  // namespace dusk
