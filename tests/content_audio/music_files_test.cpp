// The built music tracks: Ogg Vorbis at 44,100 Hz in stereo, loop tags that put a loop of at
// least one stream piece inside the stream, full tracks of 60 to 150 s, no clipping, and a
// loop seam that joins without a click.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "tools/content/audio/review/audio_files.h"

namespace dusk {
namespace {

constexpr long kRate = 44100;
// The game refills its stream in pieces of 25,000 bytes (6,250 frames); a loop must hold one.
constexpr long kPieceFrames = 6250;

struct TrackCase {
  const char* file;
  bool fullTrack;  // the two jingles (completion, game over) may be short
};

void PrintTo(const TrackCase& t, std::ostream* os) { *os << t.file; }

std::string TrackPath(const std::string& file) {
  return std::string(DUSK_CONTENT_GAME_DIR) + "/bgm/" + file;
}

class MusicFileTest : public ::testing::TestWithParam<TrackCase> {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(ReadOggFile(TrackPath(GetParam().file), ogg_, error)) << error;
    loopStart_ = LoopTagValue(ogg_, "LOOPSTART");
    loopLength_ = LoopTagValue(ogg_, "LOOPLENGTH");
  }

  // Sample of channel c at frame f.
  int At(long f, int c) const { return ogg_.samples[static_cast<size_t>(f * 2 + c)]; }

  // RMS difference between the `n` frames from a and from b, and the RMS of those from b.
  void Compare(long a, long b, long n, double& difference, double& level) const {
    double d = 0, l = 0;
    for (long i = 0; i < n; ++i) {
      for (int c = 0; c < 2; ++c) {
        const double x = At(a + i, c), y = At(b + i, c);
        d += (x - y) * (x - y);
        l += y * y;
      }
    }
    difference = std::sqrt(d / (2.0 * n));
    level = std::sqrt(l / (2.0 * n));
  }

  OggContents ogg_;
  long loopStart_ = -1;
  long loopLength_ = -1;
};

TEST_P(MusicFileTest, FormatTagsAndLength) {
  EXPECT_EQ(ogg_.sampleRate, kRate);
  ASSERT_EQ(ogg_.channels, 2);
  ASSERT_GE(loopStart_, 0) << "no LOOPSTART tag";
  ASSERT_GE(loopLength_, kPieceFrames) << "no LOOPLENGTH tag, or a loop shorter than a piece";
  const long loopEnd = loopStart_ + loopLength_;
  EXPECT_LE(loopEnd, ogg_.Frames()) << "the loop runs past the end of the stream";
  if (GetParam().fullTrack) {
    EXPECT_GE(loopEnd, 60 * kRate) << "a full track plays at least 60 s before it repeats";
    EXPECT_LE(loopEnd, 150 * kRate);
  }
  const int peak = PeakOf(ogg_.samples);
  EXPECT_LT(peak, 32767) << "clipped";
  EXPECT_GT(LevelDb(peak), -10.0) << "far too quiet";
}

TEST_P(MusicFileTest, LoopSeamIsContinuous) {
  const long loopEnd = loopStart_ + loopLength_;
  ASSERT_LE(loopEnd, ogg_.Frames());
  ASSERT_GE(loopStart_, 1024);
  // What plays just before the jump is what plays just before the loop start in the file, so
  // the jump lands where the music would have gone on anyway.
  double difference = 0, level = 0;
  Compare(loopEnd - 1024, loopStart_ - 1024, 1024, difference, level);
  EXPECT_LT(difference, 0.1 * level + 40) << "the music before the loop end differs";
  // The stream goes on past the loop end with the loop's beginning.
  const long after = std::min<long>(1024, ogg_.Frames() - loopEnd);
  if (after > 0) {
    Compare(loopEnd, loopStart_, after, difference, level);
    EXPECT_LT(difference, 0.1 * level + 40) << "the stream after the loop end differs";
  }
  // No click: the step across the seam is no larger than the steps the music itself makes
  // around it. (The encoder may code the two sides a little differently, hence the margin.)
  for (int c = 0; c < 2; ++c) {
    int largestStep = 0;
    for (long f = loopStart_ - 1024; f < loopStart_ + 1024; ++f)
      largestStep = std::max(largestStep, std::abs(At(f + 1, c) - At(f, c)));
    EXPECT_LE(std::abs(At(loopStart_, c) - At(loopEnd - 1, c)), largestStep * 3 / 2 + 128)
        << "channel " << c;
  }
}

INSTANTIATE_TEST_SUITE_P(AllTracks, MusicFileTest,
                         ::testing::Values(TrackCase{"bgm01.ogg", true}, TrackCase{"bgm02.ogg", false},
                                           TrackCase{"bgm03.ogg", true}, TrackCase{"bgm04.ogg", true},
                                           TrackCase{"bgm05.ogg", false}, TrackCase{"bgm06.ogg", true},
                                           TrackCase{"bgm07.ogg", true}, TrackCase{"bgm08.ogg", true}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 5); });

TEST(MusicFiles, RebuildingATrackGivesIdenticalBytes) {
  namespace fs = std::filesystem;
  const fs::path out = fs::temp_directory_path() / ("dusk_bgm05_" + std::to_string(::getpid()) + ".ogg");
  const std::string command = std::string(DUSK_MAKE_MUSIC) + " " + DUSK_SOURCE_DIR +
                              "/tools/content/audio/tracks/bgm05.txt " + DUSK_SOUNDFONT + " " +
                              out.string();
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  auto bytes = [](const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(bytes(out.string()), bytes(TrackPath("bgm05.ogg")));
  fs::remove(out);
}

}  // namespace
}  // namespace dusk
