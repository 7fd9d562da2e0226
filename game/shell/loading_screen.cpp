#include "game/shell/loading_screen.h"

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
void AnimateNowLoading(GameState& game) {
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
  // The loader reads and decodes files only; it never touches the drawing device.
  std::thread loader([&game, &group1] {
    group1 = ReadTextureGroup(1);
    if (group1.ok) LoadSoundEffects(game.sound);
    game.loadingFinished = true;
  });
  AnimateNowLoading(game);
  loader.join();
  game.loaderFinished = true;
  return InstallTextureGroup(game.renderer, std::move(group1), problem);
}

}  // namespace dusk
