#include "game/shell/frame_gate.h"

#include "game/render/renderer.h"

namespace dusk {
namespace {

constexpr std::uint32_t kInactivePollMs = 100;
// HID usage codes of the keys that make Alt+Enter.
constexpr int kScanReturn = 40;
constexpr int kScanNumpadEnter = 88;
constexpr int kScanLeftAlt = 226;
constexpr int kScanRightAlt = 230;

bool AltEnterDown(GameState& game) {
  if (!game.platform.input) return false;
  std::array<bool, kScanCodeCount> keys{};
  game.platform.input->ReadKeyboard(keys);
  return (keys[kScanLeftAlt] || keys[kScanRightAlt]) &&
         (keys[kScanReturn] || keys[kScanNumpadEnter]);
}

void ToggleDisplayMode(GameState& game) {
  if (!ToggleFullScreen(game.renderer)) return;
  ResetPointer(game.input, static_cast<int>(game.renderer.backBufferWidth),
               static_cast<int>(game.renderer.backBufferHeight), kPointerExtentAfterToggle);
}

void SetMusicMuted(GameState& game, bool muted) { game.sound.Music().PauseMusic(!muted); }

}  // namespace

void DrainMessages(GameState& game) {
  Window* window = game.platform.window;
  if (!window) return;
  window->SetMessageLanguage(MessageLanguage(game));
  window->PumpEvents();
  // Closing the window only asks the game to stop; the running scene returns and the
  // program ends through the normal shutdown.
  if (window->TakeCloseRequests() > 0) game.quitFlag = true;
  // Full screen left (or refused) behind the game's back: the next Alt+Enter enters it again.
  bool fullScreen = false;
  if (window->TakeOutsideFullScreenChange(fullScreen)) game.renderer.windowed = fullScreen ? 0 : 1;
  game.renderer.windowActive = window->IsActive() ? 1 : 0;
}

int FrameGate(GameState& game) {
  DrainMessages(game);
  // The switch acts when the combination goes down, not on every frame it is held.
  const bool altEnter = AltEnterDown(game);
  if (altEnter && !game.altEnterHeld) ToggleDisplayMode(game);
  game.altEnterHeld = altEnter ? 1 : 0;

  if (game.renderer.windowActive) return 1;
  ++game.focusWaits;
  SetMusicMuted(game, true);
  Clock& clock = *game.platform.clock;
  while (!game.quitFlag) {
    if (game.renderer.windowActive) {
      if (!RestoreDevice(game.renderer)) {
        game.quitFlag = true;
        return 0;
      }
      BeginFrame(game.renderer, true);
      EndFrame(game.renderer);
      PresentFrame(game.renderer);
      SetMusicMuted(game, false);
      // The time spent away is not caught up.
      game.pacer.baseStamp = clock.NowMs();
      return 1;
    }
    clock.SleepMs(kInactivePollMs);
    DrainMessages(game);
  }
  return 0;
}

bool BeginSceneFrames(GameState& game, SceneFrames& frames) {
  game.drawCountdown = 1;
  if (!FrameGate(game)) {
    game.quitFlag = true;
    return false;
  }
  TimerRead(game.pacer, frames.localStamp);
  TimerRead(game.pacer, game.pacer.baseStamp);
  return true;
}

bool PaceFrame(GameState& game, SceneFrames& frames) {
  if (game.drawCountdown != 1) {
    --game.drawCountdown;
    return true;
  }
  const int focusWaits = game.focusWaits;
  if (!FrameGate(game)) {
    game.quitFlag = true;
    return false;
  }
  // Returning focus restamped the base; the local stamp must not count the time away either.
  if (game.focusWaits != focusWaits) TimerRead(game.pacer, frames.localStamp);
  PresentFrame(game.renderer);
  ++game.frameCounters.drawn;
  frames.elapsedMs = TimerRead(game.pacer, frames.localStamp);
  if (game.timedemo) {
    frames.frameCount = 1;
    frames.restampMs = TimerRead(game.pacer, game.pacer.baseStamp);
    return true;
  }
  frames.frameCount = FramesForElapsed(frames.elapsedMs);
  game.drawCountdown = frames.frameCount;
  WaitFrames(game.pacer, frames.frameCount);
  TimerRead(game.pacer, frames.localStamp);
  frames.restampMs = TimerRead(game.pacer, game.pacer.baseStamp);
  return true;
}

void RestampSceneFrames(GameState& game, SceneFrames& frames) {
  TimerRead(game.pacer, frames.localStamp);
  TimerRead(game.pacer, game.pacer.baseStamp);
}

}  // namespace dusk
