// Whole runs of the game on the headless backend: start-up with the loading screen, the
// opening, the title menu's "exit", shutdown, and the failure paths of start-up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "game/frontend/ranking.h"
#include "game/shell/sequencer.h"
#include "game/shell/startup.h"
#include "platform/headless/headless_platform.h"
#include "platform/instance_lock.h"
#include "shared/records/records_file.h"
#include "tests/shell/game_folder_fixture.h"

namespace dusk {
namespace {

using testing::GameFolder;

constexpr int kOpeningFrames = 1148;
// The title menu's intro slide runs 163 frames; its "exit" entry lies at (512, 566).
constexpr int kTitleIntroFrames = 163;
constexpr int kExitX = 512, kExitY = 566;
// Fonts, the four play sheets and the four pictures of the title set: the opening has begun.
constexpr int kTexturesInOpening = 10;

class GameRun : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.WritePictures();
    platform.window.desktop = {1920, 1080};
    // Unless a test plays otherwise: once the opening has run its course and the title's
    // intro has ended, "exit".
    platform.input.beforeMouseRead = [this](int read) {
      if (openingStartMs && !openingRead) openingRead = read;
      if (openingRead && !exitRead)
        exitRead = openingRead + kOpeningFrames + kTitleIntroFrames + 20;
      ClickExitAt(read);
    };
  }
  int Run(const GameRunOptions& options = {}) {
    // Notes when the opening begins; the loading before it takes as many virtual frames as
    // the loader thread needs real time.
    auto scriptPump = platform.window.onPump;
    platform.window.onPump = [this, scriptPump](int pump) {
      if (!openingStartMs && platform.device.liveTextures() >= kTexturesInOpening)
        openingStartMs = platform.clock.NowMs();
      if (scriptPump) scriptPump(pump);
    };
    return RunGame(platform.services(), options);
  }
  // Clicks "exit" on the title menu at mouse reading `read`.
  void ClickExitAt(int read) {
    platform.input.mouse.x = read >= exitRead ? kExitX : 100;
    platform.input.mouse.y = read >= exitRead ? kExitY : 100;
    platform.input.mouse.buttons[0] = read == exitRead || read == exitRead + 1;
  }
  std::uintmax_t RecordsSize() {
    std::error_code ec;
    auto size = std::filesystem::file_size(folder.path("common.dat"), ec);
    return ec ? 0 : size;
  }

  GameFolder folder;
  HeadlessPlatform platform;
  std::uint32_t openingStartMs = 0;
  int openingRead = 0;
  int exitRead = 0;
};

TEST_F(GameRun, StartsShowsLoadingAndOpeningAndWritesRecords) {
  folder.WriteTone("logo.wav", 2.0);
  // The virtual time at which a sound first plays (buffer ids are small and never reused).
  std::uint32_t firstSoundMs = 0;
  platform.window.onPump = [&](int) {
    if (firstSoundMs) return;
    for (SoundBufferId id = 0; id < 64; ++id)
      if (platform.audio.GetMixer().IsPlaying(id)) firstSoundMs = platform.clock.NowMs();
  };

  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(RecordsSize(), kRecordsFileSize);
  EXPECT_EQ(platform.window.title, kWindowTitle);
  EXPECT_EQ(platform.window.client.width, 1024);
  EXPECT_EQ(platform.window.client.height, 768);
  EXPECT_FALSE(platform.window.cursorShown);
  // The loading screen and the opening were drawn frame by frame, all at 60 Hz.
  EXPECT_GT(platform.device.presents, kOpeningFrames + 60);
  ASSERT_NE(openingStartMs, 0u);
  EXPECT_GE(platform.clock.NowMs() - openingStartMs, kOpeningFrames * 50u / 3 - 17);
  // "logo.wav" starts 789 frames into the opening.
  EXPECT_NEAR(static_cast<double>(firstSoundMs - openingStartMs), 789 * 50.0 / 3, 20.0);
  EXPECT_FALSE(platform.device.IsReady());  // released at shutdown
}

TEST_F(GameRun, FireButtonSkipsTheOpening) {
  // A press 100 frames into the opening, one that skips the title's intro, then "exit".
  int readsInOpening = 0;
  platform.input.beforeMouseRead = [&](int) {
    if (openingStartMs) ++readsInOpening;
    exitRead = 140;
    ClickExitAt(readsInOpening);
    if (readsInOpening == 100 || readsInOpening == 120) platform.input.mouse.buttons[0] = true;
  };
  EXPECT_EQ(Run(), 0);
  // The opening jumped to its last frames and the title's intro was cut short.
  EXPECT_GT(readsInOpening, 140);
  EXPECT_LT(readsInOpening, 230);
  EXPECT_EQ(RecordsSize(), kRecordsFileSize);
}

TEST_F(GameRun, CloseButtonEndsTheRunNormally) {
  int readsAtClose = -1;
  platform.window.onPump = [&](int) {
    if (openingStartMs && readsAtClose < 0) {
      platform.window.closeRequests = 1;
      readsAtClose = platform.input.mouseReads;
    }
  };
  EXPECT_EQ(Run(), 0);
  // The first close request only sets QuitFlag; the opening runs its last frames and ends.
  EXPECT_LT(platform.input.mouseReads - readsAtClose, 10);
  EXPECT_EQ(RecordsSize(), kRecordsFileSize);
}

// What the records file held comes back byte for byte: a run that changes nothing writes
// the ranking, best times and settings it read, not the defaults.
TEST_F(GameRun, RecordsReadAtStartAreWrittenBackByteForByte) {
  RecordsFile records = DefaultRecords();
  records.ranking[0] = {987654, 4};
  std::memcpy(records.rankingNames[0].data(), "abc123", 6);
  records.bestTimes[2][1] = 7777;
  records.missionsOpen = 9;
  records.starLevel = 3;
  records.effectVolume = 5;
  records.menuLanguage = 1;
  records.autoSaveBestReplay = 1;
  const std::string stored(reinterpret_cast<const char*>(&records), sizeof records);
  {
    std::ofstream out(folder.path("common.dat"), std::ios::binary);
    out << stored;
  }
  bool closed = false;
  platform.window.onPump = [&](int) {
    if (openingStartMs && !closed) platform.window.closeRequests = 1, closed = true;
  };
  EXPECT_EQ(Run(), 0);
  std::ifstream in(folder.path("common.dat"), std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(written == stored) << "the records file changed in " << written.size() << " bytes";
}

// A setting, a best time and a ranking entry changed during the run reach "common.dat" with
// everything else as it was read: the file is compared byte for byte with the one expected.
// The scenes are stand-ins that change the records as the game's own do; reading, the
// sequencer's campaign bookkeeping and the shutdown's write are the game's.
TEST_F(GameRun, ChangesMadeDuringTheRunAreWrittenByteForByte) {
  RecordsFile stored = DefaultRecords();
  stored.difficulty = 1;
  stored.difficultiesOpen = 2;
  stored.missionsOpen = 9;
  stored.starLevel = 3;
  stored.menuLanguage = 1;
  stored.effectVolume = 5;
  stored.ranking[0] = {987654, 4};
  stored.ranking[1] = {5000, 1};
  std::memcpy(stored.rankingNames[0].data(), "abc123", 6);
  std::memcpy(stored.rankingNames[1].data(), "second", 6);
  stored.bestTimes[0][1] = 9000;  // beaten in this run
  stored.bestTimes[2][1] = 7777;
  {
    std::ofstream out(folder.path("common.dat"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&stored), sizeof stored);
  }

  // Title: change a setting, start a new game; mission 1 cleared in 1,234 frames, mission 2
  // lost with 6,000 points, which ranks second; a name is entered; back at the title, exit.
  SceneFunctions scenes;
  scenes.opening = [](GameState&) {};
  int titles = 0;
  scenes.titleMenu = [&](GameState& game, int) {
    if (++titles > 1) return 4;
    game.records.effectVolume = 2;
    return 0;
  };
  scenes.mission = [](GameState& game, int mission) {
    game.missionResult = mission == 1 ? 5 : 7;
    game.play.missionClock = mission == 1 ? 1234 : 500;
    game.shotsFired = {};
    game.shotsFired[2] = 1;
    game.carriedScore = mission == 1 ? 3000 : 6000;
    return 0;
  };
  scenes.rankingEntry = [](GameState& game) {
    RankingName name;
    std::memcpy(name.data(), "newbie", 6);
    InsertRanking(game.records, RankOfScore(game.records, game.carriedScore), game.carriedScore,
                  game.records.difficulty, name);
  };
  scenes.ending = [](GameState&) {};
  scenes.unlockNotice = [](GameState&, int) {};
  scenes.cheatList = [](GameState&) {};
  GameRunOptions options;
  options.scenes = &scenes;
  EXPECT_EQ(Run(options), 0);

  RecordsFile expected = stored;
  expected.effectVolume = 2;
  expected.bestTimes[0][1] = 1234;
  // Second place for the new entry: the places below move down one, the last drops out.
  for (int place = kRankingEntryCount - 1; place > 1; --place) {
    expected.ranking[place] = stored.ranking[place - 1];
    expected.rankingNames[place] = stored.rankingNames[place - 1];
  }
  expected.ranking[1] = {6000, 1};
  std::memcpy(expected.rankingNames[1].data(), "newbie", 6);
  const std::string wanted(reinterpret_cast<const char*>(&expected), sizeof expected);
  std::ifstream in(folder.path("common.dat"), std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(written.size(), wanted.size());
  const auto differ = std::mismatch(written.begin(), written.end(), wanted.begin()).first;
  EXPECT_TRUE(differ == written.end())
      << "first difference at byte 0x" << std::hex << (differ - written.begin());
}

// The refusal speaks the stored menu language; --lang wins over it; without records the
// system's language decides.
TEST_F(GameRun, SecondInstanceIsRefusedWhileTheFirstHoldsTheLock) {
  struct Case {
    int storedMenuLanguage;  // -1: no records file
    UiLanguage system;
    std::optional<UiLanguage> chosen;
    UiLanguage expected;
  };
  const Case cases[] = {
      {-1, UiLanguage::kJapanese, {}, UiLanguage::kJapanese},
      {-1, UiLanguage::kEnglish, {}, UiLanguage::kEnglish},
      {0, UiLanguage::kEnglish, {}, UiLanguage::kJapanese},
      {1, UiLanguage::kJapanese, {}, UiLanguage::kEnglish},
      {0, UiLanguage::kJapanese, UiLanguage::kEnglish, UiLanguage::kEnglish},
  };
  InstanceLock first;
  ASSERT_TRUE(first.Acquire());
  for (const Case& c : cases) {
    std::filesystem::remove(folder.path("common.dat"));
    if (c.storedMenuLanguage >= 0) {
      RecordsFile records = DefaultRecords();
      records.menuLanguage = c.storedMenuLanguage;
      std::ofstream(folder.path("common.dat"), std::ios::binary)
          .write(reinterpret_cast<const char*>(&records), sizeof records);
    }
    platform.window.errors.clear();
    GameRunOptions options;
    options.systemLanguage = c.system;
    options.chosenLanguage = c.chosen;
    EXPECT_EQ(Run(options), kAlreadyRunningExitCode);
    ASSERT_EQ(platform.window.errors.size(), 1u);
    EXPECT_EQ(platform.window.errors[0], std::string(kAlreadyRunningCaption.In(c.expected)) +
                                             ": " + std::string(kAlreadyRunningText.In(c.expected)));
    EXPECT_FALSE(platform.window.open);
  }
  EXPECT_EQ(RecordsSize(), kRecordsFileSize);  // the last case's file, untouched
}

// A first start (no "common.dat") on a system that is not Japanese writes the defaults with
// English as the menu language, and nothing else different; on a Japanese one, the defaults
// byte for byte. --lang sets the menu language of a run over stored records.
TEST_F(GameRun, FirstStartTakesTheSystemLanguageForTheMenus) {
  struct Case {
    UiLanguage system;
    std::optional<UiLanguage> chosen;
    bool stored;  // a records file with the Japanese menus is there at the start
    int menuLanguage;
  };
  const Case cases[] = {
      {UiLanguage::kEnglish, {}, false, 1},
      {UiLanguage::kJapanese, {}, false, 0},
      {UiLanguage::kEnglish, {}, true, 0},
      {UiLanguage::kJapanese, UiLanguage::kEnglish, true, 1},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(folder.path("common.dat"));
    const RecordsFile defaults = DefaultRecords();
    if (c.stored)
      std::ofstream(folder.path("common.dat"), std::ios::binary)
          .write(reinterpret_cast<const char*>(&defaults), sizeof defaults);
    bool closed = false;
    openingStartMs = 0;
    platform.window.onPump = [&](int) {
      if (openingStartMs && !closed) platform.window.closeRequests = 1, closed = true;
    };
    GameRunOptions options;
    options.systemLanguage = c.system;
    options.chosenLanguage = c.chosen;
    EXPECT_EQ(Run(options), 0);
    RecordsFile expected = defaults;
    expected.menuLanguage = c.menuLanguage;
    std::ifstream in(folder.path("common.dat"), std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    EXPECT_TRUE(written == std::string(reinterpret_cast<const char*>(&expected), sizeof expected))
        << "case " << (&c - cases);
  }
}

// A "common.dat" that is there but cannot be read is reported and never written over; a
// folder in its place stops root too.
TEST_F(GameRun, UnreadableRecordsAreReportedAndNotWrittenOver) {
  std::filesystem::create_directory(folder.path("common.dat"));
  std::ofstream(folder.path("common.dat") / "inside") << "kept";
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(platform.window.errors.size(), 1u);
  // The menu language of the defaults, Japanese, is the messages' language.
  EXPECT_NE(platform.window.errors[0].find("\"common.dat\"を読み込めません（Is a directory）"),
            std::string::npos);
  // On an English system, the defaults have English menus and the message is English too.
  platform.window.errors.clear();
  GameRunOptions english;
  english.systemLanguage = UiLanguage::kEnglish;
  exitRead = 0;
  openingRead = 0;
  openingStartMs = 0;
  EXPECT_EQ(Run(english), 0);
  ASSERT_FALSE(platform.window.errors.empty());
  EXPECT_NE(platform.window.errors[0].find("\"common.dat\" cannot be read (Is a directory)"),
            std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder.path("common.dat") / "inside"));
}

TEST_F(GameRun, RecordsThatCannotBeWrittenAreReported) {
  GameRunOptions options;
  options.recordsPath = "no-such-folder/common.dat";  // missing, so written at the end
  EXPECT_EQ(Run(options), 0);
  ASSERT_EQ(platform.window.errors.size(), 1u);
  EXPECT_NE(platform.window.errors[0].find(
                "\"no-such-folder/common.dat\"に書き込めませんでした（No such file or directory）"),
            std::string::npos);
}

TEST_F(GameRun, LockThatCannotBeTakenIsReported) {
  std::filesystem::create_directory(folder.path(kInstanceLockFileName));
  EXPECT_EQ(Run(), kAlreadyRunningExitCode);
  ASSERT_EQ(platform.window.errors.size(), 1u);
  EXPECT_NE(platform.window.errors[0].find("を使えません(Is a directory)"), std::string::npos);
  EXPECT_FALSE(platform.window.open);
  EXPECT_EQ(RecordsSize(), 0u);
}

class MissingPicture : public GameRun, public ::testing::WithParamInterface<const char*> {};

// The player is told which picture and why, and the run ends with a failure code.
TEST_P(MissingPicture, EndsStartUpWithAMessageAndStillWritesRecords) {
  folder.Remove(GetParam());
  EXPECT_EQ(Run(), kStartFailedExitCode);
  EXPECT_EQ(RecordsSize(), kRecordsFileSize);
  EXPECT_EQ(openingStartMs, 0u);  // no opening
  ASSERT_EQ(platform.window.errors.size(), 1u);
  EXPECT_NE(platform.window.errors[0].find(std::string(kProblemCaption) + ": 画像\"" +
                                           GetParam() + "\"を読み込めません: データアーカイブにも"),
            std::string::npos)
      << platform.window.errors[0];
  EXPECT_NE(platform.window.errors[0].find(std::string(kCannotStartText.japanese)),
            std::string::npos);
}

// The same on an English system's first start: the message follows the menu language.
TEST_P(MissingPicture, IsToldInEnglishWithEnglishMenus) {
  folder.Remove(GetParam());
  GameRunOptions options;
  options.systemLanguage = UiLanguage::kEnglish;
  EXPECT_EQ(Run(options), kStartFailedExitCode);
  ASSERT_EQ(platform.window.errors.size(), 1u);
  EXPECT_NE(platform.window.errors[0].find(std::string(kProblemCaption) + ": The picture \"" +
                                           GetParam() + "\" cannot be loaded: it is neither in"),
            std::string::npos)
      << platform.window.errors[0];
  EXPECT_NE(platform.window.errors[0].find("The game cannot start."), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Groups, MissingPicture,
                         ::testing::Values("font32.bmp", "font16.bmp", "自機.bmp", "BAR.bmp",
                                           "enemy&item.bmp"));

TEST_F(GameRun, MissingAudioDeviceEndsStartUpAndStillWritesRecords) {
  platform.audioPresent = false;
  EXPECT_EQ(Run(), kStartFailedExitCode);
  EXPECT_EQ(RecordsSize(), kRecordsFileSize);
  EXPECT_EQ(platform.input.mouseReads, 0);
}

}  // namespace
}  // namespace dusk
