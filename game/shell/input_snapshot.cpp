/*
 * Turns the devices' state into the input one logic frame sees. ReadFrameInput reads the devices,
 * then TakeInputSnapshot copies the pointer, steps the weapon selector, works out the key edges
 * and feeds the cheat letters. The edge helpers compare the current keys with previousKeys, which
 * is replaced only after the last of them has run; moving that copy earlier would hide key
 * presses. WaitForRelease repeats the same read until the buttons are up.
 */
#include "game/shell/input_snapshot.h"

#include <initializer_list>

#include "game/input/key_codes.h"
#include "game/play/cheats.h"
#include "game/shell/list_keys.h"
#include "game/shell/frame_gate.h"
#include "game/shell/progress_save.h"

namespace dusk {
namespace {

constexpr std::uint32_t kReleasePollMs = 1;

// True when the key is down now and was up in the previous snapshot, so holding it gives no
// further edges.
bool KeyWentDown(const GameState& game, int key) {
  return (game.input.keys[key] & kKeyDown) && !(game.snapshot.previousKeys[key] & kKeyDown);
}

void StepWeaponSelector(GameState& game) {
  const int delta = game.input.pointer.wheelAmount;
  // Zeroed once taken, so the same turn of the wheel is not counted again in the next snapshot.
  game.input.pointer.wheelAmount = 0;
  const int steps = delta / kWheelStep;
  game.snapshot.wheelSteps = steps;
  int& selector = game.snapshot.weaponSelector;
  // Only the sign of `steps` counts here: three notches in one frame still move the selector one
  // place. It wraps at both ends, from kWeaponCount - 1 to 0 and back.
  if (steps < 0) selector = selector + 1 > kWeaponCount - 1 ? 0 : selector + 1;
  if (steps > 0) selector = selector - 1 < 0 ? kWeaponCount - 1 : selector - 1;
}

void ApplyKeyEdges(GameState& game) {
  // With missionRunning at 0 Escape raises no pause request, but it still sets kListBackKey in
  // ListKeyEdges.
  if (KeyWentDown(game, kKeyEscape) && game.missionRunning == 1) game.snapshot.pauseRequest = 1;
  if (KeyWentDown(game, kKeyL)) {
    game.records.menuLanguage = game.records.menuLanguage ? 0 : 1;
    SaveProgress(game);  // a setting the player changed
  }
  if (KeyWentDown(game, kKeyR)) game.rKeyFlag = 1;
  if (KeyWentDown(game, kKeyE)) game.mapLoadRequest = 1;
  if (KeyWentDown(game, kKeyS)) game.sKeyFlag = 1;
  // Recomputed on every snapshot, unlike the R, E and S flags above, which this function raises
  // but does not lower.
  game.snapshot.spaceEdge = KeyWentDown(game, kKeySpace) ? 1 : 0;
  if (game.snapshot.spaceEdge) game.play.ship.lockOnCount = 0;
}

// The keys that control a replay being watched (the mission scene decides whether they apply).
std::uint32_t PlaybackKeyEdges(const GameState& game) {
  const auto any = [&game](std::initializer_list<int> keys) {
    for (int key : keys)
      if (KeyWentDown(game, key)) return true;
    return false;
  };
  std::uint32_t keys = 0;
  if (any({kKeyP, kKeyPause})) keys |= kPlaybackPauseKey;
  if (any({kKeyArrowRight, kKeyPeriod})) keys |= kPlaybackStepKey;
  if (any({kKeyArrowUp, kKeyEquals, kKeyNumpadPlus})) keys |= kPlaybackFasterKey;
  if (any({kKeyArrowDown, kKeyMinus, kKeyNumpadMinus})) keys |= kPlaybackSlowerKey;
  return keys;
}

// The keys that move through a list.
std::uint32_t ListKeyEdges(const GameState& game) {
  static constexpr struct {
    int key;
    std::uint32_t bit;
  } kKeys[] = {{kKeyArrowUp, kListUpKey},     {kKeyArrowDown, kListDownKey},
               {kKeyPageUp, kListPageUpKey},  {kKeyPageDown, kListPageDownKey},
               {kKeyHome, kListHomeKey},      {kKeyEnd, kListEndKey},
               {kKeyReturn, kListChooseKey},  {kKeyNumpadEnter, kListChooseKey},
               {kKeyEscape, kListBackKey}};
  // Keys pressed in the same frame combine: Up with End gives 1 + 32 = 33. Return and the number
  // pad's Enter share one bit.
  std::uint32_t keys = 0;
  for (const auto& entry : kKeys)
    if (KeyWentDown(game, entry.key)) keys |= entry.bit;
  return keys;
}

// Letters typed since the last F12 spell the cheat codes; F12 applies them.
void StepCheatLetters(GameState& game) {
  std::uint32_t letterEdges = 0;
  // Bit i stands for kLetterKeys[i], so the first and third entries going down together give 1 + 4
  // = 5.
  for (int i = 0; i < 26; ++i)
    if (KeyWentDown(game, kLetterKeys[i])) letterEdges |= 1u << i;
  const bool f12 = KeyWentDown(game, kKeyF12);
  if (!letterEdges && !f12) return;
  // No ship is handed over while replayMode is kReplayOff, so StepTypedLetters must accept null.
  PlayerShip* ship = game.replayMode != kReplayOff ? &game.play.ship : nullptr;
  const CheatRecordChanges changes = StepTypedLetters(game.play.cheats, letterEdges, f12, ship);
  if (changes.openAllDifficulties) game.records.difficultiesOpen = 4;
  if (changes.openAllMissions) game.records.missionsOpen = 26;
  if (changes.openAllDifficulties || changes.openAllMissions) SaveProgress(game);
}

}  // namespace

void TakeInputSnapshot(GameState& game) {
  InputSnapshot& snap = game.snapshot;
  const PointerState& pointer = game.input.pointer;
  snap.cursorX = pointer.x;
  snap.cursorY = pointer.y;
  // A window pixel in design units; before start-up ends both sizes are the chosen one.
  const float actualWidth = game.screen.actualWidth > 0 ? game.screen.actualWidth
                                                        : game.screen.designWidth;
  const float actualHeight = game.screen.actualHeight > 0 ? game.screen.actualHeight
                                                          : game.screen.designHeight;
  // With an actual width of 800 and a design width of 1024, cursorX 400 becomes 512. A width of 0
  // gives 0 instead of a division by zero.
  snap.designX = actualWidth > 0 ? snap.cursorX * game.screen.designWidth / actualWidth : 0;
  snap.designY = actualHeight > 0 ? snap.cursorY * game.screen.designHeight / actualHeight : 0;
  snap.fireButton1 = pointer.attack;
  snap.fireButton2 = pointer.acceleration;
  // A request already set is kept; copying menuRequest over it would lose one that has not been
  // cleared yet.
  if (!snap.pauseRequest) snap.pauseRequest = pointer.menuRequest;
  // A pad pulled out mid-mission pauses the game, as Escape does.
  if (pointer.padPulledOut && game.missionRunning == 1) snap.pauseRequest = 1;

  StepWeaponSelector(game);
  ApplyKeyEdges(game);
  snap.playbackKeys = PlaybackKeyEdges(game);
  snap.listKeys = ListKeyEdges(game);
  StepCheatLetters(game);
  snap.previousKeys = game.input.keys;

  // A press ends an attract demo.
  if (game.demoFlag && (snap.fireButton1 || snap.fireButton2)) snap.pauseRequest = 1;
}

void ReadFrameInput(GameState& game) {
  ReadInput(game.input, game.records);
  TakeInputSnapshot(game);
}

void WaitForRelease(GameState& game) {
  InputSnapshot& snap = game.snapshot;
  // The body runs at least once, so the answer rests on a fresh read. The three fields are cleared
  // each round because TakeInputSnapshot keeps a pause request that is already set: without the
  // clear, one request would hold the loop forever.
  do {
    snap.pauseRequest = 0;
    snap.fireButton1 = 0;
    snap.fireButton2 = 0;
    // The devices only change when the window's events are drained; a short sleep keeps
    // this wait from holding a core while a button stays down.
    DrainMessages(game);
    if (game.quitFlag) break;
    ReadFrameInput(game);
    if (snap.pauseRequest || snap.fireButton1 || snap.fireButton2)
      game.platform.clock->SleepMs(kReleasePollMs);
  } while (snap.pauseRequest || snap.fireButton1 || snap.fireButton2);
  snap.pauseRequest = 0;
  snap.fireButton1 = 0;
  snap.fireButton2 = 0;
}

}  // namespace dusk
