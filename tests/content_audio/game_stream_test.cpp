// Each built track played through the game's own music stream: the stream reads the loop
// tags, plays the intro and the loop once, and after the jump plays exactly the loop start
// again, piece by piece as the stream worker asks for it.

#include <gtest/gtest.h>

#include <cstring>

#include "game/sound/music_stream.h"
#include "tools/content/audio/review/audio_files.h"

namespace dusk {
namespace {

constexpr int kPieceBytes = 25000;  // what the stream worker asks for at a time

class GameStreamTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GameStreamTest, PlaysIntoTheLoopAndBackToItsStart) {
  const std::string path = std::string(DUSK_CONTENT_GAME_DIR) + "/bgm/" + GetParam();
  OggContents decoded;
  std::string error;
  ASSERT_TRUE(ReadOggFile(path, decoded, error)) << error;
  MusicStream stream;
  ASSERT_TRUE(stream.Open(path));
  const int64_t loopStart = stream.Tags().loopStart;
  const int64_t loopEnd = loopStart + stream.Tags().loopLength;
  ASSERT_GT(stream.Tags().loopLength, 0);
  EXPECT_EQ(stream.Loop().loopEnd, kStreamHeaderBytes + 4 * loopEnd) << "the tags were not used";

  // Play past the loop end by a few pieces.
  const int64_t frames = loopEnd + 3 * kPieceBytes / 4;
  std::vector<int16_t> played(static_cast<size_t>(frames) * 2 + kPieceBytes / 2);
  for (size_t at = 0; at + kPieceBytes / 2 <= played.size(); at += kPieceBytes / 2)
    stream.Fill(reinterpret_cast<uint8_t*>(played.data() + at), kPieceBytes);

  // Before the jump, the file as decoded; after it, the loop start again.
  const int64_t window = 2048;
  for (int64_t f = loopEnd - window; f < loopEnd; ++f) {
    ASSERT_EQ(played[static_cast<size_t>(2 * f)], decoded.samples[static_cast<size_t>(2 * f)]) << "frame " << f;
  }
  int64_t differing = 0;
  for (int64_t k = 0; k < frames - loopEnd; ++k) {
    for (int c = 0; c < 2; ++c) {
      if (played[static_cast<size_t>(2 * (loopEnd + k) + c)] !=
          decoded.samples[static_cast<size_t>(2 * (loopStart + k) + c)])
        ++differing;
    }
  }
  EXPECT_EQ(differing, 0) << "after the jump the stream does not replay the loop start";
}

INSTANTIATE_TEST_SUITE_P(AllTracks, GameStreamTest,
                         ::testing::Values("bgm01.ogg", "bgm02.ogg", "bgm03.ogg", "bgm04.ogg",
                                           "bgm05.ogg", "bgm06.ogg", "bgm07.ogg", "bgm08.ogg"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

}  // namespace
}  // namespace dusk
