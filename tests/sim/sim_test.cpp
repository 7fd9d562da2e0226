// dusksim end to end: runs on fixture maps written to disk, the JSON lines, recording and
// playing back with the same summary, and the errors for files that cannot be read.
// Comparing a recording with its own playback proves determinism only: a wrong rule plays
// back just as wrongly. The gameplay rules have their own tests in tests/play.

#include <gtest/gtest.h>
#include <sys/stat.h>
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
#include "platform/ui_language.h"
#include "shared/stagemap/stage_files.h"
#include "tests/files/fifo_guard.h"
#include "tests/play/play_fixture.h"
#include "tools/sim/sim_run.h"
#include "tools/sim/sim_verify.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

// Gives a test its own folder, fixture files and a way to run the simulator inside the test
// process. Run takes the same arguments as the command line, so option parsing is tested along
// with the simulation.
class SimRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reports are compared word for word: English unless a case asks for Japanese.
    SetLanguageOverride("en");
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    dir_ = fs::temp_directory_path() / ("dusk_sim_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    SetLanguageOverride("");
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // A floor with the ship's start above it and a weak target on the floor to its right.
  std::string WriteShootingRange() {
    auto map = EmptyMap(40, 20);
    // The floor fills row 10 across the full width, columns 0 to 39. The start in row 8 and the
    // target in row 9 are therefore above it.
    FillCells(*map, 0, 10, 39, 10, 2);
    map->startX = 5, map->startY = 8;
    AddPlacement(*map, 12, 9, {0, 108}, 3);  // warehouse, half hit points, clear target
    AddPlacement(*map, 30, 4, {21, 33});     // a flying gunner to make it busy
    const std::string path = Path("range.map");
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns a path. A failed write is reported and the test goes on.
    EXPECT_TRUE(WriteStageMapFile(path, *map));
    return path;
  }

  // Frames that hold fire button 1 with the cursor to the right of the ship.
  std::string WriteFireRight(int frames) {
    auto buffer = std::make_unique<ReplayBuffer>();
    for (int i = 0; i < frames; ++i) {
      buffer->frames[i].cursorX = 812;
      buffer->frames[i].cursorY = 384;
      // Fire button 1 is down in all frames. Button 2 joins it for the last 50 of each 200: at i =
      // 150, 150 / 50 = 3 and 3 % 4 = 3, which lasts until i = 199.
      buffer->frames[i].flags = kReplayFire1 | ((i / 50) % 4 == 3 ? kReplayFire2 : 0);
    }
    const std::string path = Path("fire.rpf");
    EXPECT_TRUE(WriteReplayFile(path, ReplayHeader{1, 999, frames, 0}, *buffer));
    return path;
  }

  // Runs dusksim with `args`; returns the exit status and fills the output lines.
  int Run(std::vector<std::string> args, std::vector<std::string>& lines, std::string& error) {
    std::vector<char*> argv{const_cast<char*>("dusksim")};
    // The pointers lead into the strings of args, which is this function's own copy and stays
    // alive until it returns. Adding to args after this loop could leave them dangling.
    for (std::string& arg : args) argv.push_back(arg.data());
    SimOptions options;
    // Status 2 is for a command line that is turned down. Nothing has run then, and lines keeps
    // what it held before.
    if (!ParseSimOptions(static_cast<int>(argv.size()), argv.data(), options, error)) return 2;
    std::FILE* out = std::tmpfile();
    const int status = RunSimulation(options, out, error);
    // The stream was last written to, and C requires a reposition before it may be read. The
    // rewind also puts the reading at the first line.
    std::rewind(out);
    lines.clear();
    char buffer[4096];
    // A line longer than 4095 characters would come back as several entries, which would upset the
    // tests that count lines.
    while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
      std::string line = buffer;
      if (!line.empty() && line.back() == '\n') line.pop_back();
      lines.push_back(line);
    }
    // Closing a tmpfile stream also deletes its file, so nothing is left to clean up.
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
  // Without --trace the output is the summary line alone. The size is asserted because the next
  // lines index into the vector.
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_NE(recorded[0].find("{\"summary\":true,\"result\":5,"), std::string::npos) << recorded[0];
  ASSERT_EQ(Run({"--map", map, "--replay", Path("run.rpf")}, replayed, error), 0) << error;
  ASSERT_EQ(replayed.size(), 1u);
  // The whole line is compared, so each value in the summary has to come out the same in the
  // playback.
  EXPECT_EQ(replayed[0], recorded[0]);
}

// With neither an input file nor a replay, the length comes from --frames, and both runs are given
// the same 2000.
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
  // symlink_status looks at the entry itself. Passing the path directly would follow a link and
  // accept one that points to a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Path("out.rpf"))));
  ReplayHeader header;
  auto buffer = std::make_unique<ReplayBuffer>();
  // Reading the recording back shows that a usable replay arrived under the final name, not just
  // that a file is there.
  EXPECT_TRUE(ReadReplayFile(Path("out.rpf"), header, *buffer, &error)) << error;
}

TEST_F(SimRun, TraceHasOneLinePerFrameThenTheSummary) {
  const std::string map = WriteShootingRange();
  std::vector<std::string> lines;
  std::string error;
  ASSERT_EQ(Run({"--map", map, "--frames", "300", "--trace", "--difficulty", "4"}, lines, error),
            0);
  // 300 frame lines, numbered 0 to 299, and the summary at index 300.
  ASSERT_EQ(lines.size(), 301u);
  // rfind with position 0 can match at the start alone, so this is a test for a prefix. The keys
  // in the loop below may stand anywhere in the line.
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
  // The stage is looked up in data/ under the current folder, so the run has to happen inside the
  // test folder. The relative r.rpf lands there too, where Path finds it afterwards.
  fs::current_path(dir_);
  const int status = Run({"--mission", "3", "--frames", "50", "--record", "r.rpf"}, lines, error);
  // Goes back before the first ASSERT. A failure there leaves the test at once, and TearDown would
  // then remove the folder the process is still in.
  fs::current_path(cwd);
  ASSERT_EQ(status, 0) << error;
  auto buffer = std::make_unique<ReplayBuffer>();
  ReplayHeader header;
  ASSERT_TRUE(ReadReplayFile(Path("r.rpf"), header, *buffer, &error));
  // Mission 3 was asked for, but stage01 is the one stage present, and the recording names the
  // mission that was really played.
  EXPECT_EQ(header.mission, 1);
  EXPECT_EQ(header.frameCount, 2);  // the start banner holds the clock at 0
}

// A pinned replay of mission 1 (the shooting range as a loose stage in data/), played from
// the test folder.
class PinnedReplay : public SimRun {
 protected:
  void SetUp() override {
    // The base must run first, since it creates dir_. The folder change comes last, and from then
    // on missions load from data/ in the test folder.
    SimRun::SetUp();
    fs::create_directories(dir_ / "data");
    fs::copy_file(WriteShootingRange(), dir_ / "data" / "stage01.map");
    cwd_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    // Leaves the test folder before the base class deletes it.
    fs::current_path(cwd_);
    SimRun::TearDown();
  }

  // Records mission 1 fed with `input` into `name`.rpf and returns its path.
  std::string Record(const std::string& input, const std::string& name) {
    std::vector<std::string> lines;
    std::string error;
    EXPECT_EQ(Run({"--mission", "1", "--input", input, "--record", Path(name + ".rpf")}, lines,
                  error), 0) << error;
    return Path(name + ".rpf");
  }

  // dusksim --verify or --pin on `files`; the exit status, with its report in `report`.
  int Check(const char* action, const std::vector<std::string>& files, std::string& report) {
    // Calls VerifyReplays or PinReplays directly, without option parsing. An action other than
    // --verify pins.
    std::FILE* out = std::tmpfile();
    const int status = std::string(action) == "--verify" ? VerifyReplays(files, out)
                                                         : PinReplays(files, out);
    std::rewind(out);
    report.clear();
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, out) != nullptr) report += buffer;
    std::fclose(out);
    return status;
  }

  // Writes `from` to `to` with fire button 1 released for a while early on.
  void HoldFireLater(const std::string& from, const std::string& to) {
    auto frames = std::make_unique<ReplayBuffer>();
    ReplayHeader header;
    std::string error;
    ASSERT_TRUE(ReadReplayFile(from, header, *frames, &error)) << error;
    // Clears button 1 in frames 50 to 119 and leaves the other flags alone. The header is written
    // back unchanged, so the frame count stays the same.
    for (int i = 50; i < 120; ++i) frames->frames[i].flags &= ~kReplayFire1;
    ASSERT_TRUE(WriteReplayFile(to, header, *frames));
  }

  // The entry at index n is the line of frame n, and the last entry is the summary. The comparison
  // of two runs relies on this. No map is named, so the stage comes from the data folder that
  // SetUp prepared.
  std::vector<std::string> Trace(const std::string& replay) {
    std::vector<std::string> lines;
    std::string error;
    EXPECT_EQ(Run({"--replay", replay, "--trace"}, lines, error), 0) << error;
    return lines;
  }

  fs::path cwd_;
};

TEST_F(PinnedReplay, AgreesWithItsPinnedSummaryAndNamesTheFirstFrameThatNoLongerDoes) {
  const std::string replay = Record(WriteFireRight(3000), "run");
  std::string report;
  ASSERT_EQ(Check("--pin", {replay}, report), kVerifyAgrees) << report;
  EXPECT_TRUE(fs::exists(Path("run.summary.json")));
  EXPECT_EQ(Check("--verify", {replay}, report), kVerifyAgrees) << report;

  // The run changes as if a rule had: the player holds fire a moment later.
  const std::vector<std::string> before = Trace(replay);
  // Overwrites the replay in place, which works because it is read completely before it is
  // written. The summary pinned above stays as it was, so the file and its pin now disagree.
  HoldFireLater(replay, replay);
  const std::vector<std::string> after = Trace(replay);
  // Finds the expected frame from the two traces, independently of the digests that --verify uses.
  size_t firstDifferent = 0;
  while (firstDifferent < before.size() && firstDifferent < after.size() &&
         before[firstDifferent] == after[firstDifferent])
    ++firstDifferent;
  // The last line is the summary, so the difference must lie before it for the index to be a frame
  // number.
  ASSERT_LT(firstDifferent, before.size() - 1) << "the change made no difference";

  EXPECT_EQ(Check("--verify", {replay}, report), kVerifyDiffers);
  EXPECT_NE(report.find("run.rpf: differs from frame " + std::to_string(firstDifferent) + " on"),
            std::string::npos) << report;
  EXPECT_NE(report.find("pinned: " + before.back()), std::string::npos) << report;
  EXPECT_NE(report.find("now:    " + after.back()), std::string::npos) << report;

  // The same check in the other report language; TearDown resets the override.
  SetLanguageOverride("ja");
  EXPECT_EQ(Check("--verify", {replay}, report), kVerifyDiffers);
  EXPECT_NE(report.find("run.rpf: フレーム " + std::to_string(firstDifferent) + " から異なります\n"),
            std::string::npos) << report;
  EXPECT_NE(report.find("  固定: " + before.back() + "\n  今回: " + after.back()),
            std::string::npos) << report;
}

TEST_F(PinnedReplay, AFileOrSummaryThatCannotBeReadOutranksADifference) {
  const std::string good = Record(WriteFireRight(600), "good");
  const std::string other = Path("other.rpf");
  HoldFireLater(good, other);
  std::string report;
  ASSERT_EQ(Check("--pin", {good, other}, report), kVerifyAgrees) << report;
  // Both replays were just pinned and agree. Giving the second one the summary of the first makes
  // it the file that differs.
  fs::copy_file(Path("good.summary.json"), Path("other.summary.json"),
                fs::copy_options::overwrite_existing);
  EXPECT_EQ(Check("--verify", {good, other}, report), kVerifyDiffers) << report;

  struct Broken {
    const char* name;
    const char* summary;  // null: no summary file at all
  };
  // A frame digest takes four hex digits. The third case has the right eight for two frames, but
  // two of them are not hex; the fourth has eight where three frames need twelve.
  for (const Broken& broken : {Broken{"no_summary", nullptr},
                               Broken{"not_a_summary", "{\"frame\":0}\n"},
                               Broken{"bad_digits", "{\"summary\":true}\n"
                                                    "{\"frames\":2,\"frameDigests\":\"00zz0000\"}\n"},
                               Broken{"short_digits", "{\"summary\":true}\n"
                                                      "{\"frames\":3,\"frameDigests\":\"00000000\"}\n"}}) {
    SCOPED_TRACE(broken.name);
    const std::string replay = Path(std::string(broken.name) + ".rpf");
    // The replay itself is a readable copy, so what fails is its summary.
    fs::copy_file(good, replay);
    if (broken.summary) std::ofstream(SummaryPathFor(replay)) << broken.summary;
    // One file agrees, one differs and one cannot be read. The status has to be that of the last
    // kind, and the report has to name that file.
    EXPECT_EQ(Check("--verify", {good, other, replay}, report), kVerifyUnreadable) << report;
    EXPECT_NE(report.find(replay + ": "), std::string::npos) << report;
  }
  // The reverse case: a summary without its replay. Neither verifying nor pinning can do anything
  // with it.
  std::ofstream(Path("missing.summary.json")) << "{\"summary\":true}\n";
  EXPECT_EQ(Check("--verify", {Path("missing.rpf")}, report), kVerifyUnreadable) << report;
  EXPECT_EQ(Check("--pin", {Path("missing.rpf")}, report), kVerifyUnreadable) << report;
}

TEST(PinnedRunFormat, ReadsBackWhatItWritesAndComparesFrameByFrame) {
  const PinnedRun run{"{\"summary\":true,\"result\":5}", {0x0000, 0xbeef, 0xffff}};
  PinnedRun back;
  std::string error;
  ASSERT_TRUE(ParsePinnedRun(FormatPinnedRun(run), back, error)) << error;
  EXPECT_EQ(back.summary, run.summary);
  EXPECT_EQ(back.frameDigests, run.frameDigests);

  struct Case {
    std::vector<uint16_t> now;
    int64_t first;
  };
  // -1 means no difference. When one run is a prefix of the other, the answer is the length of the
  // shorter: two digests against three give 2, four against three give 3.
  for (const Case& c : {Case{{0x0000, 0xbeef, 0xffff}, -1}, Case{{0x0001, 0xbeef, 0xffff}, 0},
                        Case{{0x0000, 0xbeef, 0xfffe}, 2}, Case{{0x0000, 0xbeef}, 2},
                        Case{{0x0000, 0xbeef, 0xffff, 0x1234}, 3}}) {
    EXPECT_EQ(FirstDifferingFrame(run, PinnedRun{run.summary, c.now}), c.first);
  }
  EXPECT_EQ(SummaryPathFor("tests/replays/stage01_normal.rpf"),
            "tests/replays/stage01_normal.summary.json");
}

// In these cases status 1 is for a run whose files or data cannot be used, and status 2 for
// arguments that are refused before anything runs.
struct BadRun {
  const char* name;
  std::vector<std::string> args;
  int status;
};

// SimRun is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class SimErrors : public SimRun, public ::testing::WithParamInterface<BadRun> {};

TEST_P(SimErrors, ExitWithAMessage) {
  std::vector<std::string> lines;
  std::string error;
  // Opening a fifo for reading normally blocks until someone opens it for writing, so a loader
  // that simply opened it would never return.
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);  // a file nobody will ever write into
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_);  // no data folder here
  // A value that no case expects, so a run that never set the status cannot pass.
  int status = -1;
  EXPECT_TRUE(ReturnsWithoutAWriter(dir_ / "fifo",
                                    [&] { status = Run(GetParam().args, lines, error); }));
  fs::current_path(cwd);
  EXPECT_EQ(status, GetParam().status);
  EXPECT_FALSE(error.empty());
}

// The name field becomes part of the test name, so it may hold letters, digits and underscores but
// no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimErrors,
    ::testing::Values(BadRun{"missing_map", {"--map", "nowhere.map"}, 1},
                      BadRun{"missing_replay", {"--replay", "nowhere.rpf"}, 1},
                      BadRun{"missing_input", {"--mission", "1", "--input", "no.rpf"}, 1},
                      BadRun{"fifo_map", {"--map", "fifo"}, 1},
                      BadRun{"fifo_replay", {"--replay", "fifo"}, 1},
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
