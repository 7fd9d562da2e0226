/*
 * Builds stage maps in memory and runs missions on them. A test makes an empty map, edits its
 * cells and placements, and hands it to Start, which begins the mission; edits belong before that
 * call. From then on the test alternates between setting the ship or input directly and stepping
 * either whole mission frames or the playfield alone. Sounds requested on the way collect in the
 * fixture's log.
 */
#include "tests/play/play_fixture.h"

#include <algorithm>
#include <cstring>

#include "game/play/playfield.h"

namespace dusk::test {

std::unique_ptr<StageMap> EmptyMap(int32_t width, int32_t height) {
  auto map = std::make_unique<StageMap>();
  // Zero bytes give open cells and a placement count of 0, which AddPlacement relies on when it
  // appends.
  std::memset(map.get(), 0, sizeof(StageMap));
  map->width = width;
  map->height = height;
  map->startX = 1;
  map->startY = 1;
  return map;
}

void FillCells(StageMap& map, int x0, int y0, int x1, int y1, int32_t chip) {
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) SetChip(map, x, y, chip);
}

int AddPlacement(StageMap& map, int x, int y, std::initializer_list<int> rows, uint32_t defeatCode,
                 int32_t calledEnemy, bool hidden) {
  const int index = map.placementCount++;
  EnemyPlacement& placement = map.placements[index];
  placement = EnemyPlacement{};
  placement.x = x;
  placement.y = y;
  placement.onDefeat = defeatCode & 0x7FFFu;
  placement.hiddenAtStart = hidden ? 1 : 0;
  placement.calledEnemy = calledEnemy;
  for (int row : rows) SetPart(placement.partMask, row);
  return index;
}

bool SoundLog::Played(int id) const { return Count(id) > 0; }

int SoundLog::Count(int id) const {
  return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}

void PlayFixture::Start(const StageMap& map, int32_t difficulty, bool skipBanner, int32_t mission) {
  MissionSetup setup;
  setup.mission = mission;
  setup.difficulty = difficulty;
  // Attached before StartMission so that sounds from the start itself can be logged.
  state->sounds = &sounds;
  state->replayMode = kReplayRecording;
  StartMission(*state, setup, map);
  if (skipBanner) state->banner.active = 0;
}

void PlayFixture::Frames(int count) {
  for (int i = 0; i < count; ++i) StepMission(*state);
}

void PlayFixture::PlayfieldFrames(int count) {
  for (int i = 0; i < count; ++i) UpdatePlayfield(*state);
}

void PlayFixture::PinShip(float x, float y) {
  state->ship.x = x;
  state->ship.y = y;
  state->ship.vx = 0.0f;
  state->ship.vy = 0.0f;
}

// The design position is copied unscaled, which fits a window of the design's own size.
void PlayFixture::Aim(int dx, int dy) {
  PlayInput& input = state->input;
  input.cursorWindowX = input.windowWidth / 2 + dx;
  input.cursorWindowY = input.windowHeight / 2 + dy;
  input.cursorDesignX = static_cast<float>(input.cursorWindowX);
  input.cursorDesignY = static_cast<float>(input.cursorWindowY);
}

}  // namespace dusk::test
