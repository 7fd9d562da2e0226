#include "mapeditor/editor_session.h"

#include <QStringList>
#include <Qt>

#include "mapeditor/brush_editing.h"
#include "mapeditor/placement_editing.h"
#include "mapeditor/saturate.h"
#include "mapeditor/view_scroll.h"

namespace dusk {
namespace {

constexpr int kBrushSizes[] = {1, 2, 4, 8, 16};  // keys 1..5 and the edit menu

bool IsBrushSize(int size) {
  for (int allowed : kBrushSizes) {
    if (size == allowed) return true;
  }
  return false;
}

QString SaveFailureText(const StageSaveResult& result) {
  if (result.nameRefused)
    return QStringLiteral("このファイル名では保存できません（プレビュー画像またはコメントのファイル名が"
                          "マップ自身と重なるか、別のフォルダになります）。");
  QStringList failed;
  if (!result.mapWritten) failed << QStringLiteral("マップ");
  if (result.mapWritten && !result.previewWritten) failed << QStringLiteral("プレビュー画像");
  if (!result.commentsWritten) failed << QStringLiteral("コメント");
  return QStringLiteral("ファイルを書き込めませんでした（%1）。").arg(failed.join("、"));
}

}  // namespace

EditorSession::EditorSession(EditorDocument& document, EditorState& state,
                             EditorPrompts& prompts, EditorDialogs& dialogs)
    : document_(document), state_(state), prompts_(prompts), dialogs_(dialogs) {}

void EditorSession::MouseMove(int x, int y) {
  state_.mouseX = x;
  state_.mouseY = y;
  if (state_.painting) StampBrush(state_, document_.map());
}

void EditorSession::LeftButtonDown(int x, int y, bool ctrl, bool shift) {
  state_.mouseX = x;
  state_.mouseY = y;
  state_.ctrlHeld = ctrl;
  state_.shiftHeld = shift;
  if (x >= kPaletteLeft) {
    PickBrushFromPalette(state_, x, y);
    return;
  }
  ClickInMapView(ctrl, shift);
}

void EditorSession::ClickInMapView(bool ctrl, bool shift) {
  MapCell cell = CellAt(state_, state_.mouseX, state_.mouseY);
  int cellX = SaturateToInt(cell.x);
  int cellY = SaturateToInt(cell.y);
  StageMap& map = document_.map();
  // A mode chosen with Ctrl or Shift acts on this same click.
  if (state_.editMode == kModePaint) {
    if (ctrl) {
      state_.editMode = kModePlaceEnemy;
    } else if (shift) {
      state_.editMode = kModeDeleteEnemy;
    } else {
      state_.painting = true;
      document_.history().Begin();  // the stroke is one step, committed on release
      StampBrush(state_, map);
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
  state_.editMode = kModeEnemyDialog;
  int k = FirstPlacementAt(document_.map(), cellX, cellY);
  if (k < 0) {
    PlaceAtEmptyCell(SaturateToInt(cellX), SaturateToInt(cellY));
    state_.editMode = kModePaint;
    return;
  }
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
  EnemyListChoice choice = dialogs_.RunEnemyList(EnemyListRole::kPlace, -1);
  StageMap& map = document_.map();
  if (choice.kind == EnemyListChoice::Kind::kNew) {
    document_.history().Begin();
    dialogs_.RunEnemyData(map.placementCount, true, cellX, cellY);
    EndStep();
  } else if (choice.kind == EnemyListChoice::Kind::kPlacement) {
    if (map.placementCount >= kMaxPlacements) {
      // The table has no room for the copy.
      prompts_.ShowNotice(QStringLiteral("敵は%1個までしか配置できません。コピーできませんでした。")
                              .arg(kMaxPlacements));
      return;
    }
    document_.history().Begin();
    AppendPlacementCopy(map, document_.comments(), choice.index, cellX, cellY);
    EndStep();
  }
}

void EditorSession::LeftButtonUp() {
  if (!state_.painting) return;
  state_.painting = false;
  EndStep();
}

void EditorSession::RightButtonDown(int x, int y) {
  state_.mouseX = x;
  state_.mouseY = y;
  if (state_.editMode != kModePaint) {
    state_.editMode = kModePaint;
    state_.movingEnemy = -1;
    return;
  }
  if (x < kPaletteLeft) PickBrushFromMap(state_, document_.map());
}

void EditorSession::KeyDown(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape: state_.quit = true; break;
    case Qt::Key_Left: ScrollBy(state_, -1, 0); break;
    case Qt::Key_Right: ScrollBy(state_, 1, 0); break;
    case Qt::Key_Up: ScrollBy(state_, 0, -1); break;
    case Qt::Key_Down: ScrollBy(state_, 0, 1); break;
    case Qt::Key_1: case Qt::Key_2: case Qt::Key_3: case Qt::Key_4: case Qt::Key_5:
      state_.brushSize = kBrushSizes[qtKey - Qt::Key_1];
      break;
    default: break;
  }
  LimitScroll(state_, document_.map());
  if (state_.painting) StampBrush(state_, document_.map());
}

void EditorSession::SetModifiers(bool ctrl, bool shift) {
  state_.ctrlHeld = ctrl;
  state_.shiftHeld = shift;
}

void EditorSession::LoadMap() {
  if (!ConfirmDropChanges()) return;
  std::optional<std::filesystem::path> path = prompts_.AskMapToLoad();
  if (!path) return;
  // A map that cannot be read leaves the edited one as it is.
  if (!document_.Load(*path)) {
    prompts_.ShowNotice(QStringLiteral("ファイルを読み込めませんでした。"));
    return;
  }
  state_.scrollX = 0;
  state_.scrollY = 0;
  state_.editMode = kModePaint;
  state_.movingEnemy = -1;
}

bool EditorSession::SaveMap() {
  std::optional<std::filesystem::path> path = prompts_.AskMapToSave();
  if (!path) return false;
  StageSaveResult result = document_.Save(*path);
  bool saved = result.mapWritten && result.previewWritten && result.commentsWritten;
  if (!saved) prompts_.ShowNotice(SaveFailureText(result));
  return saved;
}

void EditorSession::SetBrushSize(int size) {
  if (IsBrushSize(size)) state_.brushSize = size;
}

void EditorSession::BeginStartCellPick() { state_.editMode = kModePickStart; }

void EditorSession::BeginPlacing() { state_.editMode = kModePlaceEnemy; }

void EditorSession::OpenSettings() {
  document_.history().Begin();
  dialogs_.RunSettings();
  EndStep();
}

bool EditorSession::Undo() {
  state_.painting = false;
  state_.editMode = kModePaint;  // a waiting move may refer to a placement the step removes
  state_.movingEnemy = -1;
  return document_.history().Undo();
}

bool EditorSession::Redo() {
  state_.painting = false;
  state_.editMode = kModePaint;
  state_.movingEnemy = -1;
  return document_.history().Redo();
}

bool EditorSession::ConfirmDropChanges() {
  state_.painting = false;
  if (document_.history().StepOpen()) EndStep();
  if (!document_.HasUnsavedChanges()) return true;
  switch (prompts_.AskSaveChanges()) {
    case UnsavedChoice::kSave: return SaveMap();
    case UnsavedChoice::kDiscard: return true;
    case UnsavedChoice::kCancel: return false;
  }
  return false;
}

}  // namespace dusk
