/*
 * Turns mouse, wheel, key and command input into changes of the shared EditorState and of the
 * document. A left press in the map view acts by edit mode: it paints, picks the start cell, or
 * places, moves or deletes an enemy. Edits run between the history's Begin and EndStep so that
 * they undo as one step. A brush stroke keeps its step open from the press through MouseMove to
 * LeftButtonUp, while a rectangle opens its step only on release. NewMap and LoadMap pass through
 * ConfirmDropChanges before they replace the document.
 */
#include "mapeditor/editor_session.h"

#include <QCoreApplication>
#include <QStringList>
#include <Qt>
#include <algorithm>

#include "mapeditor/area_fill.h"
#include "mapeditor/placement_editing.h"
#include "mapeditor/saturate.h"
#include "mapeditor/view_geometry.h"
#include "mapeditor/view_scroll.h"
#include "shared/files/regular_file.h"

namespace dusk {
namespace {

constexpr int kBrushSizes[] = {1, 2, 4, 8, 16};  // keys 1..5 and the edit menu

bool IsBrushSize(int size) {
  for (int allowed : kBrushSizes) {
    if (size == allowed) return true;
  }
  return false;
}

constexpr int kWheelNotch = 120;        // eighths of a degree in one wheel step
constexpr int kWheelStepPixels = 64;   // a wheel step scrolls this far on the screen
const char* const kDataFolder = "data";  // where the game's map chooser looks

// The session's texts, in the program's language.
QString Text(const char* source) {
  // The context must equal the one given to QT_TRANSLATE_NOOP; without a matching entry Qt returns
  // the source text itself.
  return QCoreApplication::translate("dusk::EditorSession", source);
}

QString PathText(const std::filesystem::path& path) {
  return QString::fromStdString(path.string());
}

// The system's reason for a failed file operation.
QString ReasonText(int error) {
  if (error == 0) return Text(QT_TRANSLATE_NOOP("dusk::EditorSession", "原因不明"));
  return QString::fromStdString(FileErrorText(error));
}

QString SaveFailureText(const std::filesystem::path& path, const MapSaveResult& result) {
  if (result.nameRefused) {
    return Text(QT_TRANSLATE_NOOP("dusk::EditorSession",
                                  "%1\nという名前では保存できません（プレビュー画像またはコメントのファイル名が"
                                  "マップ自身と重なるか、別のフォルダになります）。"))
        .arg(PathText(path));
  }
  QStringList lines;
  for (const FileWriteFailure& failure : result.failures) {
    // Both arguments go into one arg call, which replaces them in a single pass, so a "%2" inside
    // a file name is not taken for a placeholder.
    lines << Text(QT_TRANSLATE_NOOP("dusk::EditorSession", "%1\n（%2）"))
                 .arg(PathText(failure.file), ReasonText(failure.error));
  }
  return Text(QT_TRANSLATE_NOOP("dusk::EditorSession", "ファイルを書き込めませんでした。\n\n%1"))
      .arg(lines.join("\n\n"));
}

QString LoadFailureText(const std::filesystem::path& path, const MapLoadResult& result) {
  if (result.status == MapLoadResult::Status::kWrongSize) {
    return Text(QT_TRANSLATE_NOOP("dusk::EditorSession",
                                  "%1\nはマップファイルではないか、壊れています。\n"
                                  "大きさが %2 バイトです（マップファイルは %3 バイト）。\n"
                                  "編集中のマップはそのままです。"))
        .arg(PathText(path), QString::number(result.fileSize), QString::number(kStageMapFileSize));
  }
  // Names result.file rather than the chosen path, because the unreadable file may be the map's
  // comment file.
  return Text(QT_TRANSLATE_NOOP("dusk::EditorSession",
                                "%1\nを読み込めませんでした（%2）。\n編集中のマップはそのままです。"))
      .arg(PathText(result.file), ReasonText(result.error));
}

// Whole cells in `rest` (pixels or wheel eighths, `unit` to a cell); the remainder stays.
int TakeWholeSteps(int& rest, int unit) {
  // Division rounds toward zero, so both directions behave alike: a rest of -130 with unit 120
  // gives -1 step and leaves -10 for the next event.
  int steps = rest / unit;
  rest -= steps * unit;
  return steps;
}

}  // namespace

EditorSession::EditorSession(EditorDocument& document, EditorState& state,
                             EditorPrompts& prompts, EditorDialogs& dialogs)
    : document_(document), state_(state), prompts_(prompts), dialogs_(dialogs) {}

void EditorSession::MouseMove(int x, int y) {
  state_.mouseX = x;
  state_.mouseY = y;
  if (!state_.painting) return;
  MapCell cell = StrokeCell();
  // Mouse events can lie several cells apart, so the stroke is drawn as a line from the last
  // stamped cell to this one. The end is then stored as the start of the next line.
  StampLine(state_, document_.map(), {state_.lastStampX, state_.lastStampY}, cell);
  state_.lastStampX = SaturateToInt(cell.x);
  state_.lastStampY = SaturateToInt(cell.y);
}

// The cell under the cursor, with the cursor held inside the map view. In a view 640 pixels wide,
// a cursor at x = 700 over the side panel counts as 639. The inner max keeps the upper bound from
// falling below 0, which std::clamp does not allow.
MapCell EditorSession::StrokeCell() const {
  int x = std::clamp(state_.mouseX, 0, std::max(state_.viewWidth - 1, 0));
  int y = std::clamp(state_.mouseY, 0, std::max(state_.viewHeight - 1, 0));
  return CellAt(state_, x, y);
}

void EditorSession::LeftButtonDown(int x, int y, bool ctrl, bool shift, bool alt) {
  state_.mouseX = x;
  state_.mouseY = y;
  state_.ctrlHeld = ctrl;
  state_.shiftHeld = shift;
  state_.altHeld = alt;
  // A click in the side panel ends here, so a waiting mode such as placing or moving an enemy
  // still applies to the next click in the map.
  if (!InMapView(state_, x)) {
    PickBrushFromPalette(state_, x, y);
    return;
  }
  ClickInMapView(ctrl, shift, alt);
}

// A plain click in paint mode: the chosen tool, or a rectangle while Alt is held.
void EditorSession::PaintClick(MapCell cell, bool alt) {
  StageMap& map = document_.map();
  // Alt takes precedence over the fill tool and draws a rectangle instead.
  if (state_.tool == PaintTool::kFill && !alt) {
    document_.history().Begin();
    FloodFill(state_, map, cell);
    EndStep();
    return;
  }
  if (state_.tool == PaintTool::kRectangle || alt) {
    // No history step is opened yet: until the release only the state changes, so the drag can be
    // dropped without leaving anything to undo.
    state_.rectangleDrag = true;  // filled on release
    state_.rectangleX = SaturateToInt(cell.x);
    state_.rectangleY = SaturateToInt(cell.y);
    return;
  }
  state_.painting = true;
  document_.history().Begin();  // the stroke is one step, committed on release
  StampBrushAt(state_, map, cell);
  state_.lastStampX = SaturateToInt(cell.x);
  state_.lastStampY = SaturateToInt(cell.y);
}

void EditorSession::ClickInMapView(bool ctrl, bool shift, bool alt) {
  MapCell cell = CellAt(state_, state_.mouseX, state_.mouseY);
  int cellX = SaturateToInt(cell.x);
  int cellY = SaturateToInt(cell.y);
  StageMap& map = document_.map();
  // A mode chosen with Ctrl or Shift acts on this same click.
  if (state_.editMode == kModePaint) {
    // Ctrl wins when both keys are held. The keys count only in paint mode; a mode already waiting
    // for its click ignores them.
    if (ctrl) {
      state_.editMode = kModePlaceEnemy;
    } else if (shift) {
      state_.editMode = kModeDeleteEnemy;
    } else {
      PaintClick(cell, alt);
      return;
    }
  }
  switch (state_.editMode) {
    case kModePickStart:
      document_.history().Begin();
      map.startX = cellX;
      map.startY = cellY;
      EndStep();
      state_.editMode = kModePaint;
      break;
    case kModePlaceEnemy:
      PlaceOrEditEnemy(cell.x, cell.y);
      break;
    case kModeMoveEnemy:
      // The index was stored by an earlier click, so it is checked against the present count. When
      // it no longer fits, nothing moves, but the mode still ends.
      if (state_.movingEnemy >= 0 && state_.movingEnemy < map.placementCount) {
        document_.history().Begin();
        map.placements[state_.movingEnemy].x = cellX;
        map.placements[state_.movingEnemy].y = cellY;
        EndStep();
      }
      state_.movingEnemy = -1;
      state_.editMode = kModePaint;
      break;
    case kModeDeleteEnemy: {
      // Set before the search, so a click on an empty cell also ends the mode. One click deletes
      // at most one placement, the first found at the cell.
      state_.editMode = kModePaint;
      int k = FirstPlacementAt(map, cell.x, cell.y);
      if (k >= 0) {
        document_.history().Begin();
        DeletePlacement(map, document_.comments(), k);
        EndStep();
      }
      break;
    }
    default:
      break;
  }
}

void EditorSession::PlaceOrEditEnemy(std::int64_t cellX, std::int64_t cellY) {
  // Marks the state while a modal dialog is up. The paths below must set another mode before
  // returning, or later clicks in the map would fall through to the switch's default and do
  // nothing.
  state_.editMode = kModeEnemyDialog;
  int k = FirstPlacementAt(document_.map(), cellX, cellY);
  if (k < 0) {
    PlaceAtEmptyCell(SaturateToInt(cellX), SaturateToInt(cellY));
    state_.editMode = kModePaint;
    return;
  }
  // Opened before the dialog so that the edits made in it and a deletion chosen there undo
  // together. A move is only noted here; the next click carries it out as a step of its own.
  document_.history().Begin();
  EnemyDataResult result = dialogs_.RunEnemyData(k, false, SaturateToInt(cellX),
                                                 SaturateToInt(cellY));
  if (result == EnemyDataResult::kDelete) DeletePlacement(document_.map(), document_.comments(), k);
  EndStep();
  if (result == EnemyDataResult::kMove) {
    state_.movingEnemy = k;
    state_.editMode = kModeMoveEnemy;
  } else {
    state_.editMode = kModePaint;
  }
}

void EditorSession::PlaceAtEmptyCell(int cellX, int cellY) {
  // Asked before any step is opened, so choosing nothing leaves the history untouched.
  EnemyListChoice choice = dialogs_.RunEnemyList(EnemyListRole::kPlace, -1);
  StageMap& map = document_.map();
  if (choice.kind == EnemyListChoice::Kind::kNew) {
    document_.history().Begin();
    // The index placementCount is one past the last placement, where the new one is appended. If
    // the dialog leaves the bytes unchanged, the history has no difference to record.
    dialogs_.RunEnemyData(map.placementCount, true, cellX, cellY);
    EndStep();
  } else if (choice.kind == EnemyListChoice::Kind::kPlacement) {
    if (map.placementCount >= kMaxPlacements) {
      // The table has no room for the copy.
      prompts_.ShowNotice(
          Text(QT_TRANSLATE_NOOP("dusk::EditorSession",
                                 "敵は%1個までしか配置できません。コピーできませんでした。"))
              .arg(kMaxPlacements));
      return;
    }
    document_.history().Begin();
    // choice.index is the placement to copy; the clicked cell becomes the position of the copy.
    AppendPlacementCopy(map, document_.comments(), choice.index, cellX, cellY);
    EndStep();
  }
}

void EditorSession::LeftButtonUp() {
  if (state_.rectangleDrag) {
    state_.rectangleDrag = false;
    document_.history().Begin();
    // Runs from the cell of the press to the cell under the cursor. The widget passes the release
    // point to MouseMove first, so mouseX and mouseY are current.
    FillRectangle(state_, document_.map(), {state_.rectangleX, state_.rectangleY}, StrokeCell());
    EndStep();
  }
  // Releases after a palette pick, a fill or a dialog have no stroke to end.
  if (!state_.painting) return;
  state_.painting = false;
  EndStep();
}

void EditorSession::RightButtonDown(int x, int y) {
  state_.mouseX = x;
  state_.mouseY = y;
  // One click cancels one thing: a waiting mode first, then a rectangle drag. Only when neither is
  // active does it pick a brush from the map.
  if (state_.editMode != kModePaint) {
    state_.editMode = kModePaint;
    state_.movingEnemy = -1;
    return;
  }
  if (state_.rectangleDrag) {
    state_.rectangleDrag = false;  // a right click while dragging a rectangle drops it
    return;
  }
  if (InMapView(state_, x)) PickBrushFromMap(state_, document_.map());
}

void EditorSession::Wheel(int x, int y, int deltaX, int deltaY, bool ctrl, bool shift) {
  state_.mouseX = x;
  state_.mouseY = y;
  if (ctrl) {
    wheelRestY_ += deltaY;
    int steps = TakeWholeSteps(wheelRestY_, kWheelNotch);
    // The whole steps are already taken off the rest, so turning over the side panel does not
    // cause a delayed zoom once the cursor is back over the map.
    if (steps != 0 && InMapView(state_, x)) ZoomAt(state_, steps, x, y);
  } else {
    if (shift && deltaX == 0) std::swap(deltaX, deltaY);  // Shift turns the wheel sideways
    // Small cells scroll by more cells per notch. At 16 pixels a cell it is 64 / 16 = 4, so a
    // delta of 120 adds 480 and yields 4 cells; a fine delta of 15 adds 60, and two of them yield
    // one cell. Cells larger than 64 pixels still move by one.
    int cellsPerNotch = std::max(1, kWheelStepPixels / state_.cellPixels);
    wheelRestX_ += deltaX * cellsPerNotch;
    wheelRestY_ += deltaY * cellsPerNotch;
    // Turning the wheel away from the user scrolls up (or left).
    ScrollBy(state_, -TakeWholeSteps(wheelRestX_, kWheelNotch),
             -TakeWholeSteps(wheelRestY_, kWheelNotch));
  }
  LimitScroll(state_, document_.map());
}

void EditorSession::DragView(int dx, int dy) {
  dragRestX_ += dx;
  dragRestY_ += dy;
  // The view scrolls against the drag so that the map follows the cursor. With 16-pixel cells a
  // move of 20 pixels to the right scrolls one cell left and keeps 4 pixels for the next move.
  ScrollBy(state_, -TakeWholeSteps(dragRestX_, state_.cellPixels),
           -TakeWholeSteps(dragRestY_, state_.cellPixels));
  LimitScroll(state_, document_.map());
}

void EditorSession::ResizeView(int width, int height) {
  // At least one pixel, even when the window leaves no room beside the panel.
  state_.viewWidth = std::max(width, 1);
  state_.viewHeight = std::max(height, 1);
}

void EditorSession::ZoomIn() {
  ZoomAt(state_, 1, state_.viewWidth / 2, state_.viewHeight / 2);
  LimitScroll(state_, document_.map());
}

void EditorSession::ZoomOut() {
  ZoomAt(state_, -1, state_.viewWidth / 2, state_.viewHeight / 2);
  LimitScroll(state_, document_.map());
}

void EditorSession::SetTool(PaintTool tool) { state_.tool = tool; }

void EditorSession::KeyDown(int qtKey) {
  // With Shift held the arrows move a whole screen: the cells the view shows whole.
  int stepX = state_.shiftHeld ? std::max(FullColumns(state_), 1) : 1;
  int stepY = state_.shiftHeld ? std::max(FullRows(state_), 1) : 1;
  switch (qtKey) {
    // Only a flag: the widget checks it after the key is handled and emits quitRequested.
    case Qt::Key_Escape: state_.quit = true; break;
    case Qt::Key_Left: ScrollBy(state_, -stepX, 0); break;
    case Qt::Key_Right: ScrollBy(state_, stepX, 0); break;
    case Qt::Key_Up: ScrollBy(state_, 0, -stepY); break;
    case Qt::Key_Down: ScrollBy(state_, 0, stepY); break;
    case Qt::Key_B: SetTool(PaintTool::kBrush); break;
    case Qt::Key_R: SetTool(PaintTool::kRectangle); break;
    case Qt::Key_F: SetTool(PaintTool::kFill); break;
    case Qt::Key_1: case Qt::Key_2: case Qt::Key_3: case Qt::Key_4: case Qt::Key_5:
      // Relies on the digit key codes being consecutive: Key_3 gives index 2 and so size 4.
      state_.brushSize = kBrushSizes[qtKey - Qt::Key_1];
      break;
    default: break;
  }
  LimitScroll(state_, document_.map());
  if (state_.painting) MouseMove(state_.mouseX, state_.mouseY);  // the stroke follows the view
}

void EditorSession::SetModifiers(bool ctrl, bool shift, bool alt) {
  state_.ctrlHeld = ctrl;
  state_.shiftHeld = shift;
  state_.altHeld = alt;
}

// The file dialogs start beside the current file, else in the game's data folder.
std::filesystem::path EditorSession::DialogFolder() const {
  if (!document_.path().empty()) return document_.path().parent_path();
  return kDataFolder;
}

void EditorSession::NewMap() {
  // The scroll position, the mode and the moving enemy refer to the old map, so they are reset
  // along with it.
  if (!ConfirmDropChanges()) return;
  document_.Reset();
  state_.scrollX = 0;
  state_.scrollY = 0;
  state_.editMode = kModePaint;
  state_.movingEnemy = -1;
}

void EditorSession::LoadMap() {
  // Asked before the file dialog, so changes saved at this point stay saved even if the user then
  // cancels the choice of a map.
  if (!ConfirmDropChanges()) return;
  std::optional<std::filesystem::path> path = prompts_.AskMapToLoad(DialogFolder());
  if (!path) return;
  // A map that cannot be read leaves the edited one as it is.
  MapLoadResult result = document_.Load(*path);
  if (!result.loaded()) {
    prompts_.ShowNotice(LoadFailureText(*path, result));
    return;
  }
  state_.scrollX = 0;
  state_.scrollY = 0;
  state_.editMode = kModePaint;
  state_.movingEnemy = -1;
}

bool EditorSession::SaveMap() {
  if (document_.path().empty()) return SaveMapAs();
  return SaveTo(document_.path());
}

bool EditorSession::SaveMapAs() {
  std::optional<std::filesystem::path> path = prompts_.AskMapToSave(DialogFolder());
  if (!path) return false;
  return SaveTo(*path);
}

// False also when only the preview or the comment file failed. ConfirmDropChanges relies on this
// result to keep the edited map when a save did not fully succeed.
bool EditorSession::SaveTo(const std::filesystem::path& path) {
  MapSaveResult result = document_.Save(path);
  if (!result.saved()) prompts_.ShowNotice(SaveFailureText(path, result));
  return result.saved();
}

void EditorSession::SetBrushSize(int size) {
  // Any size other than 1, 2, 4, 8 or 16 is ignored and the brush stays as it was.
  if (IsBrushSize(size)) state_.brushSize = size;
}

// The next left click in the map view sets the start cell and returns to paint mode.
void EditorSession::BeginStartCellPick() { state_.editMode = kModePickStart; }

void EditorSession::BeginPlacing() { state_.editMode = kModePlaceEnemy; }

void EditorSession::OpenSettings() {
  // Whatever the dialog changes in the map, start cell and size together, becomes one step.
  document_.history().Begin();
  dialogs_.RunSettings();
  EndStep();
}

bool EditorSession::Undo() {
  state_.painting = false;
  state_.rectangleDrag = false;
  state_.editMode = kModePaint;  // a waiting move may refer to a placement the step removes
  state_.movingEnemy = -1;
  // During a stroke the history first commits the open step and then reverts it, so the stroke
  // drawn so far disappears as a whole.
  return document_.history().Undo();
}

bool EditorSession::Redo() {
  state_.painting = false;
  state_.rectangleDrag = false;
  state_.editMode = kModePaint;
  state_.movingEnemy = -1;
  // During a stroke that changed something, the commit drops the redo steps; the stroke stays and
  // false is returned.
  return document_.history().Redo();
}

bool EditorSession::ConfirmDropChanges() {
  state_.painting = false;
  state_.rectangleDrag = false;
  // An open step counts as unsaved even when it changed nothing, so it is closed before the check.
  // With painting cleared above, a later button release does not end the step again.
  if (document_.history().StepOpen()) EndStep();
  if (!document_.HasUnsavedChanges()) return true;
  switch (prompts_.AskSaveChanges()) {
    // A cancelled file dialog or a failed save returns false, and the caller then keeps the map.
    case UnsavedChoice::kSave: return SaveMap();
    case UnsavedChoice::kDiscard: return true;
    case UnsavedChoice::kCancel: return false;
  }
  return false;
}

}  // namespace dusk
