#include "shared/records/records_file.h"

#include "shared/records/difficulty.h"

namespace dusk {
namespace {

constexpr std::int32_t kTopDefaultScore = 200000;
constexpr std::int32_t kDefaultScoreStep = 10000;

}  // namespace

RecordsFile DefaultRecords() {
  RecordsFile r{};  // every field and both reserved areas zero first
  r.renderDevice = 0;
  r.fullScreen = 0;
  r.starLevel = 1;
  r.trueColor = 0;
  r.screenSize = 0;
  r.musicVolume = 8;
  r.musicOn = 1;
  r.effectVolume = 8;
  r.effectsOn = 1;
  r.soundBufferMode = 0;
  r.useJoypad = 0;
  r.padAccelButton = 0;
  r.padAttackButton = 1;
  r.padWeaponButton = 2;
  r.padMenuButton = 3;
  r.integerScale = kScaleToFill;
  r.mouseAccelButton = 1;   // right button thrusts
  r.mouseAttackButton = 0;  // left button fires
  r.mouseWeaponButton = 7;  // the wheel selects the weapon
  r.mouseMenuButton = 2;    // middle button opens the menu
  for (int i = 0; i < kRankingEntryCount; ++i) {
    r.ranking[i].score = kTopDefaultScore - i * kDefaultScoreStep;
    r.ranking[i].difficulty = static_cast<std::int32_t>(Difficulty::kNormal);
    r.rankingNames[i].fill('a');
  }
  r.difficulty = static_cast<std::int32_t>(Difficulty::kNormal);
  r.menuLanguage = 0;
  r.missionsOpen = 1;
  r.useSse = 1;
  r.use3DNow = 1;
  r.difficultiesOpen = static_cast<std::int32_t>(Difficulty::kHard);
  for (auto& row : r.bestTimes) row.fill(kNoBestTime);
  r.autoSaveBestReplay = 0;
  return r;
}

}  // namespace dusk
