// The title's ranking page and, one press further, the best mission times.

#include <cstdio>
#include <string>

#include "game/frontend/menu_drawing.h"
#include "game/frontend/title_scene.h"
#include "game/render/text.h"
#include "shared/records/mission_time.h"

namespace dusk {
namespace {

// With kBestStep, this fixes the table's height: mission 26 is drawn at 110 + 23 * 25 = 685, which
// leaves room above "exit" at 720. A further mission or a larger step has to fit in that gap.
constexpr int kCampaignMissions = 26;
constexpr float kBestTop = 110.0f;
constexpr float kBestStep = 23.0f;
constexpr float kColumnY = 74.0f;
constexpr float kFirstColumnCentre = 208.0f;  // the times start at character 9, 10 apart
// Ten characters of 16 pixels. BestTimeLine must keep the same pitch, or the times drift away from
// their headings.
constexpr float kColumnStep = 160.0f;

// One box serves both layouts. The left, right and top edges are exclusive and the bottom one
// inclusive, so y = 720 misses and y = 752 hits.
bool OnExit(const GameState& game) {
  const float x = game.snapshot.designX, y = game.snapshot.designY;
  return x > 450 && x < 575 && y > 720 && y <= 752;
}

// Fire button 1 on "exit" or fire button 2 goes to `back`, fire button 1 elsewhere to
// `forward`.
void StepTablePage(GameState& game, TitleScene& scene, int back, int forward) {
  const bool press = NewPress(game, scene);
  const bool cancel = NewCancel(game, scene);
  if (!press && !cancel) return;
  game.sound.PlaySoundEffect(kSoundMenuConfirm, 0, false);
  // Cancel is tested first, so pressing both buttons in one frame goes back wherever the pointer
  // is.
  scene.page = cancel || OnExit(game) ? back : forward;
}

void DrawExit(GameState& game, int alpha) {
  if (EnglishLayout(game))
    DrawMenuText(game.renderer, " exit", 416, 720, alpha);
  else
    DrawPicture(game.renderer, kMenuLabelTexture, title_sheet::kExit, 448, 720, alpha);
}

// `mission` counts from 1 and must not be 0, since the row is read at mission - 1. Three spaces,
// the number padded to three places and three more spaces make the nine characters before the
// first time; mission 7 thus puts its digit at character 5, counted from 0.
std::string BestTimeLine(const RecordsFile& records, int mission, int columns) {
  const auto& row = records.bestTimes[mission - 1];
  std::string line(3, ' ');
  char number[8];
  std::snprintf(number, sizeof number, "%3d", mission);
  line += number;
  line += "   ";
  for (int d = 0; d < columns; ++d) {
    if (d > 0) line += "  ";
    line += FormatMissionTime(row[d]);
  }
  return line;
}

}  // namespace

void StepRankingPage(GameState& game, TitleScene& scene) {
  // From 0 the table is fully shown after 255 / 5 = 51 steps. Presses are not held back until
  // then.
  scene.rankingFade = std::min(scene.rankingFade + kFadeStep, kFadeFull);
  StepTablePage(game, scene, kFromRanking, kRankingToBest);
}

void StepBestPage(GameState& game, TitleScene& scene) {
  scene.bestFade = std::min(scene.bestFade + kFadeStep, kFadeFull);
  StepTablePage(game, scene, kBestToMain, kBestToRanking);
}

void DrawRankingPage(GameState& game, int alpha) {
  DrawRankingHeading(game, alpha);
  DrawRankingLines(game, alpha);
  DrawExit(game, alpha);
}

void DrawBestPage(GameState& game, int alpha) {
  Renderer& renderer = game.renderer;
  if (EnglishLayout(game))
    DrawMenuText(renderer, "best time", 368, 20, alpha);
  else
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kBestTimes, 400, 20, alpha);
  // Difficulties 2..4 give three to five columns, which stays within the five headings below.
  const int columns = UnlockedDifficulty(game) + 1;
  static const SheetRect* const kColumns[5] = {&title_sheet::kEasy, &title_sheet::kNormal,
                                               &title_sheet::kHard, &logo_sheet::kNightmare,
                                               &logo_sheet::kInferno};
  for (int d = 0; d < columns; ++d) {
    const float centre = kFirstColumnCentre + kColumnStep * static_cast<float>(d);
    // The first three headings are cut from the label texture and the last two from the logo
    // texture, so the choice of texture must follow the order of kColumns. Half the picture's
    // width is taken off to centre it: column 2 is centred on 208 + 320 = 528.
    DrawPicture(renderer, d < 3 ? kMenuLabelTexture : kLogoTexture, *kColumns[d],
                centre - static_cast<float>(kColumns[d]->w) / 2, kColumnY, alpha);
  }
  for (int mission = 1; mission <= kCampaignMissions; ++mission)
    DrawTextSmall(renderer, BestTimeLine(game.records, mission, columns), 0, 0,
                  kBestTop + kBestStep * static_cast<float>(mission - 1), 0, alpha);
  DrawExit(game, alpha);
}

}  // namespace dusk
