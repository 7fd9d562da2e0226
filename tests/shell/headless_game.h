#pragma once
// A GameState on the headless backend with its device and input created, as start-up leaves
// them, for tests of the frame-loop steps.

#include <memory>

#include "game/shell/game_state.h"
#include "platform/headless/headless_platform.h"

namespace dusk::testing {

struct HeadlessGame {
  HeadlessPlatform platform;
  std::unique_ptr<GameState> game = std::make_unique<GameState>();

  explicit HeadlessGame(PixelSize desktop = {1920, 1080}, int screenSize = 0) {
    platform.window.desktop = desktop;
    ConstructGameState(*game, platform.services(), "/nonexistent/common.dat");
    game->records.screenSize = screenSize;
    ConstructGameStateSize();
  }

  // Settles the chosen size again after a test changed the records, then makes the devices.
  void ConstructGameStateSize() {
    PixelSize size;
    ScreenSizeFromIndex(game->records.screenSize, size);
    game->screen.designWidth = static_cast<float>(size.width);
    game->screen.designHeight = static_cast<float>(size.height);
    Renderer& renderer = game->renderer;
    renderer.backBufferWidth = static_cast<std::uint32_t>(size.width);
    renderer.backBufferHeight = static_cast<std::uint32_t>(size.height);
    CreateDevice(renderer, game->records);
    CreateInput(game->input, platform.services().input);
    CreateMouse(game->input);
    CreateKeyboard(game->input);
    ResetPointer(game->input, size.width, size.height, kPointerExtentStart);
    SettleScreenGeometry(*game);
  }

  GameState& operator*() { return *game; }
  GameState* operator->() { return game.get(); }
};

}  // namespace dusk::testing
