#pragma once
// Typed cheat codes: letters typed since the last F12 are matched against the codes.

#include <cstdint>

namespace dusk {

// The longest code has 8 letters; anything longer can never match, so the buffer keeps
// this many letters and remembers that more were typed.
inline constexpr int kTypedLetterCapacity = 16;

struct CheatState {
  int32_t frameRateOverlay = 0;
  int32_t invincible = 0;
  int32_t unlimited = 0;
  int32_t rapidFire = 0;
  int32_t debugMode = 0;
  char typed[kTypedLetterCapacity + 1] = {};
  int32_t typedCount = 0;
  int32_t typedOverflow = 0;
};

enum class CheatCode {
  kNone,
  kFrameRate,     // QTV
  kInvincible,    // BRAVOX
  kUnlimited,     // KLOTZ
  kRapidFire,     // WINDUP
  kDifficulties,  // TORQUE
  kFullPower,     // FULLBOLT
  kPowerOff,      // NULLIT
  kAllMissions,   // OPENGATE
  kDebugMode,     // ZEPHYR
};

// Changes to the records file that a code asks for; the shell applies them.
struct CheatRecordChanges {
  bool openAllDifficulties = false;  // difficultiesOpen := 4
  bool openAllMissions = false;      // missionsOpen := 26
};

struct PlayerShip;

// Appends one typed letter ('A'..'Z').
void TypeCheatLetter(CheatState& cheats, char letter);

// Which code the typed letters spell exactly, if any.
CheatCode MatchCheatCode(const CheatState& cheats);

// F12: applies the code the typed letters spell and clears them. `ship` receives the stock
// changes (may be null outside a mission).
CheatRecordChanges ConfirmCheatCode(CheatState& cheats, PlayerShip* ship);

// The typed-letter step of the input snapshot: letters whose keys went down this frame (bit i
// = letter 'A' + i), then F12.
CheatRecordChanges StepTypedLetters(CheatState& cheats, uint32_t letterEdges, bool f12Edge,
                                    PlayerShip* ship);

}  // namespace dusk
