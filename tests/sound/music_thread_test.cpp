// The music thread on the headless device: requests become tracks, a finished fade-out stops
// its track, and the quit flag ends the thread while the music keeps sounding.
#include "game/sound/music_thread.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/sound/music_player.h"
#include "platform/audio/headless_audio_device.h"
#include "tests/sound/sound_test_files.h"

namespace dusk {
namespace {

// Lets virtual time pass on the device until the condition holds (or 10 s of real time).
bool PlayUntil(HeadlessAudioDevice& device, const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    device.Advance(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST(MusicThreadTest, RequestsFadeOutAndQuit) {
  test::TempFolder folder;
  const auto bgm = folder.path() / "bgm";
  test::EncodeTestOgg(bgm / "bgm04.ogg", 40000, {});
  const std::string path = (bgm / "bgm04.ogg").string();

  HeadlessAudioDevice device;
  MusicPlayer player;
  player.Attach(&device.GetMixer(), bgm.string());
  std::atomic<bool> quit{false};
  std::atomic<bool> ended{false};
  MusicThread thread;
  thread.Start(player, quit, ended, MusicThreadTiming{std::chrono::milliseconds(20),
                                                      std::chrono::milliseconds(5)});

  player.RequestMusic("bgm04.ogg");
  ASSERT_TRUE(PlayUntil(device, [&] { return player.HasTrack(); }));
  EXPECT_EQ(player.CurrentPath(), path);
  EXPECT_EQ(player.TakeMusicRequest(), "");

  // Silence after the fade: the thread stops the track and forgets its path ...
  player.RequestFadeOut();
  ASSERT_TRUE(PlayUntil(device, [&] {
    return !player.HasTrack() && player.CurrentPath().empty() && !player.StopRequested();
  }));

  // ... so a later request for the same file plays it from its start.
  player.RequestMusic("bgm04.ogg");
  ASSERT_TRUE(PlayUntil(device, [&] { return player.HasTrack(); }));
  EXPECT_EQ(device.GetMixer().GetVolume(player.BufferForTest()), 0);

  // Asking for the track that plays starts it again rather than leaving the music stopped.
  const SoundBufferId before = player.BufferForTest();
  player.RequestMusic("bgm04.ogg");
  ASSERT_TRUE(PlayUntil(device, [&] {
    const SoundBufferId now = player.BufferForTest();
    return now != before && now != kNoSoundBuffer;
  }));

  quit = true;
  ASSERT_TRUE(PlayUntil(device, [&] { return ended.load(); }));
  thread.Join();
  EXPECT_TRUE(player.HasTrack());  // the music goes on until the sound is released
  EXPECT_TRUE(device.GetMixer().IsPlaying(player.BufferForTest()));
}

}  // namespace
}  // namespace dusk
