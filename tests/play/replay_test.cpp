// Replay files and the per-frame recording and playback step.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "game/replay/replay_file.h"
#include "game/replay/replay_step.h"
#include "tests/play/play_fixture.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

// The process id keeps test programs running at the same time out of each other's files.
fs::path TempDir() {
  return fs::temp_directory_path() / ("dusk_replay_test_" + std::to_string(::getpid()));
}

// Removes the test files when the program ends.
struct TempDirCleanup {
  // The error code overload is used so that a failed removal does not throw from a destructor at
  // program exit.
  ~TempDirCleanup() {
    std::error_code ignored;
    fs::remove_all(TempDir(), ignored);
  }
} cleanup;

fs::path TempPath(const std::string& name) {
  fs::create_directories(TempDir());
  return TempDir() / name;
}

// The number of frames written is independent of header.frameCount, so a test can make the header
// disagree with the file. The cursor value 77 marks frames that came from the file.
void WriteBytes(const fs::path& path, const ReplayHeader& header, int frames) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  ReplayFrame frame;
  frame.cursorX = 77;
  for (int i = 0; i < frames; ++i) out.write(reinterpret_cast<const char*>(&frame), sizeof frame);
}

// The four header values all differ, so two fields swapped between writing and reading would be
// noticed.
TEST(ReplayFile, WriteThenReadGivesTheSameFrames) {
  auto buffer = std::make_unique<ReplayBuffer>();
  for (int i = 0; i < 100; ++i) {
    buffer->frames[i].cursorX = static_cast<float>(i);
    buffer->frames[i].shipY = static_cast<float>(-i);
    buffer->frames[i].flags = static_cast<uint16_t>(i * 7);
  }
  const ReplayHeader header{3, 12, 100, 4567};
  const fs::path path = TempPath("round.rpf");
  ASSERT_TRUE(WriteReplayFile(path.string(), header, *buffer));
  // The file is a 16-byte header followed by 20 bytes for each frame, 2016 bytes here.
  EXPECT_EQ(fs::file_size(path), 16u + 100u * 20u);
  auto read = std::make_unique<ReplayBuffer>();
  ReplayHeader back;
  ASSERT_TRUE(ReadReplayFile(path.string(), back, *read, nullptr));
  EXPECT_EQ(back.difficulty, 3);
  EXPECT_EQ(back.mission, 12);
  EXPECT_EQ(back.frameCount, 100);
  EXPECT_EQ(back.startScore, 4567);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(read->frames[i].cursorX, buffer->frames[i].cursorX);
    EXPECT_EQ(read->frames[i].flags, buffer->frames[i].flags);
  }
}

// What the header claims, what the file holds and how many frames must arrive in the buffer.
struct CountCase {
  int32_t headerCount;
  int framesInFile;
  int framesRead;
};

class ReplayFrameCount : public ::testing::TestWithParam<CountCase> {};

// The buffer is filled with -1 first and the file's frames carry 77, so the run of 77s gives the
// number of frames read, and the -1 after it shows that reading stopped there.
TEST_P(ReplayFrameCount, ReadsWhatIsThereUpToTheBuffer) {
  const fs::path path = TempPath("count.rpf");
  WriteBytes(path, ReplayHeader{1, 2, GetParam().headerCount, 0}, GetParam().framesInFile);
  auto buffer = std::make_unique<ReplayBuffer>();
  for (auto& frame : buffer->frames) frame.cursorX = -1;
  ReplayHeader header;
  ASSERT_TRUE(ReadReplayFile(path.string(), header, *buffer, nullptr));
  int read = 0;
  while (read < kReplayFrames && buffer->frames[read].cursorX == 77) ++read;
  EXPECT_EQ(read, GetParam().framesRead);
  EXPECT_EQ(buffer->frames[read].cursorX, -1);  // older contents stay
}

// The smaller of the two counts wins: a header of 100 over 10 frames gives 10, and INT32_MAX over
// 3 gives 3. A negative count reads no frames but is not an error.
INSTANTIATE_TEST_SUITE_P(Counts, ReplayFrameCount,
                         ::testing::Values(CountCase{10, 10, 10}, CountCase{100, 10, 10},
                                           CountCase{-5, 10, 0}, CountCase{INT32_MAX, 3, 3}));

// headerBytes is how much of the header reaches the file; fewer than 16 leaves it cut short.
struct BadFile {
  const char* name;
  ReplayHeader header;
  int headerBytes;
};

class ReplayRefused : public ::testing::TestWithParam<BadFile> {};

TEST_P(ReplayRefused, WithAMessage) {
  const fs::path path = TempPath("bad.rpf");
  {
    // The inner block closes the stream, so the bytes are on file before the reader opens it.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&GetParam().header), GetParam().headerBytes);
  }
  auto buffer = std::make_unique<ReplayBuffer>();
  ReplayHeader header;
  std::string error;
  EXPECT_FALSE(ReadReplayFile(path.string(), header, *buffer, &error));
  EXPECT_FALSE(error.empty());
}

// The short case has acceptable values and fails only because 10 bytes are not a whole header. The
// others are complete and each has a single value out of range.
INSTANTIATE_TEST_SUITE_P(Headers, ReplayRefused,
                         ::testing::Values(BadFile{"short", {1, 1, 0, 0}, 10},
                                           BadFile{"difficulty", {5, 1, 0, 0}, 16},
                                           BadFile{"negative_difficulty", {-1, 1, 0, 0}, 16},
                                           BadFile{"mission", {1, 27, 0, 0}, 16},
                                           BadFile{"mission_zero", {1, 0, 0, 0}, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayFile, MissingFileIsRefused) {
  auto buffer = std::make_unique<ReplayBuffer>();
  ReplayHeader header;
  std::string error;
  EXPECT_FALSE(ReadReplayFile("/nonexistent/x.rpf", header, *buffer, &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

// Buttons, cheats and weapon as they are put into the state, the two key arguments of ReplayStep,
// and the flag word they must produce.
struct FlagCase {
  int fire1, fire2, invincible, unlimited, rapid, weapon;
  bool space, quit;
  uint16_t flags;
};

class ReplayFlags : public ::testing::TestWithParam<FlagCase> {};

// Records one frame at clock 42, then plays it back in a second fixture that has none of the
// inputs set, so what appears there can only come from the buffer. The clock is the frame index on
// both sides.
TEST_P(ReplayFlags, RecordAndPlayBack) {
  const FlagCase& c = GetParam();
  auto map = EmptyMap(16, 16);
  PlayFixture f;
  f.Start(*map);
  PlayState& s = f.s();
  s.input.fire1 = c.fire1, s.input.fire2 = c.fire2, s.input.weaponSelector = c.weapon;
  s.cheats.invincible = c.invincible, s.cheats.unlimited = c.unlimited,
  s.cheats.rapidFire = c.rapid;
  s.ship.lockOnCount = 3;
  auto buffer = std::make_unique<ReplayBuffer>();
  s.missionClock = 42;
  ReplayStep(s, *buffer, c.space, c.quit);
  EXPECT_EQ(buffer->frames[42].flags, c.flags);
  EXPECT_EQ(s.ship.lockOnCount, c.space ? 0 : 3);

  PlayFixture g;
  g.Start(*map);
  g.s().replayMode = kReplayPlayback;
  g.s().missionClock = 42;
  g.s().ship.lockOnCount = 3;
  // Both key arguments are false here, so a true result comes from the recorded quit bit.
  EXPECT_EQ(ReplayStep(g.s(), *buffer, false, false), c.quit);
  EXPECT_EQ(g.s().input.fire1, c.fire1);
  EXPECT_EQ(g.s().input.fire2, c.fire2);
  EXPECT_EQ(g.s().input.weaponSelector, c.weapon);
  EXPECT_EQ(g.s().cheats.invincible, c.invincible);
  EXPECT_EQ(g.s().cheats.unlimited, c.unlimited);
  EXPECT_EQ(g.s().cheats.rapidFire, c.rapid);
  EXPECT_EQ(g.s().ship.lockOnCount, c.space ? 0 : 3);
}

// The weapon number sits six bits up: 4 gives 0x100 and 2 gives 0x80. So 0x0483 is both fire
// buttons (0x3), weapon 2 (0x80) and the space key (0x400), and 0x0118 is weapon 4 with two cheats
// (0x18).
INSTANTIATE_TEST_SUITE_P(Bits, ReplayFlags,
                         ::testing::Values(FlagCase{0, 0, 0, 0, 0, 0, false, false, 0x0000},
                                           FlagCase{1, 0, 0, 0, 0, 0, false, false, 0x0001},
                                           FlagCase{0, 1, 1, 0, 0, 0, false, false, 0x0006},
                                           FlagCase{0, 0, 0, 1, 1, 4, false, false, 0x0118},
                                           FlagCase{1, 1, 0, 0, 0, 2, true, false, 0x0483},
                                           FlagCase{0, 0, 0, 0, 0, 0, false, true, 0x0020}));

// While the banner holds the clock, the cursor already follows frame 0 but the ship must stay at
// its start. The window position drops the fraction, 600.5 to 600, and the design position keeps
// it.
TEST(ReplayPlayback, ShipFollowsTheRecordingOnlyWhileTheClockRuns) {
  auto map = EmptyMap(16, 16);
  auto buffer = std::make_unique<ReplayBuffer>();
  buffer->frames[0].shipX = 200, buffer->frames[0].shipY = 100;
  buffer->frames[0].cursorX = 600.5f, buffer->frames[0].cursorY = 300;
  PlayFixture f;
  f.Start(*map, 1, false);  // the start banner is showing
  f.s().replayMode = kReplayPlayback;
  const float startX = f.s().ship.x;
  ReplayStep(f.s(), *buffer, false, false);
  EXPECT_EQ(f.s().ship.x, startX);
  EXPECT_EQ(f.s().input.cursorWindowX, 600);
  EXPECT_EQ(f.s().input.cursorDesignX, 600.5f);
  f.s().banner.active = 0;
  ReplayStep(f.s(), *buffer, false, false);
  EXPECT_EQ(f.s().ship.x, 200);
  EXPECT_EQ(f.s().ship.y, 100);
}

// Converting a NaN, an infinity or a huge float to an integer is undefined in C++, so playback has
// to bound these values first. The NaN ship position becomes 0, and the weapon bits, all set, fall
// back to weapon 0. The frames at the end run play on the result.
TEST(ReplayPlayback, DamagedFramesStaySafe) {
  auto map = EmptyMap(16, 16);
  auto buffer = std::make_unique<ReplayBuffer>();
  buffer->frames[0].shipX = 1e30f, buffer->frames[0].shipY = -NAN;
  buffer->frames[0].cursorX = INFINITY;
  buffer->frames[0].flags = 0xFFFF;
  PlayFixture f;
  f.Start(*map);
  f.s().replayMode = kReplayPlayback;
  ReplayStep(f.s(), *buffer, false, false);
  EXPECT_GE(f.s().ship.x, 0.0f);
  EXPECT_LT(f.s().ship.x, f.s().worldWidthF);
  EXPECT_EQ(f.s().ship.y, 0.0f);
  EXPECT_EQ(SelectedWeapon(f.s().input), 0);
  f.Frames(5);
}

// The buffer holds 99 minutes of frames; a clock at its end records and plays nothing, and
// the bytes just past the buffer stay untouched.
struct GuardedBuffer {
  ReplayBuffer buffer;
  ReplayFrame after;
};
// Without padding between the two members, a write one frame past the buffer lands in after, where
// the test can see it.
static_assert(offsetof(GuardedBuffer, after) == sizeof(ReplayBuffer));

// At clock kReplayFrames - 1 the last frame is still written; one later, nothing is. The sentinel
// carries the fire and quit bits, so a playback that read past the end would press fire or return
// true.
TEST(ReplayStep, UsesTheBufferUpToItsLastFrameOnly) {
  auto map = EmptyMap(16, 16);
  auto guarded = std::make_unique<GuardedBuffer>();
  const ReplayFrame sentinel{
      12345.0f, 23456.0f, 7.0f, 8.0f, static_cast<uint16_t>(kReplayFire1 | kReplayQuit), 0};
  guarded->after = sentinel;
  PlayFixture f;
  f.Start(*map);
  PlayState& s = f.s();
  s.input.cursorWindowX = 100;
  s.input.cursorWindowY = 200;
  s.input.fire1 = 1;
  s.missionClock = kReplayFrames - 1;
  EXPECT_FALSE(ReplayStep(s, guarded->buffer, false, false));
  EXPECT_EQ(guarded->buffer.frames[kReplayFrames - 1].cursorX, 100.0f);
  EXPECT_EQ(guarded->buffer.frames[kReplayFrames - 1].flags, kReplayFire1);
  s.missionClock = kReplayFrames;
  EXPECT_FALSE(ReplayStep(s, guarded->buffer, false, true));
  EXPECT_EQ(std::memcmp(&guarded->after, &sentinel, sizeof sentinel), 0);

  PlayFixture g;
  g.Start(*map);
  g.s().replayMode = kReplayPlayback;
  g.s().missionClock = kReplayFrames;
  EXPECT_FALSE(ReplayStep(g.s(), guarded->buffer, false, false));
  EXPECT_EQ(g.s().input.fire1, 0);
}

// The cursor is stored in design units (1024 x 768): each axis is scaled by its own factor
// between the window and the design, on the way in and on the way out. The window sizes make
// the two factors differ, and are powers of two so the arithmetic is exact.
struct CursorCase {
  int32_t windowWidth, windowHeight;
  int32_t windowX, windowY;
  float designX, designY;
};

class ReplayCursor : public ::testing::TestWithParam<CursorCase> {};

// Records in one fixture and plays back in another with the same window size, so the scaling is
// checked in each direction separately and an error that cancels out over the round trip still
// shows.
TEST_P(ReplayCursor, EachAxisByItsOwnScale) {
  const CursorCase& c = GetParam();
  auto map = EmptyMap(16, 16);
  auto buffer = std::make_unique<ReplayBuffer>();
  PlayFixture f;
  f.Start(*map);
  f.s().input.windowWidth = c.windowWidth, f.s().input.windowHeight = c.windowHeight;
  f.s().input.cursorWindowX = c.windowX, f.s().input.cursorWindowY = c.windowY;
  f.s().missionClock = 9;
  ReplayStep(f.s(), *buffer, false, false);
  EXPECT_EQ(buffer->frames[9].cursorX, c.designX);
  EXPECT_EQ(buffer->frames[9].cursorY, c.designY);
  EXPECT_EQ(f.s().input.cursorDesignX, c.designX);
  EXPECT_EQ(f.s().input.cursorDesignY, c.designY);

  PlayFixture g;
  g.Start(*map);
  g.s().replayMode = kReplayPlayback;
  g.s().input.windowWidth = c.windowWidth, g.s().input.windowHeight = c.windowHeight;
  g.s().missionClock = 9;
  ReplayStep(g.s(), *buffer, false, false);
  EXPECT_EQ(g.s().input.cursorWindowX, c.windowX);
  EXPECT_EQ(g.s().input.cursorWindowY, c.windowY);
}

// In the 2048 x 384 window, x is halved and y doubled: 1000 x 1024 / 2048 = 500 and 100 x 768 /
// 384 = 200. The 512 x 1536 window does the opposite, so swapped factors would fail.
INSTANTIATE_TEST_SUITE_P(Windows, ReplayCursor,
                         ::testing::Values(CursorCase{1024, 768, 300, 500, 300.0f, 500.0f},
                                           CursorCase{2048, 384, 1000, 100, 500.0f, 200.0f},
                                           CursorCase{512, 1536, 100, 1000, 200.0f, 500.0f}));

// A damaged file's cursor is held within four screens of the design on each side; a cursor
// somewhat off the screen, as a real one can be, is kept as it is.
struct StoredCursor {
  float fileX, fileY;
  float designX, designY;
};

class DamagedCursor : public ::testing::TestWithParam<StoredCursor> {};

// The window has the design's size here, so the window position is simply the design position as
// an integer.
TEST_P(DamagedCursor, IsHeldNearTheScreen) {
  const StoredCursor& c = GetParam();
  auto map = EmptyMap(16, 16);
  auto buffer = std::make_unique<ReplayBuffer>();
  buffer->frames[0].cursorX = c.fileX;
  buffer->frames[0].cursorY = c.fileY;
  PlayFixture f;
  f.Start(*map);
  f.s().replayMode = kReplayPlayback;
  ReplayStep(f.s(), *buffer, false, false);
  EXPECT_EQ(f.s().input.cursorDesignX, c.designX);
  EXPECT_EQ(f.s().input.cursorDesignY, c.designY);
  EXPECT_EQ(f.s().input.cursorWindowX, static_cast<int32_t>(c.designX));
  EXPECT_EQ(f.s().input.cursorWindowY, static_cast<int32_t>(c.designY));
}

// The limits are 4 x 1024 = 4096 across and 4 x 768 = 3072 down, on either side of zero. The last
// pair is off the screen but within them and passes unchanged.
INSTANTIATE_TEST_SUITE_P(Values, DamagedCursor,
                         ::testing::Values(StoredCursor{1e6f, -1e6f, 4096.0f, -3072.0f},
                                           StoredCursor{-5000.0f, 5000.0f, -4096.0f, 3072.0f},
                                           StoredCursor{-300.0f, 900.0f, -300.0f, 900.0f}));

// Frame 0 holds the fire button, but with the ship's ended flag set it must not reach the input.
TEST(ReplayPlayback, StopsOnceTheMissionIsOver) {
  auto map = EmptyMap(16, 16);
  auto buffer = std::make_unique<ReplayBuffer>();
  buffer->frames[0].flags = kReplayFire1;
  PlayFixture f;
  f.Start(*map);
  f.s().replayMode = kReplayPlayback;
  f.s().ship.ended = 1;
  ReplayStep(f.s(), *buffer, false, false);
  EXPECT_EQ(f.s().input.fire1, 0);
}

}  // namespace
}  // namespace dusk::test
