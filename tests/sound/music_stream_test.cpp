/*
 * Plays short encoded tracks through MusicStream and compares the delivered bytes with a whole
 * decode of the same file. MakeTrack writes the track and fills reference_, so it has to run
 * before Expected, which builds the looped sequence out of those bytes. Play pulls the stream in
 * the request sizes of the player, so loop ends fall at uneven places inside the pieces. Sizes are
 * in bytes and loop tags in frames, four bytes to a 16-bit stereo frame.
 */
#include "game/sound/music_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/sound/sound_test_files.h"

namespace dusk {
namespace {

using test::Bytes;

// About 1.6 s of music, not a whole number of pieces.
constexpr int kTrackFrames = 70001;

class MusicStreamTest : public ::testing::Test {
 protected:
  // Encodes a track with the comments and decodes it whole for reference.
  std::string MakeTrack(const std::vector<std::string>& comments) {
    const auto path = folder_.path() / "track.ogg";
    test::EncodeTestOgg(path, kTrackFrames, comments);
    reference_ = test::DecodeWholeOgg(path);
    return path.string();
  }

  // What the loop should deliver: frames [0, end) once, then [start, end) for ever.
  Bytes Expected(std::size_t size, std::int64_t startFrame, std::int64_t endFrame) const {
    // Needs startFrame below endFrame: an empty loop region would add nothing and the while would
    // never end.
    Bytes expected(reference_.begin(), reference_.begin() + endFrame * 4);
    while (expected.size() < size) {
      expected.insert(expected.end(), reference_.begin() + startFrame * 4,
                      reference_.begin() + endFrame * 4);
    }
    expected.resize(size);
    return expected;
  }

  // Fills the way the music player does: a first fill of 100,000 bytes, then pieces.
  static Bytes Play(MusicStream& stream, int pieces) {
    Bytes played(kMusicMaxRequestBytes + static_cast<std::size_t>(pieces) * 25000);
    stream.Fill(played.data(), kMusicMaxRequestBytes);
    for (int i = 0; i < pieces; ++i) {
      stream.Fill(played.data() + kMusicMaxRequestBytes + i * 25000, 25000);
    }
    return played;
  }

  test::TempFolder folder_;
  Bytes reference_;
};

TEST_F(MusicStreamTest, UntaggedTrackLoopsWholeWithoutAGap) {
  MusicStream stream;
  ASSERT_TRUE(stream.Open(MakeTrack({"TITLE=test"})));
  // The other checks rest on this: 70001 frames must decode to exactly 280004 bytes, with no
  // padding from the codec.
  ASSERT_EQ(reference_.size(), kTrackFrames * 4u);
  // Loop positions are byte offsets in which frame 0 stands at 46, so a frame f is at 46 + 4 * f.
  EXPECT_EQ(stream.Loop().loopStartPosition, 46);
  EXPECT_EQ(stream.Loop().loopEnd, 46 + kTrackFrames * 4);
  // 1,100,000 bytes, almost four passes of the track, so the wrap is crossed three times.
  const Bytes played = Play(stream, 40);
  EXPECT_EQ(played, Expected(played.size(), 0, kTrackFrames));
}

TEST_F(MusicStreamTest, TaggedTrackPlaysIntroThenLoopsRegion) {
  constexpr int kStart = 9000;
  constexpr int kLength = 41234;
  MusicStream stream;
  ASSERT_TRUE(stream.Open(MakeTrack({"LOOPSTART=9000", "LOOPLENGTH=41234"})));
  EXPECT_EQ(stream.Tags().loopStart, kStart);
  EXPECT_EQ(stream.Loop().loopStartPosition, 46 + 4 * kStart);
  EXPECT_EQ(stream.Loop().loopEnd, 46 + 4 * (kStart + kLength));
  const Bytes played = Play(stream, 40);
  EXPECT_EQ(played, Expected(played.size(), kStart, kStart + kLength));
}

TEST_F(MusicStreamTest, TinyTagSumLoopsToTheEndFromTheTaggedStart) {
  MusicStream stream;
  // The tags add up to only 13 frames; the start is still honoured, but the loop runs to the end
  // of the track instead of to frame 13.
  ASSERT_TRUE(stream.Open(MakeTrack({"LOOPSTART=5", "LOOPLENGTH=8"})));
  const Bytes played = Play(stream, 20);
  EXPECT_EQ(played, Expected(played.size(), 5, kTrackFrames));
}

TEST_F(MusicStreamTest, LowerCaseTagsAreIgnored) {
  MusicStream stream;
  ASSERT_TRUE(stream.Open(MakeTrack({"loopstart=1000", "looplength=20000"})));
  const Bytes played = Play(stream, 20);
  EXPECT_EQ(played, Expected(played.size(), 0, kTrackFrames));
}

TEST_F(MusicStreamTest, LoopEndBeyondTheStreamLoopsAtTheStreamsEnd) {
  MusicStream stream;
  // The tags put the end at frame 920000, far past the 70001 that exist.
  ASSERT_TRUE(stream.Open(MakeTrack({"LOOPSTART=20000", "LOOPLENGTH=900000"})));
  const Bytes played = Play(stream, 20);
  EXPECT_EQ(played, Expected(played.size(), 20000, kTrackFrames));
}

TEST_F(MusicStreamTest, LoopShorterThanAPieceIsRepeatedWithinOneFill) {
  MusicStream stream;
  // The loop is 16,000 bytes, so a single 25,000-byte fill has to wrap at least once.
  ASSERT_TRUE(stream.Open(MakeTrack({"LOOPSTART=60000", "LOOPLENGTH=4000"})));
  const Bytes played = Play(stream, 12);
  EXPECT_EQ(played, Expected(played.size(), 60000, 64000));
}

TEST_F(MusicStreamTest, UnreadableFilesOpenNothingAndFillSilence) {
  MusicStream stream;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(stream.Open((folder_.path() / "missing.ogg").string()));
  const auto garbage = folder_.path() / "garbage.ogg";
  test::WriteFile(garbage, Bytes(5000, 0x4F));
  EXPECT_FALSE(stream.Open(garbage.string()));
  const std::string messages = testing::internal::GetCapturedStderr();
  EXPECT_NE(messages.find("Open Error : "), std::string::npos);
  EXPECT_NE(messages.find("Input does not appear to be an Ogg bitstream.\n"), std::string::npos);
  // Filled with a non-zero value first, so the zeros below prove that Fill wrote the whole piece.
  Bytes piece(25000, 0x77);
  stream.Fill(piece.data(), 25000);
  EXPECT_EQ(piece, Bytes(25000, 0));
}

TEST_F(MusicStreamTest, TruncatedTrackPlaysWhatIsThere) {
  const std::string path = MakeTrack({});
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  MusicStream stream;
  testing::internal::CaptureStderr();
  // Either result of Open is accepted.
  if (stream.Open(path)) {
    const Bytes played = Play(stream, 30);  // must neither crash nor hang
    EXPECT_EQ(played.size(), kMusicMaxRequestBytes + 30u * 25000);
  }
  // Ends the capture on both paths; its text is dropped.
  testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace dusk
