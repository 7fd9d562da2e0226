#include "game/shell/loading_screen.h"

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include "game/render/text.h"
#include "game/render/textures.h"
#include "game/shell/frame_gate.h"
#include "game/shell/input_snapshot.h"

namespace dusk {
namespace {

constexpr int kNowLoadingShadowPasses = 2;

// The "now loading" loop; runs until loading has finished and the text has faded out.
// `betweenFrames`, when given, runs once after each frame (the loading itself, where it has
// no thread).
void AnimateNowLoading(GameState& game, const std::function<void()>& betweenFrames = {}) {
  SceneFrames frames;
  if (!BeginSceneFrames(game, frames)) return;
  int phase = 0;
  int fade = 0;
  bool done = false;
  while (!game.quitFlag) {
    ReadFrameInput(game);
    if (game.loadingFinished) done = true;
    phase = (phase + 1) % kNowLoadingPhases;
    if (done && ++fade > kNowLoadingFadeFrames) break;
    if (IsDrawnFrame(game)) {
      BeginFrame(game.renderer, true);
      DrawTextLarge(game.renderer, "now loading", 0, kNowLoadingX, kNowLoadingY,
                    kNowLoadingShadowPasses, NowLoadingAlpha(phase, fade), -1.0f);
      EndFrame(game.renderer);
    }
    if (!PaceFrame(game, frames)) return;
    if (betweenFrames) betweenFrames();
  }
}

}  // namespace

int NowLoadingAlpha(int phase, int fade) {
  const int brightness = phase + 1 <= 32 ? phase + 1 : 64 - (phase + 1);
  return 4 * (2 * brightness - fade);
}

void LoadSoundEffects(SoundPlayer& sound) {
  for (const SoundEffectFile& effect : kSoundEffectFiles)
    sound.LoadSoundEffect(effect.fileName, effect.id);
}

bool LoadBehindLoadingScreen(GameState& game, std::string* problem) {
  game.loadingFinished = false;
  game.loaderFinished = false;
  DecodedTextureGroup group1;
#ifdef __EMSCRIPTEN__
  // No threads in the browser: the loader's work runs between the loading screen's frames,
  // the pictures in one step, then the sound effects for up to a frame's time each step.
  std::size_t nextEffect = 0;
  bool picturesRead = false;
  AnimateNowLoading(game, [&] {
    if (game.loadingFinished) return;
    if (!picturesRead) {
      group1 = ReadTextureGroup(1, game.renderer.messageLanguage);
      picturesRead = true;
      if (!group1.ok) game.loadingFinished = true;
      return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(12);
    while (nextEffect < std::size(kSoundEffectFiles) && std::chrono::steady_clock::now() < until) {
      const SoundEffectFile& effect = kSoundEffectFiles[nextEffect++];
      game.sound.LoadSoundEffect(effect.fileName, effect.id);
    }
    if (nextEffect == std::size(kSoundEffectFiles)) game.loadingFinished = true;
  });
  // Loading ends with the loop when the player closes the page meanwhile.
  if (!picturesRead) group1 = ReadTextureGroup(1, game.renderer.messageLanguage);
#else
  // The loader reads and decodes files only; it never touches the drawing device.
  std::thread loader([&game, &group1] {
    group1 = ReadTextureGroup(1, game.renderer.messageLanguage);
    if (group1.ok) LoadSoundEffects(game.sound);
    game.loadingFinished = true;
  });
  AnimateNowLoading(game);
  loader.join();
#endif
  game.loaderFinished = true;
  return InstallTextureGroup(game.renderer, std::move(group1), problem);
}

}  // namespace dusk
