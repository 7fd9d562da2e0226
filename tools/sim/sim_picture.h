#pragma once
// dusksim's pictures: a mission frame drawn exactly as the game draws it, by SDL's software
// renderer into a 1024 x 768 surface (no window, no display), written as a PNG file.

#include <cstdio>
#include <memory>
#include <string>

namespace dusk {

struct GameState;
struct GhostRun;
struct GhostSplit;
struct PlayState;
struct Renderer;

// Loads what a mission's picture needs onto the renderer's device: the game's pictures from
// data/ in the working folder and the stage's preview (`userMapPath` for a user map, whose
// preview lies beside it with the extension "bmp"; a missing preview leaves the minimap black,
// as in the game). False with a message when the game's pictures cannot be read.
bool LoadMissionTextures(Renderer& renderer, const PlayState& state, const std::string& userMapPath,
                         std::string& error);

// A game state fit for drawing missions without the shell: default records and the
// difficulty names.
void PrepareDrawingGameState(GameState& game);

// One whole drawn frame of `game.play`, as the mission scene draws it.
void DrawMissionFrame(GameState& game, bool clear);

class MissionPictureDrawer {
 public:
  MissionPictureDrawer();
  ~MissionPictureDrawer();
  MissionPictureDrawer(const MissionPictureDrawer&) = delete;
  MissionPictureDrawer& operator=(const MissionPictureDrawer&) = delete;

  // Makes the surface and the device and loads the mission's pictures (LoadMissionTextures).
  // False with a message when that fails.
  bool Open(const PlayState& state, const std::string& userMapPath, std::string& error);

  // Draws one frame: the world, the heads-up display and what lies over them. `clear` false
  // draws over the last frame, as the game does once a mission has failed.
  void Draw(const PlayState& state, bool clear);

  // The ghost the frames show from now on (the game's own, read from a best replay), and
  // where the live run stands against it.
  GhostRun& Ghost();
  GhostSplit& Split();

  bool SavePng(const std::string& path, std::string& error);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// The whole --picture run: plays the mission of `options` to the picture's frame (drawing every
// frame from a failure on, since a failed mission's screen is never cleared) and writes the
// PNG. Returns the exit status like RunSimulation.
struct SimOptions;
int RunSimulationWithPicture(SimOptions options, std::FILE* out, std::string& error);

}  // namespace dusk
