// dusksim end to end: runs on fixture maps written to disk, the JSON lines, recording and
// playing back with the same summary, and the errors for files that cannot be read.
// Comparing a recording with its own playback proves determinism only: a wrong rule plays
// back just as wrongly. The gameplay rules have their own tests in tests/play.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/replay/replay_file.h"
#include "shared/stagemap/stage_files.h"
#include "tests/play/play_fixture.h"
#include "tools/sim/sim_run.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

class SimRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("dusk_sim_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // A floor with the ship's start above it and a weak target on the floor to its right.
  std::string WriteShootingRange() {
    auto map = EmptyMap(40, 20);
    FillCells(*map, 0, 10, 39, 10, 2);
    map->startX = 5, map->startY = 8;
    AddPlacement(*map, 12, 9, {0, 108}, 3);  // warehouse, half hit points, clear target
    AddPlacement(*map, 30, 4, {21, 33});     // a flying gunner to make it busy
    const std::string path = Path("range.map");
    EXPECT_TRUE(WriteStageMapFile(path, *map));
    return path;
  }

  // Frames that hold fire button 1 with the cursor to the right of the ship.
  std::string WriteFireRight(int frames) {
    auto buffer = std::make_unique<ReplayBuffer>();
    for (int i = 0; i < frames; ++i) {
      buffer->frames[i].cursorX = 812;
      buffer->frames[i].cursorY = 384;
      buffer->frames[i].flags = kReplayFire1 | ((i / 50) % 4 == 3 ? kReplayFire2 : 0);
    }
    const std::string path = Path("fire.rpf");
    EXPECT_TRUE(WriteReplayFile(path, ReplayHeader{1, 999, frames, 0}, *buffer));
    return path;
  }

  // Runs dusksim with `args`; returns the exit status and fills the output lines.
  int Run(std::vector<std::string> args, std::vector<std::string>& lines, std::string& error) {
    std::vector<char*> argv{const_cast<char*>("dusksim")};
    for (std::string& arg : args) argv.push_back(arg.data());
    SimOptions options;
    if (!ParseSimOptions(static_cast<int>(argv.size()), argv.data(), options, error)) return 2;
    std::FILE* out = std::tmpfile();
    const int status = RunSimulation(options, out, error);
    std::rewind(out);
    lines.clear();
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
      std::string line = buffer;
      if (!line.empty() && line.back() == '\n') line.pop_back();
      lines.push_back(line);
    }
    std::fclose(out);
    return status;
  }

  fs::path dir_;
};

TEST_F(SimRun, ClearsTheShootingRangeAndRecordsAReplayThatPlaysBackTheSame) {
  const std::string map = WriteShootingRange();
  const std::string input = WriteFireRight(3000);
  std::vector<std::string> recorded, replayed;
  std::string error;
  ASSERT_EQ(Run({"--map", map, "--input", input, "--record", Path("run.rpf")}, recorded, error), 0)
      << error;
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_NE(recorded[0].find("{\"summary\":true,\"result\":5,"), std::string::npos) << recorded[0];
  ASSERT_EQ(Run({"--map", map, "--replay", Path("run.rpf")}, replayed, error), 0) << error;
  ASSERT_EQ(replayed.size(), 1u);
  EXPECT_EQ(replayed[0], recorded[0]);
}

TEST_F(SimRun, WithoutInputTheRecordingPlaysBackTheSame) {
  const std::string map = WriteShootingRange();
  std::vector<std::string> recorded, replayed;
  std::string error;
  ASSERT_EQ(Run({"--map", map, "--frames", "2000", "--record", Path("idle.rpf")}, recorded, error),
            0);
  ASSERT_EQ(Run({"--map", map, "--frames", "2000", "--replay", Path("idle.rpf")}, replayed, error),
            0);
  EXPECT_EQ(replayed.back(), recorded.back());
}

// The replay is written through a unique temporary: a link planted at "<out>.tmp" is neither
// followed nor replaced.
TEST_F(SimRun, RecordingNeverWritesThroughALinkAtTheTemporaryName) {
  const std::string map = WriteShootingRange();
  { std::ofstream(Path("victim")) << "untouched"; }
  fs::create_symlink(Path("victim"), Path("out.rpf.tmp"));
  std::vector<std::string> lines;
  std::string error;
  ASSERT_EQ(Run({"--map", map, "--frames", "60", "--record", Path("out.rpf")}, lines, error), 0)
      << error;
  std::ifstream victim(Path("victim"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "untouched");
  EXPECT_TRUE(fs::is_symlink(Path("out.rpf.tmp")));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Path("out.rpf"))));
  ReplayHeader header;
  auto buffer = std::make_unique<ReplayBuffer>();
  EXPECT_TRUE(ReadReplayFile(Path("out.rpf"), header, *buffer, &error)) << error;
}

TEST_F(SimRun, TraceHasOneLinePerFrameThenTheSummary) {
  const std::string map = WriteShootingRange();
  std::vector<std::string> lines;
  std::string error;
  ASSERT_EQ(Run({"--map", map, "--frames", "300", "--trace", "--difficulty", "4"}, lines, error),
            0);
  ASSERT_EQ(lines.size(), 301u);
  EXPECT_EQ(lines[0].rfind("{\"frame\":0,\"played\":0,\"clock\":0,\"x\":176,", 0), 0u) << lines[0];
  for (const char* key : {"\"vx\":", "\"touching\":", "\"maxHp\":170,", "\"stocks\":[9999999,53,",
                          "\"enemies\":2,", "\"bannerPhase\":", "\"resultState\":", "\"sounds\":["})
    EXPECT_NE(lines[0].find(key), std::string::npos) << key;
  EXPECT_NE(lines[299].find("\"played\":1"), std::string::npos);
  EXPECT_EQ(lines[300].rfind("{\"summary\":true,\"result\":0,\"clock\":", 0), 0u);
  EXPECT_NE(lines[300].find("\"bonuses\":[0,0,0,0,0,0,0,0]}"), std::string::npos);
}

TEST_F(SimRun, CampaignMissionStepsDownToALooseStageFileInData) {
  fs::create_directories(dir_ / "data");
  fs::copy_file(WriteShootingRange(), dir_ / "data" / "stage01.map");
  std::vector<std::string> lines;
  std::string error;
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_);
  const int status = Run({"--mission", "3", "--frames", "50", "--record", "r.rpf"}, lines, error);
  fs::current_path(cwd);
  ASSERT_EQ(status, 0) << error;
  auto buffer = std::make_unique<ReplayBuffer>();
  ReplayHeader header;
  ASSERT_TRUE(ReadReplayFile(Path("r.rpf"), header, *buffer, &error));
  EXPECT_EQ(header.mission, 1);
  EXPECT_EQ(header.frameCount, 2);  // the start banner holds the clock at 0
}

struct BadRun {
  const char* name;
  std::vector<std::string> args;
  int status;
};

class SimErrors : public SimRun, public ::testing::WithParamInterface<BadRun> {};

TEST_P(SimErrors, ExitWithAMessage) {
  std::vector<std::string> lines;
  std::string error;
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_);  // no data folder here
  const int status = Run(GetParam().args, lines, error);
  fs::current_path(cwd);
  EXPECT_EQ(status, GetParam().status);
  EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimErrors,
    ::testing::Values(BadRun{"missing_map", {"--map", "nowhere.map"}, 1},
                      BadRun{"missing_replay", {"--replay", "nowhere.rpf"}, 1},
                      BadRun{"missing_input", {"--mission", "1", "--input", "no.rpf"}, 1},
                      BadRun{"no_data_folder", {"--mission", "3"}, 1},
                      BadRun{"nothing_to_run", {"--trace"}, 2},
                      BadRun{"mission_range", {"--mission", "27"}, 2},
                      BadRun{"difficulty_range", {"--map", "x.map", "--difficulty", "5"}, 2},
                      BadRun{
                          "input_and_replay", {"--map", "a", "--input", "b", "--replay", "c"}, 2},
                      BadRun{"record_and_replay", {"--replay", "a", "--record", "b"}, 2},
                      BadRun{"unknown_skill", {"--mission", "1", "--pilot", "--skill", "ace"}, 2},
                      BadRun{"skill_without_pilot", {"--mission", "1", "--skill", "novice"}, 2},
                      BadRun{"seed_range", {"--mission", "1", "--pilot", "--seed", "-1"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dusk::test
