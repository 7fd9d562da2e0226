#pragma once
// Defeat/appearance codes of a placement (`onDefeat`, 0..409): what happens when an enemy of the
// placement is destroyed, and the text the map editor's "倒した後" list shows for each code.

#include <cstdint>
#include <string>

namespace dusk {

enum DefeatCode : std::int32_t {
  kDefeatVanish = 0,            // the enemy simply disappears
  kDefeatCallAtPosition = 1,    // calledEnemy comes in where this one was destroyed
  kDefeatCallAtOwnCell = 2,     // calledEnemy comes in at its own stored cell
  kDefeatClearTarget = 3,       // counts toward the mission-clear target
  kDefeatPenalty = 4,           // penalty counter + 1
  kDefeatGameOver = 9,          // the player's hit points drop to 0
  kDefeatFirstTimedCall = 10,   // 10..409: calledEnemy comes in after (code - 10) x 0.5 s
};
inline constexpr int kDefeatCodeCount = 410;
inline constexpr int kFramesPerHalfSecond = 30;

// Frames until the called enemy appears for a timed code: (code - 10) x 30. Codes 5..8 share
// the timed branch in the game and so give a negative delay.
constexpr int DefeatCallDelayFrames(int code) {
  return (code - kDefeatFirstTimedCall) * kFramesPerHalfSecond;
}

// The editor's text for a code, e.g. "0:敵消滅", "5：", "10:0.00秒後に表示"; empty outside 0..409.
std::string DefeatCodeText(int code);

}  // namespace dusk
