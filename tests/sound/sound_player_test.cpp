// The effect player on the headless device, with effect files lying loose in a data folder.
#include "game/sound/sound_player.h"

#include <gtest/gtest.h>

#include "game/sound/volume.h"
#include "platform/audio/headless_audio_device.h"
#include "tests/sound/sound_test_files.h"

namespace dusk {
namespace {

// Effects run on a device whose time moves only through Advance, so positions and endings can be
// checked exactly. Each test loads a file under an effect id, plays it, and looks at the mixer
// buffers behind the voice slots.
class SoundPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = folder_.path() / "data";
    // A tenth of a second, so a voice is still playing a few milliseconds later.
    test::WriteFile(data_ / "爆発1.wav", test::PcmWave(2, 44100, 16, 17640));
    // Also a tenth of a second: 2205 one-byte frames at 22050 Hz.
    test::WriteFile(data_ / "okok.wav", test::PcmWave(1, 22050, 8, 2205));
    // Cut off in the middle of the four-byte RIFF size.
    test::WriteFile(data_ / "broken.wav", test::Bytes{'R', 'I', 'F', 'F', 0xFF, 0xFF});
    // A well-formed file whose format tag 3 means IEEE float samples, so it is the format that has
    // to be refused and not the structure.
    test::WriteFile(data_ / "float.wav", [] {
      test::Bytes chunks;
      test::AppendChunk(chunks, "fmt ", test::FormatRecord(3, 2, 44100, 32));
      test::AppendChunk(chunks, "data", test::Bytes(64));
      return test::RiffWave(chunks);
    }());
    // A fatal failure here makes the test framework skip the test body, so the tests can rely on a
    // created player.
    ASSERT_TRUE(player_.CreateSound(&device_, settings_, data_.string(),
                                    (folder_.path() / "bgm").string()));
  }

  Mixer& mixer() { return device_.GetMixer(); }
  bool SlotPlaying(int slot) { return mixer().IsPlaying(player_.SlotBuffer(slot)); }

  test::TempFolder folder_;
  std::filesystem::path data_;
  // Declared before player_, and so destroyed after it: the player holds a pointer to this device.
  HeadlessAudioDevice device_;
  SoundSettings settings_;
  SoundPlayer player_;
};

TEST_F(SoundPlayerTest, FourVoiceEffectRotatesAndRestartsAVoiceStillPlaying) {
  player_.LoadSoundEffect("爆発1.wav", kSoundExplosion);
  for (int slot : {13, 40, 41, 42}) ASSERT_NE(player_.SlotBuffer(slot), kNoSoundBuffer) << slot;
  // The rotation moves on before it picks, so the first play uses the second voice and the
  // effect's own slot 13 comes last.
  const int order[] = {40, 41, 42, 13};
  for (int i = 0; i < 4; ++i) {
    player_.PlaySoundEffect(kSoundExplosion, 0, false);
    EXPECT_TRUE(SlotPlaying(order[i])) << i;
    // Left out after the fourth play, because the next voice is then slot 40, which is still
    // sounding.
    if (i < 3) {
      EXPECT_FALSE(SlotPlaying(order[i + 1])) << i;
    }
    device_.Advance(std::chrono::milliseconds(10));
  }
  // Positions are in bytes: 10 ms is 441 frames or 1764 bytes, and slot 40 has played through all
  // four advances, 7056 of its 17640 bytes.
  EXPECT_EQ(mixer().GetCurrentPosition(player_.SlotBuffer(40)), 4 * 1764);
  player_.PlaySoundEffect(kSoundExplosion, 0, false);  // fifth: voice 2 again, from its start
  EXPECT_TRUE(SlotPlaying(40));
  EXPECT_EQ(mixer().GetCurrentPosition(player_.SlotBuffer(40)), 0);
  // Twice the length of the sound, so the voices must have stopped by themselves.
  device_.Advance(std::chrono::milliseconds(200));
  for (int slot : {13, 40, 41, 42}) EXPECT_FALSE(SlotPlaying(slot)) << slot;
}

TEST_F(SoundPlayerTest, PanVolumeAndLoopAreApplied) {
  player_.LoadSoundEffect("okok.wav", kSoundMenuConfirm);
  settings_.effectVolume = 0;
  // Changing settings_ is followed by this call to hand the new level to the player.
  player_.ApplyVolumes(settings_);
  player_.PlaySoundEffect(kSoundMenuConfirm, -2500, true);
  const SoundBufferId buffer = player_.SlotBuffer(1);
  EXPECT_EQ(mixer().GetPan(buffer), -2500);
  EXPECT_EQ(mixer().GetVolume(buffer), -1280);  // quiet, not silent
  device_.Advance(std::chrono::milliseconds(500));
  EXPECT_TRUE(mixer().IsPlaying(buffer));  // looping outlasts the 0.1 s sound
}

TEST_F(SoundPlayerTest, EffectsOffSetsPanAndVolumeButPlaysNothing) {
  player_.LoadSoundEffect("okok.wav", kSoundMenuConfirm);
  settings_.effectsOn = false;
  settings_.effectVolume = 4;
  player_.ApplyVolumes(settings_);
  // Switching effects off holds back only the start; the buffer still takes the pan and the level,
  // here -320 for setting 4.
  player_.PlaySoundEffect(kSoundMenuConfirm, 700, false);
  EXPECT_FALSE(SlotPlaying(1));
  EXPECT_EQ(mixer().GetPan(player_.SlotBuffer(1)), 700);
  EXPECT_EQ(mixer().GetVolume(player_.SlotBuffer(1)), VolumeFromSetting(4));
}

TEST_F(SoundPlayerTest, SameNameInAnyLetterCaseIsLoadedOnce) {
  player_.LoadSoundEffect("okok.wav", kSoundMenuConfirm);
  const SoundBufferId first = player_.SlotBuffer(1);
  player_.LoadSoundEffect("OKOK.WAV", kSoundMenuConfirm);
  EXPECT_EQ(player_.SlotBuffer(1), first);
  // A different name under the same id replaces the sound, so the id held in first no longer names
  // a buffer.
  player_.LoadSoundEffect("爆発1.wav", kSoundMenuConfirm);
  EXPECT_NE(player_.SlotBuffer(1), first);
  EXPECT_FALSE(mixer().Exists(first));  // the old sound was released
}

TEST_F(SoundPlayerTest, MissingBrokenOrUnplayableFilesLeaveTheIdSilent) {
  player_.LoadSoundEffect("nothing.wav", kSoundMenuCancel);
  player_.LoadSoundEffect("broken.wav", kSoundMenuSelect);
  player_.LoadSoundEffect("float.wav", kSoundEnemyDestroyed);
  // The slots of all three ids, extra voices included.
  for (int slot : {2, 3, 17, 46, 47, 48}) EXPECT_EQ(player_.SlotBuffer(slot), kNoSoundBuffer);
  // These plays have nothing to check but that they return: two ids without buffers, then two ids
  // outside the voice table.
  player_.PlaySoundEffect(kSoundMenuCancel, 0, false);
  player_.PlaySoundEffect(kSoundEnemyDestroyed, 0, false);
  player_.PlaySoundEffect(static_cast<SoundEffectId>(60), 0, false);  // outside the table
  player_.PlaySoundEffect(static_cast<SoundEffectId>(-4), 0, false);
  device_.Advance(std::chrono::milliseconds(50));
}

TEST_F(SoundPlayerTest, ApplyVolumesReachesEveryLoadedVoice) {
  player_.LoadSoundEffect("爆発1.wav", kSoundExplosion);
  settings_.effectVolume = 2;
  player_.ApplyVolumes(settings_);
  // Each voice is a buffer with its own level; one left out would sound at the old level when the
  // rotation reached it.
  for (int slot : {13, 40, 41, 42}) {
    EXPECT_EQ(mixer().GetVolume(player_.SlotBuffer(slot)), VolumeFromSetting(2));
  }
}

TEST_F(SoundPlayerTest, ReleaseFreesEveryBufferAndLaterCallsDoNothing) {
  player_.LoadSoundEffect("爆発1.wav", kSoundExplosion);
  const SoundBufferId buffer = player_.SlotBuffer(13);
  player_.ReleaseSound();
  EXPECT_FALSE(mixer().Exists(buffer));
  player_.PlaySoundEffect(kSoundExplosion, 0, false);
  player_.Music().PlayMusic("bgm01.ogg");
  EXPECT_FALSE(player_.Music().HasTrack());
}

// Stands outside the fixture, whose SetUp needs a working device. After the failed creation a play
// request must still be harmless.
TEST(SoundPlayerCreateTest, NoDeviceFailsWithItsMessage) {
  SoundPlayer player;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(player.CreateSound(nullptr, SoundSettings{}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "DirectSoundCreate8() Error\n");
  player.PlaySoundEffect(kSoundLogo, 0, false);
}

}  // namespace
}  // namespace dusk
