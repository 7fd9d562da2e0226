/*
 * Checks the WAV reader on files built in memory: whole ones, ones with extra or odd-sized chunks,
 * and damaged ones. Chunk bytes go through RiffWave and Load, and the result is read back with
 * GetFormat, GetDataSize and ReadData. The damaged files share one parameterized test that asks
 * whether a format and how much data are still found. ToPcmFormat is tested apart, as the step
 * that separates a format that parses from one that can be played.
 */
#include "game/sound/wave_file.h"

#include <gtest/gtest.h>

#include "tests/sound/sound_test_files.h"

namespace dusk {
namespace {

using test::AppendChunk;
using test::Bytes;
using test::FormatRecord;
using test::RiffWave;

// Reports no success or failure itself, so callers judge the load by the getters; good and broken
// files can share it.
WaveFile Load(Bytes bytes) {
  WaveFile wave;
  wave.LoadFromBytes(std::move(bytes));
  return wave;
}

TEST(WaveFileTest, ReadsAPcmFile) {
  const WaveFile wave = Load(test::PcmWave(2, 44100, 16, 400));
  WaveFormat format;
  ASSERT_TRUE(wave.GetFormat(&format));
  EXPECT_EQ(format.formatTag, kWaveFormatPcm);
  EXPECT_EQ(format.channels, 2);
  EXPECT_EQ(format.samplesPerSec, 44100u);
  // Two 16-bit channels make a 4-byte block, and 44,100 blocks a second make 176,400 bytes.
  EXPECT_EQ(format.avgBytesPerSec, 176400u);
  EXPECT_EQ(format.blockAlign, 4);
  EXPECT_EQ(format.bitsPerSample, 16);
  EXPECT_EQ(wave.GetDataSize(), 400u);
  Bytes data(1000, 0xEE);
  EXPECT_EQ(wave.ReadData(data), 400u);
  EXPECT_EQ(data[1], 7);
  EXPECT_EQ(data[400], 0xEE);  // nothing written past the data
  // The earlier read already took all 400 bytes; this one still gets 10, because reading does not
  // use the data up.
  Bytes small(10);
  EXPECT_EQ(wave.ReadData(small), 10u);  // at most the capacity
  PcmFormat pcm;
  ASSERT_TRUE(ToPcmFormat(format, &pcm));
  EXPECT_EQ(pcm.BlockAlign(), 4);
}

// A reader that forgot a pad byte would look for the next chunk id one byte early and miss the
// chunks behind it.
TEST(WaveFileTest, SkipsOddChunksWithTheirPadByte) {
  Bytes chunks;
  AppendChunk(chunks, "LIST", Bytes{1, 2, 3});  // odd: followed by a pad byte
  AppendChunk(chunks, "fmt ", FormatRecord(1, 1, 22050, 8, false));  // the 16-byte form
  AppendChunk(chunks, "fact", Bytes{9});
  AppendChunk(chunks, "data", Bytes{10, 20, 30});
  const WaveFile wave = Load(RiffWave(chunks));
  WaveFormat format;
  ASSERT_TRUE(wave.GetFormat(&format));
  EXPECT_EQ(format.samplesPerSec, 22050u);
  EXPECT_EQ(format.extraSize, 0);
  Bytes data(3);
  EXPECT_EQ(wave.ReadData(data), 3u);
  EXPECT_EQ(data, (Bytes{10, 20, 30}));
}

TEST(WaveFileTest, DataClaimingMoreThanTheFileHoldsIsCut) {
  Bytes chunks;
  AppendChunk(chunks, "fmt ", FormatRecord(1, 2, 44100, 16));
  // Written by hand because AppendChunk would store the true length: the header claims 1,000,000
  // bytes and 12 follow.
  chunks.insert(chunks.end(), {'d', 'a', 't', 'a'});
  test::AppendLe32(chunks, 1000000);
  chunks.insert(chunks.end(), 12, 5);
  const WaveFile wave = Load(RiffWave(chunks));
  EXPECT_EQ(wave.GetDataSize(), 12u);
  Bytes data(100);
  EXPECT_EQ(wave.ReadData(data), 12u);
}

// Each broken file: what the reader still finds.
struct BrokenCase {
  const char* name;
  Bytes bytes;
  bool hasFormat;
  std::uint32_t dataSize;
};

// The count must not exceed the size, or the erase range would begin before the vector.
Bytes WithoutLast(Bytes bytes, std::size_t count) {
  bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end());
  return bytes;
}

Bytes HugeChunkBeforeData() {
  Bytes chunks;
  AppendChunk(chunks, "fmt ", FormatRecord(1, 2, 44100, 16));
  // The claimed size hides the data chunk, so 0 bytes are expected. Being odd, 0xFFFFFFFF plus its
  // pad byte would wrap to 0 in 32-bit arithmetic and land the reader on the data header, giving
  // 8.
  chunks.insert(chunks.end(), {'J', 'U', 'N', 'K', 0xFF, 0xFF, 0xFF, 0xFF});
  AppendChunk(chunks, "data", Bytes(8));
  return RiffWave(chunks);
}

Bytes ShortFormatChunk() {
  Bytes chunks;
  // Two bytes short of the smallest fmt record, so there is no format, yet the data chunk after it
  // still counts.
  AppendChunk(chunks, "fmt ", Bytes(14));
  AppendChunk(chunks, "data", Bytes(8));
  return RiffWave(chunks);
}

Bytes DataOutsideTheRiffChunk() {
  Bytes chunks;
  AppendChunk(chunks, "fmt ", FormatRecord(1, 2, 44100, 16));
  Bytes file = RiffWave(chunks);
  AppendChunk(file, "data", Bytes(8));  // after the end the RIFF size declares
  return file;
}

Bytes NoWaveForm() {
  Bytes file = test::PcmWave(2, 44100, 16, 8);
  file[8] = 'A';
  return file;
}

Bytes RiffSizeBelowFour() {
  Bytes file = test::PcmWave(2, 44100, 16, 8);
  // The little-endian RIFF size becomes 2, too small to hold even the four letters of "WAVE".
  file[4] = 2;
  file[5] = file[6] = file[7] = 0;
  return file;
}

class WaveFileBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(WaveFileBrokenTest, IsReadWithinItsBytes) {
  const BrokenCase& c = GetParam();
  const WaveFile wave = Load(c.bytes);
  WaveFormat format;
  EXPECT_EQ(wave.GetFormat(&format), c.hasFormat);
  EXPECT_EQ(wave.GetDataSize(), c.dataSize);
  Bytes data(64);
  EXPECT_EQ(wave.ReadData(data), c.dataSize);
}

// The cuts count from the end of a file with 8 data bytes. Removing 12 takes the data and its size
// field, leaving a bare "data" id; removing 3 leaves 5 readable bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, WaveFileBrokenTest,
    ::testing::Values(
        BrokenCase{"empty", {}, false, 0},
        BrokenCase{"header_cut", WithoutLast(test::PcmWave(2, 44100, 16, 8), 50), false, 0},
        BrokenCase{"data_header_cut", WithoutLast(test::PcmWave(2, 44100, 16, 8), 12), true, 0},
        BrokenCase{"data_cut", WithoutLast(test::PcmWave(2, 44100, 16, 8), 3), true, 5},
        BrokenCase{"not_wave", NoWaveForm(), false, 0},
        BrokenCase{"riff_size_below_four", RiffSizeBelowFour(), false, 0},
        BrokenCase{"huge_chunk_before_data", HugeChunkBeforeData(), true, 0},
        BrokenCase{"short_format_chunk", ShortFormatChunk(), false, 8},
        BrokenCase{"data_outside_riff", DataOutsideTheRiffChunk(), true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaveFileTest, OnlyPlayablePcmFormatsAreTaken) {
  struct Case {
    WaveFormat format;
    bool playable;
  };
  // Apart from the marked fault each PCM row is consistent, so one rule decides it: the 24-bit row
  // has the right block of 2 * 3 = 6 bytes and is still refused.
  const Case cases[] = {
      {{1, 2, 44100, 176400, 4, 16, 0}, true},
      {{1, 1, 22050, 22050, 1, 8, 0}, true},
      {{3, 2, 44100, 352800, 8, 32, 0}, false},   // floating point
      {{2, 2, 44100, 44100, 2048, 4, 32}, false},  // compressed
      {{1, 6, 44100, 529200, 12, 16, 0}, false},  // six channels
      {{1, 2, 44100, 176400, 2, 16, 0}, false},   // block alignment that does not match
      {{1, 2, 0, 0, 4, 16, 0}, false},             // no rate
      {{1, 2, 44100, 264600, 6, 24, 0}, false},   // 24-bit
  };
  for (const Case& c : cases) {
    PcmFormat pcm;
    EXPECT_EQ(ToPcmFormat(c.format, &pcm), c.playable) << c.format.formatTag << " "
                                                        << c.format.channels;
  }
}

TEST(WaveFileTest, MissingFileIsNotLoaded) {
  WaveFile wave;
  EXPECT_FALSE(wave.LoadFromFile("/nonexistent/folder/okok.wav"));
  EXPECT_EQ(wave.GetDataSize(), 0u);
}

}  // namespace
}  // namespace dusk
