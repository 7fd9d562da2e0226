// The music player on a mixer that the test drives: what plays, the stream worker keeping
// ahead of the play position, fade-out, pause and the request rules.
#include "game/sound/music_player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/sound/music_fade.h"
#include "game/sound/volume.h"
#include "tests/sound/sound_test_files.h"

namespace dusk {
namespace {

using test::Bytes;

constexpr int kTrackFrames = 60000;
constexpr int kLoopStart = 11025;
constexpr int kLoopLength = 30000;

class MusicPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto bgm = folder_.path() / "bgm";
    test::EncodeTestOgg(bgm / "a.ogg", kTrackFrames, {"LOOPSTART=11025", "LOOPLENGTH=30000"});
    test::EncodeTestOgg(bgm / "b.ogg", 30000, {});
    reference_ = test::DecodeWholeOgg(bgm / "a.ogg");
    player_.Attach(&mixer_, bgm.string());
    player_.SetMusicSettings(true, 8);
  }

  // Plays `frames` device frames, waiting after each slice until the worker has handled
  // every piece notification so far, as a worker on a real device keeps ahead of the sound.
  Bytes Play(int frames) {
    Bytes played;
    std::vector<std::int16_t> slice(2 * 1024);
    for (int done = 0; done < frames; done += 1024) {
      mixer_.Mix(slice.data(), 1024);
      for (std::int16_t s : slice) {
        played.push_back(static_cast<std::uint8_t>(s & 0xFF));
        played.push_back(static_cast<std::uint8_t>((s >> 8) & 0xFF));
      }
      bytesPlayed_ += 4096;
      const std::int64_t notified =
          bytesPlayed_ >= kMusicNotifyOffset ? (bytesPlayed_ - kMusicNotifyOffset) / kMusicPieceBytes + 1 : 0;
      WaitForPieces(static_cast<int>(notified));
    }
    return played;
  }

  void WaitForPieces(int pieces) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (player_.PiecesHandled() < pieces && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_EQ(player_.PiecesHandled(), pieces);
  }

  void StartTrack(std::string_view name) {
    player_.PlayMusic(name);
    bytesPlayed_ = 0;
  }

  test::TempFolder folder_;
  Bytes reference_;
  Mixer mixer_;
  MusicPlayer player_;
  std::int64_t bytesPlayed_ = 0;
};

TEST_F(MusicPlayerTest, StreamsTheTrackThroughTheLoopingBuffer) {
  StartTrack("a.ogg");
  ASSERT_TRUE(player_.HasTrack());
  EXPECT_EQ(player_.CurrentPath(), (folder_.path() / "bgm" / "a.ogg").string());
  // Five seconds: more than the 800,000-byte buffer and several passes of the loop.
  const Bytes played = Play(5 * 44100);
  Bytes expected(reference_.begin(), reference_.begin() + (kLoopStart + kLoopLength) * 4);
  while (expected.size() < played.size()) {
    expected.insert(expected.end(), reference_.begin() + kLoopStart * 4,
                    reference_.begin() + (kLoopStart + kLoopLength) * 4);
  }
  expected.resize(played.size());
  EXPECT_TRUE(played == expected);
}

struct FadeCase {
  int musicLevel;
  int steps;
};

class MusicFadeTest : public MusicPlayerTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(MusicFadeTest, FadeStepsOncePerPieceThenSilencesAndRequestsTheStop) {
  StartTrack("a.ogg");
  Play(44100);
  // The options page changes the level while the music plays: it applies at once.
  player_.SetMusicSettings(true, GetParam().musicLevel);
  player_.ApplyMusicVolume();
  const SoundBufferId buffer = player_.BufferForTest();
  EXPECT_EQ(mixer_.GetVolume(buffer), VolumeFromSetting(GetParam().musicLevel));

  player_.RequestFadeOut();
  const int before = player_.PiecesHandled();
  int previous = mixer_.GetVolume(buffer);
  while (!player_.StopRequested()) {
    Play(1024);
    ASSERT_LT(player_.PiecesHandled() - before, 40) << "the fade never ended";
    EXPECT_LE(mixer_.GetVolume(buffer), previous);
    previous = mixer_.GetVolume(buffer);
  }
  EXPECT_EQ(player_.PiecesHandled() - before, GetParam().steps);
  EXPECT_EQ(mixer_.GetVolume(buffer), kSilentVolume);
  EXPECT_EQ(player_.CurrentVolume(), kSilentVolume);
  EXPECT_TRUE(player_.HasTrack());  // the music thread stops it

  player_.StopMusic();
  EXPECT_FALSE(player_.HasTrack());
}

INSTANTIATE_TEST_SUITE_P(Levels, MusicFadeTest,
                         ::testing::Values(FadeCase{8, 25}, FadeCase{1, 21}));

TEST_F(MusicPlayerTest, NewTrackDuringAFadeStartsAtTheSettingsLevel) {
  player_.SetMusicSettings(true, 6);
  StartTrack("a.ogg");
  player_.RequestFadeOut();
  Play(44100);
  EXPECT_LT(player_.CurrentVolume(), VolumeFromSetting(6));
  StartTrack("b.ogg");
  EXPECT_EQ(mixer_.GetVolume(player_.BufferForTest()), VolumeFromSetting(6));
  EXPECT_EQ(player_.CurrentVolume(), VolumeFromSetting(6));
  Play(44100);
  EXPECT_EQ(player_.CurrentVolume(), VolumeFromSetting(6));  // no fade carried over
}

TEST_F(MusicPlayerTest, PauseMutesWithoutTouchingTheCurrentVolume) {
  player_.SetMusicSettings(true, 5);
  StartTrack("a.ogg");
  const SoundBufferId buffer = player_.BufferForTest();
  player_.PauseMusic(false);
  EXPECT_EQ(mixer_.GetVolume(buffer), kSilentVolume);
  EXPECT_EQ(player_.CurrentVolume(), VolumeFromSetting(5));
  Play(44100);  // muted music keeps advancing
  EXPECT_EQ(mixer_.GetCurrentPosition(buffer), bytesPlayed_);
  player_.PauseMusic(true);
  EXPECT_EQ(mixer_.GetVolume(buffer), VolumeFromSetting(5));
}

// While the window is inactive the mute holds: the fade steps and a newly started track
// change the level underneath it but are not heard; coming back mid-fade resumes the fade's
// level rather than jumping to full.
TEST_F(MusicPlayerTest, MuteHoldsThroughTheFadeAndANewTrack) {
  StartTrack("a.ogg");
  Play(44100);
  SoundBufferId buffer = player_.BufferForTest();
  player_.PauseMusic(false);
  player_.RequestFadeOut();
  Play(6 * kMusicPieceBytes / 4);
  const int fadeLevel = player_.CurrentVolume();
  EXPECT_LT(fadeLevel, VolumeFromSetting(8));
  EXPECT_GT(fadeLevel, kFadeSilentThreshold);
  EXPECT_EQ(mixer_.GetVolume(buffer), kSilentVolume);
  player_.PauseMusic(true);
  EXPECT_EQ(mixer_.GetVolume(buffer), fadeLevel);

  player_.PauseMusic(false);
  StartTrack("b.ogg");
  buffer = player_.BufferForTest();
  EXPECT_TRUE(player_.Muted());
  EXPECT_EQ(mixer_.GetVolume(buffer), kSilentVolume);
  player_.SetMusicSettings(true, 4);
  player_.ApplyMusicVolume();  // the options page's level, too, waits for the mute to lift
  EXPECT_EQ(mixer_.GetVolume(buffer), kSilentVolume);
  player_.PauseMusic(true);
  EXPECT_EQ(mixer_.GetVolume(buffer), VolumeFromSetting(4));
}

// The stop a finished fade asks for belongs to the faded track: a track started before the
// music thread acted on it must not be stopped by it.
TEST_F(MusicPlayerTest, StartingATrackClearsAPendingStopRequest) {
  StartTrack("a.ogg");
  player_.RequestFadeOut();
  for (int i = 0; i < 400 && !player_.StopRequested(); ++i) Play(1024);  // about 25 pieces
  ASSERT_TRUE(player_.StopRequested());
  player_.PlayRequestedMusic("b.ogg");
  EXPECT_FALSE(player_.StopRequested());
  EXPECT_TRUE(player_.HasTrack());
  // The music thread comes round to the finished fade only now.
  const SoundBufferId buffer = player_.BufferForTest();
  player_.StopFadedOutTrack();
  EXPECT_EQ(player_.BufferForTest(), buffer);
  EXPECT_TRUE(mixer_.IsPlaying(buffer));
  EXPECT_EQ(player_.CurrentPath(), (folder_.path() / "bgm" / "b.ogg").string());
}

TEST_F(MusicPlayerTest, SameTrackIsNotRestartedAndEmptyNameRestartsTheCurrentOne) {
  StartTrack("a.ogg");
  const SoundBufferId first = player_.BufferForTest();
  Play(20000);
  player_.PlayMusic("a.ogg");
  EXPECT_EQ(player_.BufferForTest(), first);
  // Music switched off in the options, then on again: the last track from its start.
  player_.StopMusic();
  player_.SetMusicSettings(false, 8);
  player_.PlayMusic("b.ogg");  // requests with music off play nothing and keep the path
  EXPECT_FALSE(player_.HasTrack());
  EXPECT_EQ(player_.CurrentPath(), (folder_.path() / "bgm" / "a.ogg").string());
  player_.SetMusicSettings(true, 8);
  StartTrack("");
  ASSERT_TRUE(player_.HasTrack());
  EXPECT_NE(player_.BufferForTest(), first);
  EXPECT_EQ(mixer_.GetCurrentPosition(player_.BufferForTest()), 0);
}

TEST_F(MusicPlayerTest, EmptyNameWithNoTrackEverStartedPlaysNothing) {
  player_.PlayMusic("");
  EXPECT_FALSE(player_.HasTrack());
  EXPECT_EQ(player_.CurrentPath(), "");
}

TEST_F(MusicPlayerTest, MissingOrCorruptFilesLeaveSilence) {
  player_.PlayMusic("nothing.ogg");
  EXPECT_FALSE(player_.HasTrack());
  EXPECT_EQ(player_.CurrentPath(), (folder_.path() / "bgm" / "nothing.ogg").string());

  test::WriteFile(folder_.path() / "bgm" / "bad.ogg", Bytes(3000, 0x5A));
  testing::internal::CaptureStderr();
  player_.PlayMusic("bad.ogg");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Input does not appear to be an Ogg bitstream.\n");
  EXPECT_FALSE(player_.HasTrack());
}

TEST_F(MusicPlayerTest, RequestIsTakenOnce) {
  player_.RequestMusic("bgm04.ogg");
  EXPECT_EQ(player_.TakeMusicRequest(), "bgm04.ogg");
  EXPECT_EQ(player_.TakeMusicRequest(), "");
}

}  // namespace
}  // namespace dusk
