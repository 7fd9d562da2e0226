// The timedemo plays a replay through the drawn mission scene and ends where the simulation
// alone ends: a run recorded on a shipped stage gives dusksim's clock, score and hit points,
// and so does a recording cut short. It watches, so it never saves a best replay.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "game/mission/mission_scene.h"
#include "game/replay/replay_file.h"
#include "game/shell/timedemo.h"
#include "platform/headless/headless_platform.h"
#include "shared/records/records_io.h"
#include "tests/mission_scene/scene_fixture.h"
#include "tests/shell/game_folder_fixture.h"
#include "tools/sim/sim_run.h"

namespace dusk {
namespace {

using testing::GameFolder;

constexpr int kRecordedFrames = 2400;

// Everything a stream printed.
class Capture {
 public:
  Capture() : file_(std::tmpfile()) {}
  ~Capture() { std::fclose(file_); }
  std::FILE* file() { return file_; }
  std::string Text() {
    std::fflush(file_);
    std::rewind(file_);
    std::string text;
    char buffer[4096];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, file_)) text.append(buffer, n);
    return text;
  }

 private:
  std::FILE* file_;
};

// The integer after "key": in a JSON line (the last line that has it).
long long Field(const std::string& json, const std::string& key) {
  const size_t at = json.rfind("\"" + key + "\":");
  if (at == std::string::npos) return -999999;
  return std::stoll(json.substr(at + key.size() + 3));
}

// A player who circles the cursor around the ship, fires all the time and thrusts in bursts.
void WritePlayerInput(const std::string& path) {
  auto buffer = std::make_unique<ReplayBuffer>();
  for (int i = 0; i < kRecordedFrames; ++i) {
    ReplayFrame& frame = buffer->frames[i];
    const float angle = static_cast<float>(i) * 0.02f;
    frame.cursorX = 512.0f + 200.0f * std::cos(angle);
    frame.cursorY = 384.0f + 150.0f * std::sin(angle);
    frame.flags = kReplayFire1;
    if (i % 90 < 25) frame.flags |= kReplayFire2;
    frame.flags |= static_cast<uint16_t>(((i / 400) % 5) << kReplayWeaponShift);
  }
  ReplayHeader header;
  header.difficulty = 1;
  header.mission = 1;
  header.frameCount = kRecordedFrames;
  ASSERT_TRUE(WriteReplayFile(path, header, *buffer));
}

// The player's input above recorded by dusksim on the folder's stage 1 into recording.rpf.
std::string RecordPlayerRun(const GameFolder& folder) {
  const std::string input = folder.path("input.rpf").string();
  const std::string recording = folder.path("recording.rpf").string();
  WritePlayerInput(input);
  std::string error;
  SimOptions record;
  record.mission = 1;
  record.inputPath = input;
  record.recordPath = recording;
  record.frames = kRecordedFrames;
  Capture recordOut;
  EXPECT_EQ(RunSimulation(record, recordOut.file(), error), 0) << error;
  return recording;
}

// Marks the last recorded frame as the one the player quit at, so both runs stop there.
void EndRecordingWithQuit(const std::string& path) {
  auto buffer = std::make_unique<ReplayBuffer>();
  ReplayHeader header;
  ASSERT_TRUE(ReadReplayFile(path, header, *buffer, nullptr));
  buffer->frames[header.frameCount - 2].flags |= kReplayQuit;
  ASSERT_TRUE(WriteReplayFile(path, header, *buffer));
}

TEST(Timedemo, EndsWithTheSimulationsClockScoreAndHitPoints) {
  const std::filesystem::path shipped =
      std::filesystem::path(DUSK_CONTENT_GAME_DIR) / "maps" / "stage01.map";
  if (!std::filesystem::exists(shipped)) GTEST_SKIP() << "no built stage at " << shipped;
  GameFolder folder;
  folder.WritePictures();
  std::filesystem::copy_file(shipped, folder.path("data/stage01.map"));
  const std::string recording = RecordPlayerRun(folder);
  EndRecordingWithQuit(recording);

  std::string error;
  SimOptions replay;
  replay.replayPath = recording;
  Capture simOut;
  ASSERT_EQ(RunSimulation(replay, simOut.file(), error), 0) << error;
  const std::string sim = simOut.Text();

  HeadlessPlatform platform;
  Capture demoOut;
  ASSERT_EQ(RunTimedemo(platform.services(), recording, "common.dat", demoOut.file()), 0);
  const std::string demo = demoOut.Text();

  EXPECT_EQ(demo.rfind("{\"timedemo\":true,\"mission\":1,", 0), 0u) << demo;
  EXPECT_GT(Field(sim, "clock"), 1000);
  EXPECT_EQ(Field(demo, "clock"), Field(sim, "clock")) << sim << demo;
  EXPECT_EQ(Field(demo, "score"), Field(sim, "score"));
  EXPECT_EQ(Field(demo, "hp"), Field(sim, "hp"));
  EXPECT_EQ(Field(demo, "result"), 0);  // the recording quit before the mission ended
  // Every frame was drawn.
  EXPECT_EQ(Field(demo, "drawn"), Field(demo, "frames"));
  EXPECT_FALSE(std::filesystem::exists(folder.path("common.dat")));
}

// A recording cut short (its header still counts every frame) ends where its records end, in
// dusksim as in the timedemo: result 0 at the same clock, score and hit points, not a flight on
// empty input to the time limit. A timedemo told to play only that many frames of the whole
// recording ends just the same.
TEST(Timedemo, ACutRecordingEndsAtItsLastRecordInBothRunners) {
  GameFolder folder;
  folder.WritePictures();
  testing::WriteFarTargetStage(folder.path("data/stage01.map"));
  const std::string whole = RecordPlayerRun(folder);
  const std::string recording = folder.path("cut.rpf").string();
  std::filesystem::copy_file(whole, recording);
  constexpr int kKept = 300;
  std::filesystem::resize_file(recording, sizeof(ReplayHeader) + kKept * sizeof(ReplayFrame));

  std::string error;

  SimOptions replay;
  replay.replayPath = recording;
  Capture simOut;
  ASSERT_EQ(RunSimulation(replay, simOut.file(), error), 0) << error;
  const std::string sim = simOut.Text();
  HeadlessPlatform platform;
  Capture demoOut;
  ASSERT_EQ(RunTimedemo(platform.services(), recording, "common.dat", demoOut.file()), 0);
  const std::string demo = demoOut.Text();

  EXPECT_EQ(Field(sim, "result"), 0) << sim;
  EXPECT_EQ(Field(sim, "clock"), kKept);
  EXPECT_EQ(Field(demo, "result"), 0) << demo;
  EXPECT_EQ(Field(demo, "clock"), kKept);
  EXPECT_EQ(Field(demo, "score"), Field(sim, "score"));
  EXPECT_EQ(Field(demo, "hp"), Field(sim, "hp"));

  Capture limitedOut;
  ASSERT_EQ(RunTimedemo(platform.services(), whole, "common.dat", limitedOut.file(), kKept), 0);
  const std::string limited = limitedOut.Text();
  for (const char* field : {"frames", "result", "clock", "score", "hp"})
    EXPECT_EQ(Field(limited, field), Field(demo, field)) << field;
}

// A stage without clear targets and 10 seconds of a replay without input: a clear.
std::string WriteClearingRun(const GameFolder& folder) {
  testing::WriteTargetlessStage(folder.path("data/stage01.map"));
  const std::string path = folder.path("clear.rpf").string();
  auto buffer = std::make_unique<ReplayBuffer>();
  EXPECT_TRUE(WriteReplayFile(path, ReplayHeader{1, 1, 600, 0}, *buffer));
  return path;
}

// A timedemo watches a replay: a clear that beats the stored best time (none is stored) and
// records that ask for best replays still write none, and make no replay/ folder.
TEST(Timedemo, NeverWritesABestReplay) {
  GameFolder folder;
  folder.WritePictures();
  const std::string path = WriteClearingRun(folder);
  RecordsFile records = DefaultRecords();
  records.autoSaveBestReplay = 1;
  ASSERT_TRUE(WriteRecords(records, folder.path("common.dat")));

  HeadlessPlatform platform;
  Capture out;
  ASSERT_EQ(RunTimedemo(platform.services(), path, "common.dat", out.file()), 0);
  EXPECT_EQ(Field(out.Text(), "result"), kMissionCleared) << out.Text();
  EXPECT_FALSE(std::filesystem::exists(folder.path("replay")));
}

// A timedemo is a benchmark: it never waits for the focus (its window here never has it) and
// never stops at a box; what a box would say is printed.
TEST(Timedemo, NeverWaitsForFocusNorShowsABox) {
  GameFolder folder;
  folder.WritePictures();
  const std::string path = WriteClearingRun(folder);
  HeadlessPlatform unfocused;
  unfocused.window.active = false;
  // A run that waited for the focus would wait for ever: the test closes it after ten minutes
  // of virtual time (the timedemo itself never sleeps).
  unfocused.window.onPump = [&unfocused](int) {
    if (unfocused.clock.NowMs() > 600000) unfocused.window.closeRequests = 1;
  };
  Capture out;
  ASSERT_EQ(RunTimedemo(unfocused.services(), path, "common.dat", out.file()), 0);
  EXPECT_EQ(Field(out.Text(), "result"), kMissionCleared) << out.Text();
  // Every frame but the last, which ends the mission, was drawn: none was skipped waiting.
  EXPECT_EQ(Field(out.Text(), "drawn"), Field(out.Text(), "frames") - 1);

  HeadlessPlatform noDevice;
  noDevice.device.failCreate = true;  // the device failure is told in a box in the game
  Capture failed;
  EXPECT_EQ(RunTimedemo(noDevice.services(), path, "common.dat", failed.file()), 1);
  EXPECT_TRUE(noDevice.window.errors.empty());
  EXPECT_TRUE(noDevice.window.notices.empty());
}

TEST(Timedemo, UnreadableReplayFails) {
  GameFolder folder;
  HeadlessPlatform platform;
  Capture out;
  EXPECT_EQ(RunTimedemo(platform.services(), "missing.rpf", "common.dat", out.file()), 1);
  EXPECT_EQ(out.Text(), "");
  EXPECT_FALSE(platform.window.open);
}

}  // namespace
}  // namespace dusk
