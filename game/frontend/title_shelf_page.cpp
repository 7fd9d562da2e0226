// The title's replay shelf: the replays in replay/ with their mission, difficulty, clear time,
// score and date, chosen with the mouse, the wheel or the keys; "other file..." at the end
// opens the file dialog. A chosen replay is loaded as the file dialog's choice is and played.

#include <algorithm>
#include <chrono>
#include <utility>

#include "game/frontend/menu_drawing.h"
#include "game/frontend/shelf_rows.h"
#include "game/frontend/title_loaders.h"
#include "game/frontend/title_menu.h"
#include "game/frontend/title_scene.h"
#include "game/render/text.h"
#include "game/replay/replay_dialogs.h"
#include "game/replay/replay_library.h"
#include "game/shell/list_keys.h"

namespace dusk {
namespace {

// Playing the replays back takes at most this much of a frame, so the list stays smooth.
constexpr std::chrono::microseconds kCheckBudget{4000};

constexpr int kVisibleRows = 17;
constexpr float kRowsTop = 120.0f;
constexpr int kRowHeight = 32;
constexpr float kHeadingsY = 84.0f;
constexpr float kNoteY = 688.0f;
constexpr float kRowsLeft = 40.0f, kRowsRight = 984.0f;  // where a row can be pointed at
constexpr float kBarX = 72.0f, kBarWidth = 896.0f;
constexpr float kBarAbove = 8.0f;  // the 33-high bar sits centred on the 16-high text
constexpr int kWheelRows = 3;      // rows scrolled per wheel notch
constexpr float kArrowX = 4.0f;  // left of the bar's bracket

// Columns of the small-font rows (16 pixels a character).
constexpr float kMissionX = 80.0f;
constexpr float kDifficultyX = 208.0f;
constexpr float kTimeX = 384.0f;  // room for "unfinished" before the score
constexpr float kScoreX = 544.0f;  // 9 places, right-aligned
constexpr float kDateX = 704.0f;

int RowCount(const ShelfView& shelf) { return static_cast<int>(shelf.entries.size()) + 1; }
bool OtherFileRow(const ShelfView& shelf, int row) {
  return row == static_cast<int>(shelf.entries.size());
}

float RowY(const ShelfView& shelf, int row) {
  return kRowsTop + static_cast<float>(kRowHeight * (row - shelf.top));
}

int MaxTop(const ShelfView& shelf) { return std::max(0, RowCount(shelf) - kVisibleRows); }

// The row under (x, y), or kNoEntry.
int RowAt(const ShelfView& shelf, float x, float y) {
  const int shown = std::min(kVisibleRows, RowCount(shelf) - shelf.top);
  const int visible = ListEntryAt(x, y + kBarAbove, kRowsLeft, kRowsRight, kRowsTop, kRowHeight, shown);
  return visible == kNoEntry ? kNoEntry : shelf.top + visible;
}

bool OnExit(const GameState& game) {
  const float x = game.snapshot.designX, y = game.snapshot.designY;
  return x > 450 && x < 575 && y > 720 && y <= 752;
}

void KeepSelectionShown(ShelfView& shelf) {
  if (shelf.selection < shelf.top) shelf.top = shelf.selection;
  if (shelf.selection >= shelf.top + kVisibleRows) shelf.top = shelf.selection - kVisibleRows + 1;
  shelf.top = std::clamp(shelf.top, 0, MaxTop(shelf));
}

// The selection after this frame's list keys.
int KeyedSelection(const ShelfView& shelf, std::uint32_t keys) {
  int row = shelf.selection;
  const int last = RowCount(shelf) - 1;
  if (keys & kListUpKey) --row;
  if (keys & kListDownKey) ++row;
  if (keys & kListPageUpKey) row -= kVisibleRows - 1;
  if (keys & kListPageDownKey) row += kVisibleRows - 1;
  if (keys & kListHomeKey) row = 0;
  if (keys & kListEndKey) row = last;
  return std::clamp(row, 0, last);
}

// The title answers 99 and the sequencer plays the loaded replay; keeping the shelf's place
// brings the player back to it afterwards.
void Watch(GameState& game, TitleScene& scene, int row) {
  const ShelfView& shelf = scene.shelf;
  game.shelfReturn = ShelfPlace{shelf.entries, row, shelf.top};
  scene.answer = kTitleReplay;
}

void GoBack(GameState& game, TitleScene& scene) {
  game.sound.PlaySoundEffect(kSoundMenuCancel, 0, false);
  scene.page = kFromShelf;
}

// Plays the chosen row's replay, or opens the file dialog for "other file...". A replay that
// cannot be watched is refused with the cancel sound.
void Choose(GameState& game, TitleScene& scene, int row) {
  ShelfView& shelf = scene.shelf;
  if (OtherFileRow(shelf, row)) {
    game.sound.PlaySoundEffect(kSoundMenuConfirm, 0, false);
    if (RunReplayLoader(game) == kTitleReplay) Watch(game, scene, row);
    return;
  }
  const ShelfEntry& entry = shelf.entries[static_cast<size_t>(row)];
  if (entry.status != ShelfStatus::kPlayable) {
    game.sound.PlaySoundEffect(kSoundMenuCancel, 0, false);
    return;
  }
  game.sound.PlaySoundEffect(kSoundMenuConfirm, 0, false);
  if (LoadChosenReplay(game, entry.path) == kDialogChose) Watch(game, scene, row);
}

void DrawShelfLabel(GameState& game, const char* english, const SheetRect& japanese, float x, float y,
               int alpha, float pictureRise) {
  if (EnglishLayout(game))
    DrawTextSmall(game.renderer, english, 0, x, y, 0, alpha);
  else
    DrawPicture(game.renderer, kLogoTexture, japanese, x, y - pictureRise, alpha);
}

void DrawHeadings(GameState& game, int alpha) {
  using namespace logo_sheet;
  if (EnglishLayout(game))
    DrawMenuText(game.renderer, "replays", 400, 20, alpha);
  else
    DrawPicture(game.renderer, kLogoTexture, kShelfHeading, 400, 20, alpha);
  constexpr float kRise = 4.0f;  // the 24-high pictures centred on the 16-high text
  DrawShelfLabel(game, "mission", kShelfMission, kMissionX, kHeadingsY, alpha, kRise);
  DrawShelfLabel(game, "difficulty", kShelfDifficulty, kDifficultyX, kHeadingsY, alpha, kRise);
  DrawShelfLabel(game, "time", kShelfTime, kTimeX, kHeadingsY, alpha, kRise);
  // The score's picture heading stands over the numbers' right part, as the text one does.
  DrawShelfLabel(game, "    score", kShelfScore, kScoreX + (EnglishLayout(game) ? 0 : 80),
                 kHeadingsY, alpha, kRise);
  DrawShelfLabel(game, "date", kShelfDate, kDateX, kHeadingsY, alpha, kRise);
}

void DrawRow(GameState& game, const ShelfEntry& entry, float y, int alpha) {
  Renderer& renderer = game.renderer;
  const ShelfRowTexts row = ShelfRowText(entry, game.difficultyNames);
  constexpr float kRise = 8.0f;  // the 32-high pictures centred on the 16-high text
  DrawTextSmall(renderer, row.mission, 0, kMissionX, y, 0, alpha);
  if (entry.status == ShelfStatus::kDamaged)
    DrawShelfLabel(game, "damaged", logo_sheet::kShelfDamaged, kDateX, y, alpha, kRise);
  else if (entry.status == ShelfStatus::kUserMap)
    DrawShelfLabel(game, "user map", logo_sheet::kShelfUserMap, kDateX, y, alpha, kRise);
  if (entry.status != ShelfStatus::kPlayable) return;
  DrawTextSmall(renderer, row.difficulty, 0, kDifficultyX, y, 0, alpha);
  DrawTextSmall(renderer, row.time, 0, kTimeX, y, 0, alpha);
  if (row.outcome.english)
    DrawShelfLabel(game, row.outcome.english, row.outcome.japanese, kTimeX, y, alpha, kRise);
  DrawTextSmall(renderer, row.score, 0, kScoreX, y, 0, alpha);
  DrawTextSmall(renderer, row.date, 0, kDateX, y, 0, alpha);
}

void DrawExit(GameState& game, int alpha) {
  if (EnglishLayout(game))
    DrawMenuText(game.renderer, " exit", 416, 720, alpha);
  else
    DrawPicture(game.renderer, kMenuLabelTexture, title_sheet::kExit, 448, 720, alpha);
}

}  // namespace

void OpenShelf(GameState& game, TitleScene& scene) {
  ShelfView& shelf = scene.shelf;
  shelf = ShelfView{};
  std::string folder;
  if (ReplayFolder(folder, nullptr))
    shelf.entries = ListReplayShelf(folder, game.difficultyNames, game.replayOutcomes);
  shelf.checker = std::make_unique<ShelfChecker>();
  shelf.lastX = game.snapshot.designX;
  shelf.lastY = game.snapshot.designY;
  scene.page = kToShelf;
  scene.mainFade = kFadeFull;
  scene.shelfFade = 0;
  scene.highlight = MenuHighlight{};
  game.sound.PlaySoundEffect(kSoundMenuConfirm, 0, false);
}

void ReturnToShelf(GameState& game, TitleScene& scene) {
  if (!game.shelfReturn) return;
  ShelfView& shelf = scene.shelf;
  shelf = ShelfView{};
  shelf.entries = std::move(game.shelfReturn->entries);
  shelf.selection = std::clamp(game.shelfReturn->selection, 0, RowCount(shelf) - 1);
  shelf.top = game.shelfReturn->top;
  game.shelfReturn.reset();
  KeepSelectionShown(shelf);
  // Outcomes already found stay; only replays not yet played back are played.
  shelf.checker = std::make_unique<ShelfChecker>();
  shelf.lastX = game.snapshot.designX;
  shelf.lastY = game.snapshot.designY;
  scene.page = kShelfPage;
  scene.mainFade = 0;
  scene.shelfFade = kFadeFull;
  scene.darkness = kFadeFull;
}

void StepShelfChecks(GameState& game, TitleScene& scene) {
  ShelfView& shelf = scene.shelf;
  if (shelf.checked || !shelf.checker) return;
  shelf.checked = shelf.checker->Step(shelf.entries, kCheckBudget, game.replayOutcomes);
  if (shelf.checked) shelf.checker.reset();  // its 9 MB of playing state are not needed now
}

void StepShelfPage(GameState& game, TitleScene& scene) {
  ShelfView& shelf = scene.shelf;
  scene.shelfFade = std::min(scene.shelfFade + kFadeStep, kFadeFull);
  StepShelfChecks(game, scene);
  const InputSnapshot& snap = game.snapshot;
  if ((snap.listKeys & kListBackKey) || NewCancel(game, scene) ||
      (NewPress(game, scene) && OnExit(game))) {
    GoBack(game, scene);
    return;
  }
  const int before = shelf.selection;
  if (snap.wheelSteps != 0)
    shelf.top = std::clamp(shelf.top - snap.wheelSteps * kWheelRows, 0, MaxTop(shelf));
  const int pointed = RowAt(shelf, snap.designX, snap.designY);
  const bool moved = snap.designX != shelf.lastX || snap.designY != shelf.lastY;
  shelf.lastX = snap.designX;
  shelf.lastY = snap.designY;
  if (moved && pointed != kNoEntry) shelf.selection = pointed;
  if (snap.listKeys != 0) {
    shelf.selection = KeyedSelection(shelf, snap.listKeys);
    KeepSelectionShown(shelf);
  }
  if (shelf.selection != before) game.sound.PlaySoundEffect(kSoundMenuSelect, 0, false);
  if (NewPress(game, scene) && pointed != kNoEntry) {
    shelf.selection = pointed;
    Choose(game, scene, pointed);
  } else if (snap.listKeys & kListChooseKey) {
    Choose(game, scene, shelf.selection);
  }
}

void DrawShelfPage(GameState& game, const TitleScene& scene, int alpha) {
  const ShelfView& shelf = scene.shelf;
  Renderer& renderer = game.renderer;
  DrawHeadings(game, alpha);
  const int last = std::min(RowCount(shelf), shelf.top + kVisibleRows);
  if (shelf.selection >= shelf.top && shelf.selection < last)
    DrawHighlightBar(renderer, kBarX, RowY(shelf, shelf.selection) - kBarAbove, kBarWidth,
                     std::min(alpha, kHighlightFullAlpha), scene.pulse.b);
  for (int row = shelf.top; row < last; ++row) {
    const float y = RowY(shelf, row);
    if (OtherFileRow(shelf, row))
      DrawShelfLabel(game, "other file...", logo_sheet::kShelfOtherFile, kMissionX, y, alpha, 8.0f);
    else
      DrawRow(game, shelf.entries[static_cast<size_t>(row)], y, alpha);
  }
  if (shelf.top > 0)
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kArrowUp, kArrowX, kRowsTop - 8, alpha);
  if (last < RowCount(shelf))
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kArrowDown, kArrowX,
                RowY(shelf, last - 1) - 8, alpha);
  const bool anyBest = std::any_of(shelf.entries.begin(), shelf.entries.end(),
                                   [](const ShelfEntry& entry) { return entry.best; });
  if (shelf.entries.empty())
    DrawShelfLabel(game, "no replays yet", logo_sheet::kShelfEmpty, kMissionX, kNoteY, alpha, 8.0f);
  else if (anyBest)
    DrawShelfLabel(game, "* best replay", logo_sheet::kShelfBestNote, kMissionX, kNoteY, alpha, 8.0f);
  DrawExit(game, alpha);
}

}  // namespace dusk
