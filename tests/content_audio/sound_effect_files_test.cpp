// The built sound effects: every file start-up loads exists as 16-bit 44,100 Hz PCM, is
// audible but below full scale, starts and ends on silence, and is a sound of its own.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <unistd.h>

#include "game/sound/sound_effect_id.h"
#include "tools/content/audio/review/audio_files.h"

namespace dusk {
namespace {

constexpr int kRate = 44100;

std::string EffectPath(std::string_view name) {
  return std::string(DUSK_AUDIO_EFFECTS_DIR) + "/" + std::string(name);
}

double Rms(const std::vector<int16_t>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

}  // namespace

void PrintTo(const SoundEffectFile& f, std::ostream* os) { *os << f.fileName; }

namespace {

class SoundEffectFileTest : public ::testing::TestWithParam<SoundEffectFile> {};

TEST_P(SoundEffectFileTest, IsShortCleanPcm) {
  WavContents wav;
  std::string error;
  ASSERT_TRUE(ReadWavFile(EffectPath(GetParam().fileName), wav, error)) << error;
  EXPECT_EQ(wav.formatTag, 1);
  EXPECT_EQ(wav.sampleRate, kRate);
  EXPECT_EQ(wav.bitsPerSample, 16);
  ASSERT_TRUE(wav.channels == 1 || wav.channels == 2);
  EXPECT_EQ(wav.blockAlign, 2 * wav.channels);

  const size_t frames = wav.samples.size() / static_cast<size_t>(wav.channels);
  EXPECT_GE(frames, kRate / 50u) << "shorter than 20 ms";
  EXPECT_LE(frames, kRate * 4u) << "longer than 4 s";

  const int peak = PeakOf(wav.samples);
  EXPECT_LT(peak, 32767) << "reaches full scale";
  EXPECT_GT(LevelDb(peak), -12.0) << "too quiet to hear over the music";

  // No click: the first and last samples are silence and the sound has died away at its end.
  EXPECT_LE(std::abs(wav.samples.front()), 64);
  EXPECT_LE(std::abs(wav.samples.back()), 64);
  const size_t lastTenMs = wav.samples.size() - std::min(wav.samples.size(), size_t{441} * wav.channels);
  EXPECT_LT(LevelDb(Rms(wav.samples, lastTenMs, wav.samples.size())), -30.0);
}

INSTANTIATE_TEST_SUITE_P(AllEffects, SoundEffectFileTest, ::testing::ValuesIn(kSoundEffectFiles),
                         [](const auto& info) { return "Id" + std::to_string(info.param.id); });

TEST(SoundEffectFiles, EveryFileIsADifferentSound) {
  std::map<std::vector<int16_t>, std::string> seen;
  std::set<std::string_view> names;
  for (const SoundEffectFile& f : kSoundEffectFiles) {
    if (!names.insert(f.fileName).second) continue;  // ids 22 and 29 share one file
    WavContents wav;
    std::string error;
    ASSERT_TRUE(ReadWavFile(EffectPath(f.fileName), wav, error)) << error;
    auto [it, fresh] = seen.emplace(wav.samples, std::string(f.fileName));
    EXPECT_TRUE(fresh) << f.fileName << " is the same sound as " << it->second;
  }
  EXPECT_EQ(seen.size(), 29u);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// From a copy of the definitions in another folder, as another checkout would build them: the
// sounds must not depend on where the source tree lies.
TEST(SoundEffectFiles, RebuildingElsewhereGivesIdenticalBytes) {
  namespace fs = std::filesystem;
  const fs::path out = fs::temp_directory_path() / ("dusk_sounds_" + std::to_string(::getpid()));
  const fs::path sources = out / "another checkout" / "sounds";
  fs::create_directories(sources);
  fs::copy(std::string(DUSK_SOURCE_DIR) + "/tools/content/audio/sounds", sources);
  std::string command = std::string(DUSK_MAKE_SOUNDS) + " " + out.string();
  for (const auto& entry : fs::directory_iterator(sources))
    command += " '" + entry.path().string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const SoundEffectFile& f : kSoundEffectFiles) {
    EXPECT_EQ(ReadBytes((out / std::string(f.fileName)).string()), ReadBytes(EffectPath(f.fileName)))
        << f.fileName;
  }
  fs::remove_all(out);
}

}  // namespace
}  // namespace dusk
