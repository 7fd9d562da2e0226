#pragma once
// Draws one frame of the map window's edit area: map view (with the map's edges and the
// brush outline), palette, brush, texts, start marker, placements, prompt and hover text or
// the preview corner.

class QFont;
class QFontMetrics;
class QPainter;

namespace dusk {

struct EditorSheets;
struct EditorState;
struct StageComments;
struct StageMap;

void DrawEditArea(QPainter& painter, const EditorState& state, const StageMap& map,
                  const StageComments& comments, const EditorSheets& sheets);

// The font of the edit area's texts, and how far down the side panel its texts reach with
// it: the least height the edit area needs.
QFont EditAreaFont();
int PanelTextsBottom(const QFontMetrics& metrics);

}  // namespace dusk
