/*
 * Turns a PlayState into one-line JSON text by appending fixed keys and numbers to a string, so no
 * value needs escaping. The functions only read the state and keep nothing between calls.
 * RunSimulation prints both kinds of line, while sim_verify.cpp hashes the frame line and compares
 * the summary line as text. Key names, their order and the number format are therefore part of
 * what a pinned summary file depends on.
 */
#include "tools/sim/sim_trace.h"

#include <cstdio>

#include "game/play/mission.h"

namespace dusk {

namespace {

// Shortest text that reads back as the same float.
std::string Number(float value) {
  char text[32];
  // Nine significant digits let any finite float survive the trip through text: 0.1f becomes
  // 0.100000001.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// `values` must hold at least `count` numbers; {3, 0, 7} gives [3,0,7] and a count of 0 gives [].
std::string IntArray(const int32_t* values, int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += std::to_string(values[i]);
  }
  return text + "]";
}

}  // namespace

std::string TraceLine(int64_t frame, const PlayState& state, const std::vector<int>& sounds) {
  const PlayerShip& ship = state.ship;
  std::string line = "{\"frame\":" + std::to_string(frame);
  line += ",\"played\":" + std::to_string(state.gameplayRan);
  line += ",\"clock\":" + std::to_string(state.missionClock);
  line += ",\"x\":" + Number(ship.x) + ",\"y\":" + Number(ship.y);
  line += ",\"vx\":" + Number(ship.vx) + ",\"vy\":" + Number(ship.vy);
  line += ",\"touching\":" + std::to_string(ship.touching);
  line += ",\"hp\":" + std::to_string(ship.hitPoints);
  line += ",\"maxHp\":" + std::to_string(ship.maxHitPoints);
  line += ",\"energy\":" + std::to_string(ship.energy);
  line += ",\"score\":" + std::to_string(state.score);
  line += ",\"targets\":" + std::to_string(state.remainingTargets);
  line += ",\"weapon\":" + std::to_string(SelectedWeapon(state.input));
  line += ",\"stocks\":" + IntArray(ship.stocks, kWeaponCount);
  line += ",\"enemies\":" + std::to_string(state.enemies.count);
  line += ",\"playerShots\":" + std::to_string(state.playerShots.count);
  line += ",\"enemyShots\":" + std::to_string(state.enemyShots.count);
  line += ",\"effects\":" + std::to_string(state.effects.count);
  line += ",\"bannerActive\":" + std::to_string(state.banner.active);
  line += ",\"bannerKind\":" + std::to_string(state.banner.kind);
  line += ",\"bannerPhase\":" + std::to_string(state.banner.phase);
  line += ",\"resultActive\":" + std::to_string(state.result.active);
  line += ",\"resultState\":" + std::to_string(state.result.state);
  // Ids keep the order of `sounds`; FrameDigest passes an empty list, so a change in sounds alone
  // does not alter a digest.
  line += ",\"sounds\":[";
  for (size_t i = 0; i < sounds.size(); ++i) {
    if (i > 0) line += ',';
    line += std::to_string(sounds[i]);
  }
  return line + "]}";
}

// ParsePinnedRun recognises a summary by its opening text, so "summary" has to stay the first key.
std::string SummaryLine(const PlayState& state, int32_t result) {
  const PlayerShip& ship = state.ship;
  std::string line = "{\"summary\":true,\"result\":" + std::to_string(result);
  line += ",\"clock\":" + std::to_string(state.missionClock);
  line += ",\"score\":" + std::to_string(state.score);
  line += ",\"hp\":" + std::to_string(ship.hitPoints);
  line += ",\"energy\":" + std::to_string(ship.energy);
  line += ",\"shots\":" + IntArray(ship.shotsFired, kWeaponCount);
  line += ",\"hits\":" + IntArray(ship.hits, kWeaponCount);
  line += ",\"bonuses\":" + IntArray(state.result.computedBonuses, kBonusCount);
  return line + "}";
}

}  // namespace dusk
