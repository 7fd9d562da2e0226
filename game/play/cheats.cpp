/*
 * Collects typed letters in CheatState and, on F12, turns an exact code word into switched flags,
 * filled weapon stocks or a request to change the records. StepTypedLetters drives it from the
 * input snapshot: it appends the new letters, then F12 matches the buffer, applies the code and
 * empties it. Flags stay in CheatState, while record changes are only returned to the caller.
 */
#include "game/play/cheats.h"

#include <cstring>

#include "game/play/player_ship.h"

namespace dusk {

namespace {

struct CodeWord {
  const char* letters;
  CheatCode code;
};

constexpr CodeWord kCodes[] = {
    {"QTV", CheatCode::kFrameRate},       {"BRAVOX", CheatCode::kInvincible},
    {"KLOTZ", CheatCode::kUnlimited},     {"WINDUP", CheatCode::kRapidFire},
    {"TORQUE", CheatCode::kDifficulties}, {"FULLBOLT", CheatCode::kFullPower},
    {"NULLIT", CheatCode::kPowerOff},     {"OPENGATE", CheatCode::kAllMissions},
    {"ZEPHYR", CheatCode::kDebugMode},
};

void FillSpecialStocks(PlayerShip* ship) {
  if (ship == nullptr) return;
  ship->stocks[kWeaponHomingGun] = kSpecialStockCap;
  ship->stocks[kWeaponMissile] = kSpecialStockCap;
}

void ClearTyped(CheatState& cheats) {
  cheats.typed[0] = 0;
  cheats.typedCount = 0;
  cheats.typedOverflow = 0;
}

}  // namespace

void TypeCheatLetter(CheatState& cheats, char letter) {
  // The array has one element more than the capacity, so after the 16th letter the terminator
  // still fits at typed[16]; a 17th letter only sets the overflow flag.
  if (cheats.typedCount >= kTypedLetterCapacity) {
    cheats.typedOverflow = 1;  // too long to be any code until the next F12
    return;
  }
  cheats.typed[cheats.typedCount++] = letter;
  cheats.typed[cheats.typedCount] = 0;
}

CheatCode MatchCheatCode(const CheatState& cheats) {
  if (cheats.typedOverflow) return CheatCode::kNone;
  for (const CodeWord& word : kCodes)
    if (std::strcmp(cheats.typed, word.letters) == 0) return word.code;
  return CheatCode::kNone;
}

CheatRecordChanges ConfirmCheatCode(CheatState& cheats, PlayerShip* ship) {
  CheatRecordChanges changes;
  switch (MatchCheatCode(cheats)) {
    case CheatCode::kNone:
      break;
    case CheatCode::kFrameRate:
      cheats.frameRateOverlay = !cheats.frameRateOverlay;
      break;
    case CheatCode::kInvincible:
      cheats.invincible = !cheats.invincible;
      break;
    case CheatCode::kUnlimited:
      // The stocks are filled on every entry, also when the toggle turns the cheat off.
      FillSpecialStocks(ship);
      cheats.unlimited = !cheats.unlimited;
      break;
    case CheatCode::kRapidFire:
      cheats.rapidFire = !cheats.rapidFire;
      break;
    case CheatCode::kDifficulties:
      changes.openAllDifficulties = true;
      break;
    case CheatCode::kFullPower:
      cheats.rapidFire = cheats.invincible = cheats.unlimited = 1;
      FillSpecialStocks(ship);
      break;
    case CheatCode::kPowerOff:
      // Stocks already filled, the overlay and debug mode stay as they are.
      cheats.rapidFire = cheats.invincible = cheats.unlimited = 0;
      break;
    case CheatCode::kAllMissions:
      changes.openAllMissions = true;
      break;
    case CheatCode::kDebugMode:
      cheats.debugMode = 1;
      break;
  }
  // Runs for a wrong word too, so the next word starts from an empty buffer.
  ClearTyped(cheats);
  return changes;
}

CheatRecordChanges StepTypedLetters(CheatState& cheats, uint32_t letterEdges, bool f12Edge,
                                    PlayerShip* ship) {
  // Letters pressed in one frame are appended alphabetically, whatever their real order: T and Q
  // together give QT.
  for (int i = 0; i < 26; ++i)
    if ((letterEdges >> i) & 1u) TypeCheatLetter(cheats, static_cast<char>('A' + i));
  if (!f12Edge) return {};
  return ConfirmCheatCode(cheats, ship);
}

}  // namespace dusk
