/*
 * Draws frames of a simulated mission into an SDL surface in memory and saves one of them as a
 * PNG. RunSimulationWithPicture gives RunSimulation an observer that sees each frame's play state
 * and decides whether to keep it, draw it or save it. The drawing goes through a
 * MissionPictureDrawer, which owns the surface, the device and a GameState of its own into which
 * the play state is copied. Open must succeed before Draw, and SavePng comes last, since Open
 * makes the surface and device that the others use.
 */
#include "tools/sim/sim_picture.h"

#include <SDL.h>

#include <filesystem>

#include "game/mission/mission_picture.h"
#include "game/render/textures.h"
#include "game/replay/ghost_run.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_render_device.h"
#include "platform/ui_language.h"
#include "tools/sim/sim_run.h"

namespace dusk {
namespace {

constexpr int kPictureWidth = 1024;
constexpr int kPictureHeight = 768;

std::string StageTextureName(int32_t mission) {
  char name[32];
  // Pads to two digits: mission 7 gives "stage07.bmp".
  std::snprintf(name, sizeof name, "stage%02d.bmp", mission);
  return name;
}

// The ghost of --ghost for the run of `state`: refused when the file cannot be read or is a
// run of another mission or difficulty.
bool LoadGhost(const std::string& path, const PlayState& state, GhostRun& ghost,
               std::string& error) {
  if (LoadGhostRun(path, state.setup.mission, state.setup.difficulty, state.map, ghost))
    return true;
  error = ChosenText(path + " のゴーストを表示できません: ファイルを読めないか、別のミッション" +
                         "か難易度の実行です",
                     "cannot show the ghost of " + path +
                         ": the file cannot be read or is a run of another mission or difficulty");
  return false;
}

}  // namespace

bool LoadMissionTextures(Renderer& renderer, const PlayState& state, const std::string& userMapPath,
                         std::string& error) {
  if (!LoadTextureGroup(renderer, 0) || !LoadTextureGroup(renderer, 1)) {
    error = ChosenText("data/ からゲームの画像を読み込めません",
                       "cannot read the game's pictures from data/");
    return false;
  }
  if (state.setup.mission == kUserMission) {
    Image preview;
    // The preview lies beside the map under the same name: the last three characters are replaced,
    // so "cave.abc" gives "cave.bmp". The length check keeps the subtraction from wrapping on a
    // shorter path.
    const std::string path = userMapPath.size() >= 3
                                 ? userMapPath.substr(0, userMapPath.size() - 3) + "bmp"
                                 : userMapPath;
    // A preview that cannot be loaded is no error; the minimap texture is just not replaced.
    if (LoadBmpImage(path, preview))
      InstallTexture(renderer, renderer.named[kTextureStageMinimap], std::move(preview));
  } else {
    LoadStageTexture(renderer, StageTextureName(state.setup.mission));
  }
  return true;
}

void PrepareDrawingGameState(GameState& game) {
  game.records = DefaultRecords();
  // The names stand in the order of the difficulty numbers, 0 for easy to 4 for inferno.
  game.difficultyNames = {"easy", "normal", "hard", "nightmare", "inferno"};
}

void DrawMissionFrame(GameState& game, bool clear) {
  BeginFrame(game.renderer, clear);
  DrawMissionPicture(game);
  DrawMissionOverlays(game, FrameTiming{});
  EndFrame(game.renderer);
}

struct MissionPictureDrawer::Parts {
  SDL_Surface* surface = nullptr;
  std::unique_ptr<SdlRenderDevice> device;
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  // The order matters: the renderer holds a plain pointer to the device, so its resources go
  // first, then the device, then the surface the device was made on. This also runs after an Open
  // that failed halfway, when the surface may still be null.
  ~Parts() {
    ReleaseAll(game->renderer);
    device.reset();
    if (surface) SDL_FreeSurface(surface);
  }
};

MissionPictureDrawer::MissionPictureDrawer() : parts_(std::make_unique<Parts>()) {}
// Defined here, where Parts is a complete type, because the unique_ptr must be able to delete it.
MissionPictureDrawer::~MissionPictureDrawer() = default;

// Call this once per drawer, since it stores a new surface without freeing an earlier one. After a
// failure the destructor releases what was already made.
bool MissionPictureDrawer::Open(const PlayState& state, const std::string& userMapPath,
                                std::string& error) {
  Parts& p = *parts_;
  p.surface =
      SDL_CreateRGBSurfaceWithFormat(0, kPictureWidth, kPictureHeight, 32, SDL_PIXELFORMAT_RGB888);
  if (!p.surface) {
    error = ChosenText("画像の描画面を作れません: ", "cannot make the picture surface: ") +
            SDL_GetError();
    return false;
  }
  p.device = std::make_unique<SdlRenderDevice>(p.surface);
  GameState& game = *p.game;
  PrepareDrawingGameState(game);
  game.records.renderDevice = 1;
  Renderer& renderer = game.renderer;
  renderer.device = p.device.get();
  renderer.backBufferWidth = kPictureWidth;
  renderer.backBufferHeight = kPictureHeight;
  if (!CreateDevice(renderer, game.records)) {
    error = ChosenText("ソフトウェアレンダラーを作れません", "cannot make the software renderer");
    return false;
  }
  return LoadMissionTextures(renderer, state, userMapPath, error);
}

void MissionPictureDrawer::Draw(const PlayState& state, bool clear) {
  GameState& game = *parts_->game;
  // The ghost and its split lie beside `play` in the game state, so this copy leaves them as they
  // were set.
  game.play = state;
  DrawMissionFrame(game, clear);
}

GhostRun& MissionPictureDrawer::Ghost() { return parts_->game->ghost; }
GhostSplit& MissionPictureDrawer::Split() { return parts_->game->ghostSplit; }

bool MissionPictureDrawer::SavePng(const std::string& path, std::string& error) {
  // Present hands the gathered quads to the renderer, which draws them into the surface.
  PresentFrame(parts_->game->renderer);
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  // When the absolute path cannot be found, the path is used as given.
  if (ec) full = path;
  std::string reason;
  if (!SavePngFile(parts_->surface, full, reason)) {
    error = ChosenText("画像 " + full.string() + " に書き込めません: ",
                       "cannot write picture " + full.string() + ": ") +
            reason;
    return false;
  }
  return true;
}

int RunSimulationWithPicture(SimOptions options, std::FILE* out, std::string& error) {
  const int64_t pictureFrame = options.pictureFrame;
  // Frames count from 0, so reaching frame 100 takes 101 frames. A limit of 500 is cut to 101,
  // while a limit of 50 stays and the run ends without the picture.
  if (options.frames < 0 || options.frames > pictureFrame + 1) options.frames = pictureFrame + 1;
  MissionPictureDrawer drawer;
  // The last frame before a failure: the picture the game-over text darkens.
  auto lastCleared = std::make_unique<PlayState>();
  bool haveLastCleared = false, opened = false, saved = false;
  auto ghost = std::make_unique<GhostRun>();
  auto split = std::make_unique<GhostSplit>();
  auto observer = [&](int64_t frame, const PlayState& state, std::string& message) {
    const bool failed = state.ship.ended != 0;
    if (!options.ghostPath.empty()) {
      // The ghost is read on the first frame, timed on the stage just loaded, and the live
      // run is split against it on every frame, drawn or not.
      if (frame == 0 && !LoadGhost(options.ghostPath, state, *ghost, message)) return false;
      if (frame == 0) ResetGhostSplit(*split, state.remainingTargets);
      UpdateGhostSplit(*split, *ghost, state.remainingTargets, state.missionClock);
    }
    // Until the wanted frame or a failure, a frame is only remembered and nothing is drawn.
    if (frame != pictureFrame && !failed) {
      *lastCleared = state;
      haveLastCleared = true;
      return true;
    }
    // Reached at the wanted frame or at the first failed one, whichever is earlier. With picture
    // frame 100 and a failure at 90, frame 89 is drawn on a cleared surface, then 90 to 100 over
    // it, and 100 is saved.
    if (!opened) {
      if (!drawer.Open(state, options.mapPath, message)) return false;
      opened = true;
      drawer.Ghost() = *ghost;
      // A failed mission draws over its last picture every frame: from the last cleared
      // frame on, every frame is drawn, so the picture darkens as it does on screen.
      if (failed && haveLastCleared) drawer.Draw(*lastCleared, true);
    }
    // The split changes with each frame and is copied before each drawing; the ghost is copied
    // once, on opening.
    drawer.Split() = *split;
    drawer.Draw(state, !failed);
    if (frame != pictureFrame) return true;
    if (!drawer.SavePng(options.picturePath, message)) return false;
    saved = true;
    return true;
  };
  const int status = RunSimulation(options, out, error, observer);
  if (status != 0) return status;
  // A run can end well before the wanted frame, so success alone does not mean that a picture was
  // written.
  if (!saved) {
    error = ChosenText("フレーム " + std::to_string(pictureFrame) + " の前にミッションが終わりました",
                       "the mission ended before frame " + std::to_string(pictureFrame));
    return 1;
  }
  return 0;
}

}  // namespace dusk
