// The shipped sound content through the game's own readers: every effect start-up loads gets
// its voices, and every track opens with loop points inside it. Skipped until the content
// has been built.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/sound/music_stream.h"
#include "game/sound/sound_effect_id.h"
#include "game/sound/sound_player.h"
#include "game/sound/voice_table.h"
#include "platform/audio/headless_audio_device.h"

namespace dusk {
namespace {

const std::filesystem::path kGameDir = DUSK_CONTENT_GAME_DIR;

TEST(ShippedSoundTest, EveryEffectLoadsIntoAllItsVoices) {
  if (!std::filesystem::exists(kGameDir / "data" / "gamedat.afl")) GTEST_SKIP() << "no content";
  HeadlessAudioDevice device;
  SoundPlayer player;
  ASSERT_TRUE(player.CreateSound(&device, SoundSettings{}, (kGameDir / "data").string(),
                                 (kGameDir / "bgm").string()));
  for (const SoundEffectFile& effect : kSoundEffectFiles) {
    player.LoadSoundEffect(effect.fileName, effect.id);
    const EffectVoices voices = VoicesOf(effect.id);
    for (int i = 0; i < voices.count; ++i) {
      EXPECT_NE(player.SlotBuffer(voices.slots[i]), kNoSoundBuffer) << effect.fileName;
    }
  }
}

TEST(ShippedSoundTest, EveryTrackOpensWithItsLoopInsideTheStream) {
  if (!std::filesystem::exists(kGameDir / "bgm" / "bgm01.ogg")) GTEST_SKIP() << "no content";
  for (int track = 1; track <= 8; ++track) {
    char name[32];
    std::snprintf(name, sizeof name, "bgm%02d.ogg", track);
    MusicStream stream;
    ASSERT_TRUE(stream.Open((kGameDir / "bgm" / name).string())) << name;
    EXPECT_EQ(stream.Channels(), 2) << name;
    EXPECT_EQ(stream.SampleRate(), 44100) << name;
    const LoopPoints& loop = stream.Loop();
    EXPECT_GT(stream.Tags().loopLength, 0) << name;
    EXPECT_LT(loop.loopStartPosition, loop.loopEnd) << name;
    EXPECT_LE(loop.loopEnd, loop.total) << name;
  }
}

}  // namespace
}  // namespace dusk
