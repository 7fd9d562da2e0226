/*
 * Carries the process from its lock to its exit code. RunGame takes the lock before it builds the
 * game state, opens the window on that state and passes it to InitializeGame, whose answer decides
 * whether the sequencer runs at all. Shutdown is common to both answers, so a set-up that stopped
 * halfway is released by the same steps as a finished run. Releasing the devices is a step of its
 * own, for a run that must leave the records file alone.
 */
#include "game/shell/startup.h"

#include <memory>

#include "game/play/fast_math.h"
#include "game/render/textures.h"
#include "game/shell/frame_gate.h"
#include "game/shell/loading_screen.h"
#include "game/shell/sequencer.h"
#include "platform/instance_lock.h"
#include "shared/records/records_io.h"

namespace dusk {
namespace {

SoundSettings SoundSettingsOf(const RecordsFile& records) {
  SoundSettings settings;
  settings.effectVolume = records.effectVolume;
  settings.effectsOn = records.effectsOn != 0;
  settings.musicVolume = records.musicVolume;
  settings.musicOn = records.musicOn != 0;
  return settings;
}

// Problems with the player's files and a failed start: a message box, whose text also goes
// to standard error.
void ReportProblem(GameState& game, const std::string& text) {
  game.platform.window->ShowError(kProblemCaption, text);
}

}  // namespace

bool OpenGameWindow(GameState& game) {
  const PixelSize client{static_cast<int>(game.screen.designWidth),
                         static_cast<int>(game.screen.designHeight)};
  return game.platform.window->Open(kWindowTitle, client, game.renderer.windowed == 0);
}

bool InitializeGame(GameState& game, std::string* problem) {
  game.platform.window->ShowCursor(false);

  Renderer& renderer = game.renderer;
  renderer.backBufferWidth = static_cast<std::uint32_t>(game.screen.designWidth);
  renderer.backBufferHeight = static_cast<std::uint32_t>(game.screen.designHeight);
  // The gameplay's sine, cosine and square-root tables are built with the device.
  BuildFastMathTables();
  SetFastMathSettings(game.records.useSse, game.records.use3DNow);
  // This step and the sound and input steps below are not given `problem`. When one of them fails
  // the string stays empty, and RunGame then shows no message box of its own.
  if (!CreateDevice(renderer, game.records)) return false;
  ResetPointer(game.input, static_cast<int>(renderer.backBufferWidth),
               static_cast<int>(renderer.backBufferHeight), kPointerExtentStart);

  if (!game.sound.CreateSound(game.platform.audio, SoundSettingsOf(game.records))) return false;

  if (!CreateInput(game.input, game.platform.input) || !CreateMouse(game.input) ||
      !CreateKeyboard(game.input))
    return false;
  CreateJoypad(game.input);  // the game runs without a joypad

  if (!LoadTextureGroup(renderer, 0, problem)) return false;
  if (!LoadBehindLoadingScreen(game, problem)) return false;

  SettleScreenGeometry(game);
  return true;
}

void ReleaseGameDevices(GameState& game) {
  // Set here as well as at the end of the sequencer, because a failed set-up or a timedemo arrives
  // without the sequencer having run.
  game.quitFlag = true;
  DrainMessages(game);
  // The music thread has seen QuitFlag; it must be gone before the sound it drives.
  game.musicThread.Join();
  game.sound.ReleaseSound();
  ReleaseInput(game.input);
  ReleaseAll(game.renderer);
}

void ShutdownGame(GameState& game, const std::string& recordsPath) {
  // Comes before the early return below, so the devices are released even when the records are not
  // written. The window is still open at this point, which lets a failed write be reported.
  ReleaseGameDevices(game);
  // A records file that is there but could not be read is never written over.
  if (!game.recordsProblem.empty()) return;
  int error = 0;
  if (!WriteRecords(game.records, recordsPath, &error))
    ReportProblem(game, RecordsUnwritableMessage(recordsPath, error, MessageLanguage(game)));
}

UiLanguage EarlyMessageLanguage(const GameRunOptions& options) {
  if (options.chosenLanguage) return *options.chosenLanguage;
  // A local copy, read only for its language: RunGame asks before the game state and its own
  // records exist, and exits right after the message.
  RecordsFile records;
  if (ReadRecords(records, options.recordsPath) == RecordsReadStatus::kRead)
    return UiLanguageOfMenu(records.menuLanguage);
  return options.systemLanguage;
}

int RunGame(const PlatformServices& platform, const GameRunOptions& options) {
  InstanceLock lock;
  switch (lock.TryAcquire()) {
    case InstanceLock::Status::kAcquired:
      break;
    case InstanceLock::Status::kUnavailable:
      platform.window->ShowError(kProblemCaption, lock.problem(EarlyMessageLanguage(options)));
      return kAlreadyRunningExitCode;
    case InstanceLock::Status::kHeldByOther: {
      const UiLanguage language = EarlyMessageLanguage(options);
      platform.window->ShowError(std::string(kAlreadyRunningCaption.In(language)),
                                 std::string(kAlreadyRunningText.In(language)));
      return kAlreadyRunningExitCode;
    }
  }

  // Large (every table is inline), so it lives on the heap for the run.
  auto game = std::make_unique<GameState>();
  ConstructGameState(*game, platform, options.recordsPath,
                     options.chosenLanguage.value_or(options.systemLanguage));
  // Applied after construction so that --lang wins over a language read from the file; the write
  // at shutdown then stores it.
  if (options.chosenLanguage) game->records.menuLanguage = MenuLanguageOf(*options.chosenLanguage);
  // The run goes on after this message. The text stays in the state, where ShutdownGame takes it
  // as the sign not to write the file.
  if (!game->recordsProblem.empty()) ReportProblem(*game, game->recordsProblem);
  if (!OpenGameWindow(*game)) return 1;

  std::string problem;
  const bool started = InitializeGame(*game, &problem);
  if (started) {
    if (options.scenes != nullptr)
      RunSequencer(*game, *options.scenes);
    else
      RunSequencer(*game);
  } else if (!problem.empty()) {
    ReportProblem(*game, problem + " " +
                             std::string(kCannotStartText.In(MessageLanguage(*game))));
  }
  ShutdownGame(*game, options.recordsPath);

  // The records are written by now, and the lock is given up last, so another instance that
  // acquires it finds the finished file.
  game.reset();
  platform.window->Close();
  lock.Release();
  return started ? 0 : kStartFailedExitCode;
}

}  // namespace dusk
