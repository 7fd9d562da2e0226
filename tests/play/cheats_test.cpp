// Typed cheat codes: exact matches only, toggles, and a bounded letter buffer.

#include "game/play/cheats.h"

#include <gtest/gtest.h>

#include <string>

#include "game/play/player_ship.h"

namespace dusk::test {
namespace {

// Confirming also empties the letter buffer, so each call starts a fresh code and several can
// follow one another on the same state.
CheatRecordChanges Type(CheatState& cheats, const std::string& letters, PlayerShip* ship) {
  for (char c : letters) TypeCheatLetter(cheats, c);
  return ConfirmCheatCode(cheats, ship);
}

struct FlagCase {
  const char* code;
  // A pointer to member lets one test body check a different flag for each code.
  int32_t CheatState::*flag;
};

class ToggleCodes : public ::testing::TestWithParam<FlagCase> {};

TEST_P(ToggleCodes, TypingTwiceTogglesBack) {
  CheatState cheats;
  PlayerShip ship;
  Type(cheats, GetParam().code, &ship);
  EXPECT_EQ(cheats.*GetParam().flag, 1);
  // This matches only because the first confirmation cleared the letters; otherwise the buffer
  // would hold "QTVQTV" for the first row.
  Type(cheats, GetParam().code, &ship);
  EXPECT_EQ(cheats.*GetParam().flag, 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, ToggleCodes,
                         ::testing::Values(FlagCase{"QTV", &CheatState::frameRateOverlay},
                                           FlagCase{"BRAVOX", &CheatState::invincible},
                                           FlagCase{"KLOTZ", &CheatState::unlimited},
                                           FlagCase{"WINDUP", &CheatState::rapidFire}));

TEST(CheatCodes, KlotzFillsTheSpecialStocks) {
  CheatState cheats;
  PlayerShip ship;
  Type(cheats, "KLOTZ", &ship);
  EXPECT_EQ(ship.stocks[kWeaponHomingGun], 999);
  EXPECT_EQ(ship.stocks[kWeaponMissile], 999);
  Type(cheats, "KLOTZ", nullptr);  // outside a mission only the flag changes
  EXPECT_EQ(cheats.unlimited, 0);
}

TEST(CheatCodes, FullPowerThenPowerOffLeavesDebugAndOverlay) {
  CheatState cheats;
  PlayerShip ship;
  // ZEPHYR turns on debugMode, which with the overlay must survive NULLIT below.
  Type(cheats, "ZEPHYR", &ship);
  Type(cheats, "QTV", &ship);
  Type(cheats, "FULLBOLT", &ship);
  EXPECT_EQ(cheats.invincible + cheats.unlimited + cheats.rapidFire, 3);
  EXPECT_EQ(ship.stocks[kWeaponMissile], 999);
  Type(cheats, "NULLIT", &ship);
  EXPECT_EQ(cheats.invincible + cheats.unlimited + cheats.rapidFire, 0);
  EXPECT_EQ(cheats.debugMode, 1);
  EXPECT_EQ(cheats.frameRateOverlay, 1);
}

TEST(CheatCodes, RecordCodesAskTheShell) {
  CheatState cheats;
  // Record codes are reported in the returned changes, for the caller to carry out, and need no
  // ship.
  EXPECT_TRUE(Type(cheats, "TORQUE", nullptr).openAllDifficulties);
  EXPECT_TRUE(Type(cheats, "OPENGATE", nullptr).openAllMissions);
  EXPECT_FALSE(Type(cheats, "OPENGATES", nullptr).openAllMissions);
}

struct SpoilCase {
  const char* typed;
};

class SpoiledCodes : public ::testing::TestWithParam<SpoilCase> {};

TEST_P(SpoiledCodes, MatchNothingAndClear) {
  CheatState cheats;
  PlayerShip ship;
  Type(cheats, GetParam().typed, &ship);
  EXPECT_EQ(cheats.invincible, 0);
  EXPECT_EQ(cheats.typedCount, 0);
  EXPECT_EQ(cheats.typed[0], 0);
}

// The whole buffer is compared, so a code with a letter before it, one cut short, one in lower
// case and an empty entry all fail, and confirming still clears the buffer.
INSTANTIATE_TEST_SUITE_P(Typed, SpoiledCodes,
                         ::testing::Values(SpoilCase{"XBRAVOX"}, SpoilCase{"BRAVO"},
                                           SpoilCase{"bravox"}, SpoilCase{""}));

TEST(CheatCodes, LongTypingStaysBoundedAndSpoilsUntilF12) {
  CheatState cheats;
  for (int i = 0; i < 10000; ++i) TypeCheatLetter(cheats, 'A' + i % 26);
  EXPECT_EQ(cheats.typedCount, kTypedLetterCapacity);
  // Matching alone leaves the letters in place; the confirmation that follows empties the full
  // buffer, without which BRAVOX could not be typed.
  EXPECT_EQ(MatchCheatCode(cheats), CheatCode::kNone);
  ConfirmCheatCode(cheats, nullptr);
  // BRAVOX is no record code, so the returned change stays false while the flag checked next shows
  // that it matched.
  EXPECT_EQ(Type(cheats, "BRAVOX", nullptr).openAllMissions, false);
  EXPECT_EQ(cheats.invincible, 1);
}

TEST(CheatCodes, KeyEdgesTypeInAlphabeticalOrder) {
  CheatState cheats;
  // Q, T and V going down in one frame type "QTV".
  const uint32_t edges = (1u << ('Q' - 'A')) | (1u << ('T' - 'A')) | (1u << ('V' - 'A'));
  // Bit 0 is A, so Q, T and V are bits 16, 19 and 21. The letters are typed before the
  // confirmation passed in the same call. A code whose letters do not rise, such as BRAVOX, could
  // not be entered in one frame.
  StepTypedLetters(cheats, edges, true, nullptr);
  EXPECT_EQ(cheats.frameRateOverlay, 1);
}

}  // namespace
}  // namespace dusk::test
