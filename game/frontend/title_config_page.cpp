// The title's config page: music and effect levels, difficulty, language and the best run's
// ghost. Every change is heard or seen at once and written to "common.dat" at once.

#include "game/frontend/menu_drawing.h"
#include "game/frontend/title_scene.h"
#include "game/shell/progress_save.h"

namespace dusk {
namespace {

constexpr int kLevels = 8;
constexpr float kLevelLeft = 483.0f;   // level box i spans 483 + 32.5 (i - 1) .. 558 + ...
constexpr float kLevelWidth = 75.0f;
constexpr float kLevelStep = 32.5f;
constexpr float kOffLeft = 407.0f, kOffRight = 482.0f;
constexpr float kMusicRowY = 353.0f, kEffectRowY = 403.0f;

// The clickable span and the drawing position are kept apart: the pictures start a few units left
// of their spans or level with them, and gaps between spans belong to no option.
struct OptionPlace {
  float left, right;        // clickable span
  const SheetRect* picture;
  int texture;
  float x;                  // where the picture is drawn
};
// The index in each of these tables is the value stored in the records, so reordering the rows
// would change what existing records mean.
const OptionPlace kDifficulties[5] = {
    {407, 492, &title_sheet::kEasy, kMenuLabelTexture, 402},
    {500, 620, &title_sheet::kNormal, kMenuLabelTexture, 496},
    {630, 715, &title_sheet::kHard, kMenuLabelTexture, 624},
    {720, 895, &logo_sheet::kNightmare, kLogoTexture, 720},
    {900, 1018, &logo_sheet::kInferno, kLogoTexture, 900},
};
const OptionPlace kLanguages[2] = {
    {407, 520, &title_sheet::kJapanese, kMenuLabelTexture, 404},
    {530, 659, &title_sheet::kEnglish, kMenuLabelTexture, 527},
};
const OptionPlace kGhostOptions[2] = {
    {407, 482, &title_sheet::kOn, kMenuLabelTexture, 405},
    {492, 572, &title_sheet::kOff, kMenuLabelTexture, 490},
};
constexpr float kDifficultyY = 448.0f, kLanguageY = 498.0f, kGhostY = 548.0f;
constexpr float kExitY = 600.0f;

// The lower edge counts and the upper does not: y = 600 misses, y = 630 hits.
bool OnExit(float x, float y) { return x > 450 && x < 575 && y > kExitY && y <= kExitY + 30; }

// The level box under x (the highest that matches), 0 for none.
int LevelAt(float x) {
  int level = 0;
  // Neighbouring boxes overlap, as each is 75 wide but only 32.5 from the next. Running upwards
  // and overwriting lets the highest match win: x = 520 lies in box 1 (483..558) and box 2
  // (515.5..590.5) and gives 2.
  for (int i = 1; i <= kLevels; ++i) {
    const float left = kLevelLeft + kLevelStep * static_cast<float>(i - 1);
    if (x > left && x < left + kLevelWidth) level = i;
  }
  return level;
}

// Hands all four sound settings over together, so the records must already hold the new values
// when this is called.
void ApplySound(GameState& game) {
  SoundSettings settings;
  settings.musicVolume = game.records.musicVolume;
  settings.musicOn = game.records.musicOn != 0;
  settings.effectVolume = game.records.effectVolume;
  settings.effectsOn = game.records.effectsOn != 0;
  game.sound.ApplyVolumes(settings);
}

// One row of level boxes with "off" in front; true when the click changed something.
bool ClickLevelRow(GameState& game, float x, std::int32_t& level, std::int32_t& on, bool music) {
  if (x > kOffLeft && x < kOffRight) {
    // Only the switch is cleared; the stored level stays as it was. A click on "off" counts as a
    // change even when the row is off already.
    on = 0;
    ApplySound(game);
    if (music) game.sound.Music().StopMusic();
    return true;
  }
  const int chosen = LevelAt(x);
  if (chosen == 0) return false;
  // Must be read before the switch is set below. It tells music coming back on from a mere change
  // of level, which leaves the track playing.
  const bool wasOff = on == 0;
  level = chosen;
  on = 1;
  ApplySound(game);
  // Music switched back on starts its track again from the beginning.
  if (music && wasOff) game.sound.Music().PlayMusic("");
  return true;
}

template <std::size_t N>
int OptionAt(const OptionPlace (&places)[N], float x, int count) {
  // The count may be smaller than the table, which hides the options behind it from clicks. A
  // point in a gap, such as x = 495 between the first two difficulties, gives -1.
  for (int i = 0; i < count; ++i)
    if (x > places[i].left && x < places[i].right) return i;
  return -1;
}

// Finds the row by y, then the option by x, and changes the records in place. The result tells
// StepConfigPage whether to play the sound and save, so clicks beside the options do neither.
bool Click(GameState& game, float x, float y) {
  RecordsFile& records = game.records;
  if (y > 355 && y < 385)
    return ClickLevelRow(game, x, records.musicVolume, records.musicOn, true);
  if (y > 405 && y < 435)
    return ClickLevelRow(game, x, records.effectVolume, records.effectsOn, false);
  if (y > 450 && y <= 480) {
    // Only unlocked difficulties can be chosen.
    const int chosen = OptionAt(kDifficulties, x, UnlockedDifficulty(game) + 1);
    if (chosen < 0) return false;
    records.difficulty = chosen;
    return true;
  }
  if (y > 500 && y <= 530) {
    const int chosen = OptionAt(kLanguages, x, 2);
    if (chosen < 0) return false;
    records.menuLanguage = chosen;
    return true;
  }
  if (y > 550 && y <= 580) {
    const int chosen = OptionAt(kGhostOptions, x, 2);
    if (chosen < 0) return false;
    records.ghostHidden = chosen;  // 0 "on", 1 "off"
    return true;
  }
  return false;
}

void DrawMarker(Renderer& renderer, float x, float y, float width, int alpha) {
  DrawPicture(renderer, kMenuLabelTexture, title_sheet::kMarkerBox, x, y, alpha, width);
}

void DrawLevelRow(Renderer& renderer, float y, int level, bool on, int alpha) {
  DrawPicture(renderer, kMenuLabelTexture, title_sheet::kOff, 405, y, alpha);
  DrawPicture(renderer, kMenuLabelTexture, title_sheet::kVolumeScale, kLevelLeft, y, alpha);
  // A level outside 1..8 is marked as "off", which also keeps the marker on the scale. Level 4
  // puts it at 483 + 32.5 * 3 = 580.5.
  if (!on || level < 1 || level > kLevels)
    DrawMarker(renderer, 405, y, static_cast<float>(title_sheet::kOff.w), alpha);
  else
    DrawMarker(renderer, kLevelLeft + kLevelStep * static_cast<float>(level - 1), y, 30, alpha);
}

// Draws the first count options and marks the chosen one. If chosen is not among them, no marker
// appears.
void DrawOptions(Renderer& renderer, const OptionPlace* places, int count, int chosen, float y,
                 int alpha) {
  for (int i = 0; i < count; ++i) {
    DrawPicture(renderer, places[i].texture, *places[i].picture, places[i].x, y, alpha);
    if (i == chosen)
      DrawMarker(renderer, places[i].x, y, static_cast<float>(places[i].picture->w), alpha);
  }
}

}  // namespace

void StepConfigPage(GameState& game, TitleScene& scene) {
  scene.subFade = std::min(scene.subFade + kFadeStep, kFadeFull);
  const float x = game.snapshot.designX, y = game.snapshot.designY;
  const bool onExit = OnExit(x, y);
  StepHighlight(scene.highlight, onExit ? 0 : kNoEntry, 0);
  // Exit answers to a held button, while the options below need a new press. The sound still plays
  // once, because changing the page stops this step from running again.
  if (onExit && game.snapshot.fireButton1) {
    game.sound.PlaySoundEffect(kSoundMenuConfirm, 0, false);
    scene.page = kFromConfig;
    return;
  }
  // A press does nothing while the second button is down.
  if (!NewPress(game, scene) || game.snapshot.fireButton2) return;
  if (Click(game, x, y)) {
    game.sound.PlaySoundEffect(kSoundMenuSelect, 0, false);
    // Saving comes after Click has updated the records, so the file gets the new setting.
    SaveProgress(game);
  }
}

// Also runs during the fades to and from this page, so it must only read the state; alpha is the
// page's share of the cross-fade.
void DrawConfigPage(GameState& game, const TitleScene& scene, int alpha) {
  Renderer& renderer = game.renderer;
  const RecordsFile& records = game.records;
  if (EnglishLayout(game)) {
    DrawMenuText(renderer, "   bgm", 200, 350, alpha);
    DrawMenuText(renderer, "effect", 200, 400, alpha);
    DrawMenuText(renderer, "defficulty", 72, 450, alpha);
    DrawMenuText(renderer, "  language", 72, 500, alpha);
    DrawMenuText(renderer, "     ghost", 72, 550, alpha);
    DrawMenuText(renderer, "exit", 455, kExitY, alpha);
  } else {
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kMusicLabel, 200, 350, alpha);
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kEffectLabel, 200, 400, alpha);
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kDifficultyLabel, 200, 450, alpha);
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kLanguageLabel, 200, 500, alpha);
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kGhostLabel, 200, 550, alpha);
    DrawPicture(renderer, kMenuLabelTexture, title_sheet::kExit, 455, kExitY, alpha);
  }
  DrawLevelRow(renderer, kMusicRowY, records.musicVolume, records.musicOn != 0, alpha);
  DrawLevelRow(renderer, kEffectRowY, records.effectVolume, records.effectsOn != 0, alpha);
  // Uses the same count as Click, so a locked difficulty can be neither seen nor chosen.
  DrawOptions(renderer, kDifficulties, UnlockedDifficulty(game) + 1, records.difficulty,
              kDifficultyY, alpha);
  DrawOptions(renderer, kLanguages, 2, records.menuLanguage, kLanguageY, alpha);
  // Option 0 is "on", so the drawn index is the opposite of whether the ghost shows, matching the
  // value Click stores in ghostHidden.
  DrawOptions(renderer, kGhostOptions, 2, ShowsGhost(records) ? 0 : 1, kGhostY, alpha);
  // The highlight is shared by the title's pages, so the bar is drawn only while this page is
  // fully current and not during the fades.
  if (scene.page == kConfigPage && scene.highlight.alpha > 0)
    DrawHighlightBar(renderer, 441, kExitY - 2, 150, scene.highlight.alpha, scene.pulse.b);
}

}  // namespace dusk
