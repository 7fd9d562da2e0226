// The fixed rules of the sound: volume levels, the voice rotation and the fade-out steps.
#include <gtest/gtest.h>

#include <vector>

#include "game/sound/music_fade.h"
#include "game/sound/voice_table.h"
#include "game/sound/volume.h"

namespace dusk {
namespace {

// The levels follow -20 * (8 - setting)^2: setting 5 gives -20 * 9 = -180, and setting 0 gives
// -1280, which is still audible.
TEST(VolumeRuleTest, SettingToHundredthsOfADecibel) {
  struct Case {
    int setting;
    int level;
  };
  const Case cases[] = {{8, 0},     {7, -20},   {6, -80},  {5, -180}, {4, -320},
                        {3, -500},  {2, -720},  {1, -980}, {0, -1280},
                        {-3, -1280}, {12, 0}};  // out-of-range settings take the nearest end
  for (const Case& c : cases) EXPECT_EQ(VolumeFromSetting(c.setting), c.level) << c.setting;
}

struct RotationCase {
  int id;
  std::vector<int> slots;  // slots of successive plays
};

class VoiceRotationTest : public ::testing::TestWithParam<RotationCase> {};

// The same rotor is passed to each call and carries the place in the cycle. From 0, id 13 gives
// 40, 41, 42, then its own slot 13, then 40 again.
TEST_P(VoiceRotationTest, SuccessivePlaysCycleThroughTheVoices) {
  const RotationCase c = GetParam();
  int rotor = 0;
  std::vector<int> played;
  for (std::size_t i = 0; i < c.slots.size(); ++i) played.push_back(NextVoiceSlot(c.id, rotor));
  EXPECT_EQ(played, c.slots);
}

// Covers ids with four, three, two and one voices. A single voice repeats its own slot, and ids
// just outside the table, 36 and -1, give -1.
INSTANTIATE_TEST_SUITE_P(
    Voices, VoiceRotationTest,
    ::testing::Values(RotationCase{13, {40, 41, 42, 13, 40}},
                      RotationCase{14, {43, 44, 45, 14}},
                      RotationCase{19, {49, 19, 49}},
                      RotationCase{30, {77, 78, 30, 77}},
                      RotationCase{31, {79, 80, 31}},
                      RotationCase{34, {84, 85, 86, 34}},
                      RotationCase{1, {1, 1, 1}},
                      RotationCase{0, {0, 0}},
                      RotationCase{23, {23, 23}},
                      RotationCase{35, {35, 35}},
                      RotationCase{36, {-1, -1}},
                      RotationCase{-1, {-1}}));

// No two ids may share an extra slot, since loading one effect would then disturb a voice of the
// other. The first loop finds double use, the last one finds gaps.
TEST(VoiceTableTest, ExtraVoicesFillSlots40To86OnceEach) {
  std::vector<int> owner(90, -1);
  for (int id = 0; id < kVoiceTableIds; ++id) {
    const EffectVoices voices = VoicesOf(id);
    ASSERT_GE(voices.count, 1);
    EXPECT_EQ(voices.slots[0], id);
    for (int i = 1; i < voices.count; ++i) {
      const int slot = voices.slots[i];
      // Fatal on purpose: slot indexes owner on the next lines.
      ASSERT_TRUE(slot >= 40 && slot <= 86) << id;
      EXPECT_EQ(owner[slot], -1) << "slot " << slot << " used twice";
      owner[slot] = id;
    }
  }
  for (int slot = 40; slot <= 86; ++slot) EXPECT_NE(owner[slot], -1) << slot;
}

// Steps until the fade reports silence.
int FadeSteps(int volume) {
  int steps = 0;
  // The step that reports silence is counted too. The loop ends only if StepFadeOut reaches
  // silence from the given volume.
  for (FadeStep step{volume, false}; !step.silent; ++steps) step = StepFadeOut(step.volume);
  return steps;
}

// Each step lowers the level by 200. From 0, 24 steps reach -4800 and the 25th is silent; from
// -980, 20 steps reach -4980, which still sounds, and the 21st is silent.
TEST(FadeOutTest, StepsFromEachMusicLevel) {
  EXPECT_EQ(FadeSteps(VolumeFromSetting(8)), 25);  // about 3.5 s of pieces
  EXPECT_EQ(FadeSteps(VolumeFromSetting(1)), 21);
  EXPECT_EQ(FadeSteps(VolumeFromSetting(0)), 19);
  EXPECT_EQ(StepFadeOut(0).volume, -200);
  EXPECT_EQ(StepFadeOut(-4600).volume, -4800);
  const FadeStep last = StepFadeOut(-4800);
  EXPECT_TRUE(last.silent);
  EXPECT_EQ(last.volume, kSilentVolume);
}

}  // namespace
}  // namespace dusk
