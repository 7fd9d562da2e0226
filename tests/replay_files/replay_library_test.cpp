// Replay names, the replay folder and the best-replay saver's thread.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

#include "game/replay/replay_library.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
  fs::path path = fs::temp_directory_path() / ("dusk_replay_lib_" + std::to_string(::getpid()));
  TempFolder() { fs::create_directories(path); }
  ~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

TEST(ReplayNames, MissionAndBestNames) {
  struct Case {
    int mission;
    const char* difficulty;
    const char* saved;
    const char* best;
  };
  const Case cases[] = {
      {3, "hard", "stage003.rpf", "stage003_hard_best.rpf"},
      {26, "inferno", "stage026.rpf", "stage026_inferno_best.rpf"},
      {1, "easy", "stage001.rpf", "stage001_easy_best.rpf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MissionReplayName(c.mission), c.saved);
    EXPECT_EQ(BestReplayName(c.mission, c.difficulty), c.best);
  }
}

TEST(ReplayFolder, IsMadeInTheCurrentFolderWithoutChangingIt) {
  TempFolder temp;
  const fs::path before = fs::current_path();
  fs::current_path(temp.path);
  std::string folder;
  const bool made = ReplayFolder(folder, nullptr);
  const fs::path during = fs::current_path();
  fs::current_path(before);
  ASSERT_TRUE(made);
  EXPECT_EQ(fs::path(folder), temp.path / "replay");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(during, temp.path);
}

TEST(ReplayFolder, ReportsAFolderThatCannotBeMade) {
  TempFolder temp;
  // A file named "replay" stands where the folder should be: this fails for root too.
  { std::FILE* file = std::fopen((temp.path / "replay").c_str(), "w"); std::fclose(file); }
  const fs::path before = fs::current_path();
  fs::current_path(temp.path);
  std::string folder, error;
  const bool made = ReplayFolder(folder, &error);
  fs::current_path(before);
  EXPECT_FALSE(made);
  EXPECT_NE(error.find("replay"), std::string::npos);
}

TEST(BestReplaySaver, WritesItsOwnCopyWhileTheBufferChanges) {
  TempFolder temp;
  auto buffer = std::make_unique<ReplayBuffer>();
  for (int i = 0; i < 50; ++i) buffer->frames[i].cursorX = static_cast<float>(i + 1);
  const ReplayHeader header{2, 3, 50, 1234};
  const std::string path = (temp.path / "stage003_hard_best.rpf").string();
  BestReplaySaver saver;
  saver.Start(path, header, *buffer);
  // The next mission starts recording over the buffer at once.
  for (int i = 0; i < 50; ++i) buffer->frames[i].cursorX = -1;
  saver.Wait();
  ASSERT_EQ(saver.Poll(), BestReplaySaver::State::kWritten);

  auto read = std::make_unique<ReplayBuffer>();
  ReplayHeader back;
  ASSERT_TRUE(ReadReplayFile(path, back, *read, nullptr));
  EXPECT_EQ(back.startScore, 1234);
  EXPECT_EQ(back.frameCount, 50);
  EXPECT_EQ(read->frames[0].cursorX, 1.0f);
  EXPECT_EQ(read->frames[49].cursorX, 50.0f);
}

TEST(BestReplaySaver, ReplacesAnOlderFileAndReportsAFailedWrite) {
  TempFolder temp;
  auto buffer = std::make_unique<ReplayBuffer>();
  const std::string path = (temp.path / "best.rpf").string();
  BestReplaySaver saver;
  saver.Start(path, ReplayHeader{1, 1, 100, 0}, *buffer);
  saver.Wait();
  saver.Start(path, ReplayHeader{1, 1, 10, 0}, *buffer);
  saver.Wait();
  EXPECT_EQ(fs::file_size(path), 16u + 10u * 20u);

  saver.Start((temp.path / "missing" / "best.rpf").string(), ReplayHeader{1, 1, 10, 0}, *buffer);
  saver.Wait();
  EXPECT_EQ(saver.Poll(), BestReplaySaver::State::kFailed);
  EXPECT_NE(saver.Path().find("missing"), std::string::npos);
  EXPECT_FALSE(saver.Reason().empty());
}

// The main thread polls the saver every frame while the thread writes: the reason may be asked
// for at any time, is empty until a failure is known and then names the failure whole.
TEST(BestReplaySaver, ReasonCanBeAskedWhileTheThreadWrites) {
  TempFolder temp;
  auto buffer = std::make_unique<ReplayBuffer>();
  const ReplayHeader full{1, 1, kReplayFrames, 0};
  const struct {
    fs::path path;
    BestReplaySaver::State outcome;
    std::string reason;
  } cases[] = {
      {temp.path / "best.rpf", BestReplaySaver::State::kWritten, ""},
      {temp.path / "missing" / "best.rpf", BestReplaySaver::State::kFailed,
       std::strerror(ENOENT)},
  };
  for (const auto& c : cases) {
    BestReplaySaver saver;
    saver.Start(c.path.string(), full, *buffer);
    while (saver.Poll() == BestReplaySaver::State::kWriting) {
      // The outcome may be published between the two calls: then the whole reason shows.
      const std::string reason = saver.Reason();
      EXPECT_TRUE(reason.empty() || reason == c.reason) << reason;
    }
    EXPECT_EQ(saver.Poll(), c.outcome);
    EXPECT_EQ(saver.Reason(), c.reason);
    saver.Wait();
  }
}

}  // namespace
}  // namespace dusk::test
