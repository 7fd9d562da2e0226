/*
 * Builds the game's state at start-up and settles the screen sizes. ConstructGameState hooks the
 * platform objects into the renderer and pacer, reads the records, then fits the stored screen
 * size and window mode to the desktop, leaving the chosen size in the design fields.
 * SettleScreenGeometry later moves that size to the actual fields and puts 1024 x 768 in its
 * place, so it runs once, after construction: a second call would take 1024 x 768 for the chosen
 * size.
 */
#include "game/shell/game_state.h"

#include <cstdlib>
#include <ctime>

#include "shared/records/records_io.h"

namespace dusk {
namespace {

void ResetSnapshot(GameState& game) {
  game.snapshot.cursorX = 100;
  game.snapshot.cursorY = 100;
  game.snapshot.fireButton1 = 0;
  game.snapshot.fireButton2 = 0;
  game.quitFlag = false;
}

}  // namespace

// Leaves `size` untouched for an index out of range, so the caller needs its own fallback.
bool ScreenSizeFromIndex(int index, PixelSize& size) {
  static constexpr PixelSize kSizes[] = {{1024, 768}, {800, 600}, {640, 480}, {320, 240}};
  if (index < 0 || index > 3) return false;
  size = kSizes[index];
  return true;
}

void ConstructGameState(GameState& game, const PlatformServices& platform,
                        const std::string& recordsPath, UiLanguage firstStartLanguage) {
  game.platform = platform;
  game.renderer.device = platform.device;
  game.renderer.window = platform.window;
  game.pacer.clock = platform.clock;

  game.recordsPath = recordsPath;
  int readError = 0;
  game.recordsProblem.clear();
  const RecordsReadStatus status = ReadRecords(game.records, recordsPath, &readError);
  // Must precede the uses of MessageLanguage below, which read the menu language this call may
  // change.
  ApplyFirstStartLanguage(game.records, status, firstStartLanguage);
  if (status == RecordsReadStatus::kUnreadable)
    game.recordsProblem = RecordsUnreadableMessage(recordsPath, readError, MessageLanguage(game));
  game.renderer.messageLanguage = MessageLanguage(game);
  if (game.records.missionsOpen == 0) game.records.missionsOpen = 1;
  // Copied after the corrections above, so they alone do not make SaveProgress see a difference
  // and write the file.
  game.savedRecords = game.records;
  ResetSnapshot(game);

  // An index outside 0..3 would leave no size at all; the game then opens at 1024 x 768.
  PixelSize chosen;
  if (!ScreenSizeFromIndex(game.records.screenSize, chosen)) ScreenSizeFromIndex(0, chosen);
  std::srand(static_cast<unsigned>(std::time(nullptr)));

  int windowed = game.records.fullScreen ? 0 : 1;
  const PixelSize desktop = platform.window ? platform.window->DesktopSize() : PixelSize{};
  // A window of the chosen size cannot fit on a desktop of the same or a smaller size, so such
  // a desktop forces full screen at the desktop's own size.
  if (desktop.width == 1024 && desktop.height == 768 && chosen.width == 1024 &&
      chosen.height == 768) {
    windowed = 0;
  } else if (desktop.width == 800 && desktop.height == 600 && chosen.width >= 800 &&
             chosen.height >= 600) {
    // On this desktop a stored 1024 x 768 shrinks to 800 x 600, while 640 x 480 matches no branch
    // and keeps its size and window mode.
    chosen = {800, 600};
    windowed = 0;
  } else if (desktop.width == 640 && desktop.height == 480 && chosen.width >= 640 &&
             chosen.height >= 480) {
    chosen = {640, 480};
    windowed = 0;
  }
  game.renderer.windowed = windowed;
  game.renderer.desktopWidth = desktop.width;
  game.renderer.desktopHeight = desktop.height;
  game.screen.designWidth = static_cast<float>(chosen.width);
  game.screen.designHeight = static_cast<float>(chosen.height);
}

void SettleScreenGeometry(GameState& game) {
  ScreenGeometry& s = game.screen;
  s.actualWidth = s.designWidth;
  s.actualHeight = s.designHeight;
  s.designWidth = 1024.0f;
  s.designHeight = 768.0f;
  s.designCentreX = 512.0f;
  s.designCentreY = 384.0f;
  s.designFifthX = 204.8f;
  s.designFifthY = 153.6f;
  s.actualHalfX = s.actualWidth / 2;
  s.actualHalfY = s.actualHeight / 2;
  s.actualFifthX = s.actualWidth / 5;
  s.actualFifthY = s.actualHeight / 5;
}

}  // namespace dusk
