// UpdatePlayfield per frame: a busy mission (goal under 0.25 ms) and a stress state of 1,000
// enemies, 4,000 enemy shots and 255 player shots (goal under 4 ms).

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "game/play/mission.h"
#include "game/play/play_steps.h"
#include "game/play/playfield.h"

namespace dusk {
namespace {

// Times UpdatePlayfield on two generated stages. A stage builder zeroes a StageMap and fills it
// through AddPlacement, which appends at placementCount and so relies on that zeroing;
// StartedState then turns the map into a running PlayState. Each benchmark keeps one prepared
// state as a snapshot and copies it over the working state with the timer paused. The busy mission
// plays on for hundreds of frames between copies, while the stress run restores its full load
// before every single update.
void AddPlacement(StageMap& map, int x, int y, std::initializer_list<int> rows, uint32_t code) {
  EnemyPlacement& p = map.placements[map.placementCount++];
  p = EnemyPlacement{};
  p.x = x;
  p.y = y;
  p.onDefeat = code;
  for (int row : rows) SetPart(p.partMask, row);
}

// A cave of 64 x 48 cells with a floor, ledges and 60 enemies of every sort.
std::unique_ptr<StageMap> BusyStage() {
  auto map = std::make_unique<StageMap>();
  // Clearing raw bytes is valid only while StageMap stays a plain, trivially copyable type.
  std::memset(map.get(), 0, sizeof(StageMap));
  map->width = 64;
  map->height = 48;
  map->startX = 32;
  map->startY = 20;
  for (int x = 0; x < 64; ++x) {
    SetChip(*map, x, 0, 2);
    SetChip(*map, x, 46, 2);
    SetChip(*map, x, 47, 2);
    // Makes four ledges of six cells, at columns 0-5, 16-21, 32-37 and 48-53; the first cell of
    // each gets chip 1, the others chip 2.
    if (x % 16 < 6) SetChip(*map, x, 30, x % 16 == 0 ? 1 : 2);
  }
  static constexpr int kBodies[] = {0, 5, 8, 11, 13, 15, 16, 17, 21, 24, 28, 31};
  static constexpr int kGuns[] = {34, 39, 48, 53, 62, 67, 72, 85, 89, 97, 100};
  // Twelve bodies and eleven guns share no factor, so no pair repeats within 60 enemies. Bodies up
  // to 12 go to row 45, right next to the floor at 46; the others get rows 5 to 28, clear of the
  // ledges at 30. For i = 5 the body is 15, the column 2 + 35 = 37 and the row 5 + 55 % 24 = 12.
  for (int i = 0; i < 60; ++i) {
    const int body = kBodies[i % 12];
    const bool ground = body <= 12;
    AddPlacement(*map, 2 + (i * 7) % 60, ground ? 45 : 5 + (i * 11) % 24,
                 {body, kGuns[i % 11], 111, i % 5 == 0 ? 113 : 118}, i % 10 == 0 ? 3 : 0);
  }
  return map;
}

// Runs a mission frame by frame with the fire and thrust buttons worked, invincible.
void PlayBusy(PlayState& state, int frames) {
  for (int i = 0; i < frames; ++i) {
    state.input.fire1 = 1;
    // Held for 30 frames out of every 90. In the 600-frame warm-up the selector below takes the
    // values 0, 1 and 2, for 200 frames each.
    state.input.fire2 = (i / 30) % 3 == 0;
    state.input.weaponSelector = (i / 200) % 5;
    state.input.cursorWindowX = 512 + ((i * 7) % 600) - 300;
    state.input.cursorWindowY = 384 + ((i * 5) % 400) - 200;
    state.input.cursorDesignX = static_cast<float>(state.input.cursorWindowX);
    state.input.cursorDesignY = static_cast<float>(state.input.cursorWindowY);
    UpdatePlayfield(state);
  }
}

std::unique_ptr<PlayState> StartedState(const StageMap& map) {
  auto state = std::make_unique<PlayState>();
  MissionSetup setup;
  setup.difficulty = 4;
  StartMission(*state, setup, map);
  state->banner.active = 0;
  state->cheats.invincible = 1;
  state->cheats.unlimited = 1;
  return state;
}

void BM_UpdatePlayfieldBusyMission(benchmark::State& bench) {
  auto map = BusyStage();
  auto start = StartedState(*map);
  // Untimed warm-up, so that the snapshot already holds a mission in full swing.
  PlayBusy(*start, 600);
  auto state = std::make_unique<PlayState>();
  int frame = 0;
  *state = *start;
  for (auto _ : bench) {
    // Going back to the snapshot every 600 frames keeps the load from drifting as the run gets
    // longer.
    if (++frame % 600 == 0) {
      bench.PauseTiming();
      *state = *start;
      bench.ResumeTiming();
    }
    PlayBusy(*state, 1);
  }
  // Read from the snapshot, so the counters give the load at the start of a stretch, not at its
  // end.
  bench.counters["enemies"] = start->enemies.count;
  bench.counters["enemyShots"] = start->enemyShots.count;
  bench.counters["playerShots"] = start->playerShots.count;
}
BENCHMARK(BM_UpdatePlayfieldBusyMission)->Unit(benchmark::kMillisecond);

// 1,000 enemies, 4,000 enemy shots and 255 player shots spread over a large open world.
std::unique_ptr<PlayState> StressState() {
  auto map = std::make_unique<StageMap>();
  std::memset(map.get(), 0, sizeof(StageMap));
  map->width = map->height = 256;
  map->startX = map->startY = 128;
  for (int x = 0; x < 256; x += 4) SetChip(*map, x, 200, 2);
  static constexpr int kBodies[] = {13, 15, 16, 21, 28};
  static constexpr int kGuns[] = {34, 48, 85, 89, 97};
  // These hundred placements are the templates for all the enemies: the loop below creates more by
  // index, count % 100, until there are 1,000.
  for (int i = 0; i < 100; ++i)
    AddPlacement(*map, (i * 37) % 256, (i * 53) % 200, {kBodies[i % 5], kGuns[i % 5], 111}, 0);
  auto state = StartedState(*map);
  while (state->enemies.count < 1000) CreateEnemy(*state, state->enemies.count % 100, 1);
  // The returned record is written without a check, so the shot totals must fit the capacity of
  // their lists.
  for (int i = 0; i < 4000; ++i) {
    EnemyShot* shot = AppendRecord(state->enemyShots);
    shot->bullet = 1 + (i % 46);
    // Bullets run from 1 to 46, with 13 to 17 replaced by 1; i = 12 gives 13 and so becomes 1.
    if (shot->bullet >= 13 && shot->bullet <= 17) shot->bullet = 1;
    shot->x = static_cast<float>((i * 97) % 8192);
    shot->y = static_cast<float>((i * 61) % 6400);
    shot->vx = static_cast<float>(i % 7 - 3);
    shot->vy = static_cast<float>(i % 5 - 2);
    // Matches the 1,000 enemies, four shots each: shots 5, 1005, 2005 and 3005 belong to enemy 5.
    shot->owner = i % 1000;
  }
  for (int i = 0; i < 255; ++i) {
    PlayerShot* shot = AppendRecord(state->playerShots);
    shot->weapon = i % 5;
    shot->x = static_cast<float>((i * 131) % 8192);
    shot->y = static_cast<float>((i * 71) % 6400);
    shot->vx = 8;
    if (shot->weapon == kWeaponSpaceMine) shot->fuse = 900, shot->cycle = 119;
  }
  return state;
}

void BM_UpdatePlayfieldStress(benchmark::State& bench) {
  auto start = StressState();
  auto state = std::make_unique<PlayState>();
  *state = *start;
  for (auto _ : bench) {
    // An update changes the state, so without this copy later iterations would measure a different
    // load.
    bench.PauseTiming();
    *state = *start;
    bench.ResumeTiming();
    UpdatePlayfield(*state);
  }
  bench.counters["enemies"] = start->enemies.count;
  bench.counters["enemyShots"] = start->enemyShots.count;
  bench.counters["playerShots"] = start->playerShots.count;
}
BENCHMARK(BM_UpdatePlayfieldStress)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dusk
