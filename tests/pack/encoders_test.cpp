/*
 * Checks packing by round trip: sample data goes through each encoder and then through the decoder
 * from the archive helpers, and must come back byte for byte. The parameterised suite runs every
 * sample both through all the packed formats and through a walk over the Huffman chunk layout.
 * Separate tests cover run lengths, the packed size of long runs, and the choice of the smallest
 * form.
 */
#include "tools/pack/encoders.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/archive/decode_helpers.h"
#include "tests/pack/sample_data.h"

namespace dusk {
namespace {

// Whole sentences are appended until there is enough, then the surplus is cut, so the result has
// exactly `size` bytes.
Bytes Text(size_t size) {
  std::string line = "The ship stays at the centre while the cave world scrolls around it. ";
  Bytes bytes;
  while (bytes.size() < size) bytes.insert(bytes.end(), line.begin(), line.end());
  bytes.resize(size);
  return bytes;
}

struct RoundTripCase {
  const char* name;
  Bytes data;
};

std::vector<RoundTripCase> RoundTripCases() {
  // The 60000 and 60001 pairs straddle the chunk limit checked below: the extra byte no longer
  // fits in one Huffman chunk.
  return {
      {"Empty", {}},
      {"OneByte", {42}},
      {"Noise10000", sample::Noise(10000)},
      {"Noise60000", sample::Noise(60000)},
      {"Noise60001", sample::Noise(60001)},
      {"Text60000", Text(60000)},
      {"Text60001", Text(60001)},
      {"LongRun", Bytes(1'000'000, 'x')},
      {"IncompressibleLarge", sample::Noise(300'000, 9)},
      {"Picture", sample::Picture(256, 128)},
      {"Sound", sample::Sound(100'000)},
      {"SkewedCounts", sample::Skewed()},
  };
}

class EncoderRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(EncoderRoundTrip, EveryFormatUnpacksToTheOriginal) {
  const Bytes& data = GetParam().data;
  for (PackedFormat format : kPackedFormatsInLookupOrder) {
    std::optional<Bytes> packed = EncodePacked(format, data);
    if (format == PackedFormat::kRle && data.empty()) {
      EXPECT_FALSE(packed.has_value());  // the run-length form of nothing cannot be read back
      continue;
    }
    ASSERT_TRUE(packed.has_value());
    EXPECT_EQ(DecodeBytes(format, *packed), data) << PackedSuffix(format);
  }
}

// Every Huffman chunk keeps the limits the decoder relies on.
TEST_P(EncoderRoundTrip, HuffmanChunksKeepTheirLimits) {
  // Empty input packs to no chunks, so the loop is then skipped.
  Bytes packed = EncodeHuffman(GetParam().data);
  size_t at = 0;
  while (at < packed.size()) {
    ASSERT_LE(at + 2, packed.size());
    size_t size = (size_t{packed[at]} << 8) | packed[at + 1];
    // The body starts with 256 two-byte weights, 512 bytes, so at least one byte must follow; this
    // also keeps the weight reads below in bounds.
    ASSERT_GT(size, 512u);
    ASSERT_LE(size, 60000u);
    ASSERT_LE(at + 2 + size, packed.size());
    // Starting from 1, the weights themselves may add up to 65534 at most.
    uint32_t weightSum = 1;
    for (int value = 0; value < 256; ++value) {
      weightSum += (uint32_t{packed[at + 2 + 2 * value]} << 8) | packed[at + 3 + 2 * value];
    }
    EXPECT_LT(weightSum, 65536u);
    // Each chunk is decoded alone, header included, so it must not depend on its neighbours.
    Bytes chunk(packed.begin() + static_cast<long>(at),
                packed.begin() + static_cast<long>(at + 2 + size));
    std::optional<Bytes> unpacked = DecodeBytes(PackedFormat::kHuffman, chunk);
    ASSERT_TRUE(unpacked.has_value());
    EXPECT_LE(unpacked->size(), 60000u);
    at += 2 + size;
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, EncoderRoundTrip, testing::ValuesIn(RoundTripCases()),
                         [](const testing::TestParamInfo<RoundTripCase>& info) {
                           // GoogleTest builds test names from these, so they must be unique and
                           // free of spaces or dashes.
                           return info.param.name;
                         });

// Runs of every awkward length around the 256-copy limit of a count byte, at the start, in the
// middle and at the very end of a file.
TEST(RleEncoder, RunsOfEveryLengthRoundTrip) {
  // 520 goes past two full counts (512).
  for (size_t run = 1; run <= 520; ++run) {
    const Bytes r(run, 'r');
    for (const Bytes& data :
         {r, Concat({r, {'s'}}), Concat({{'s'}, r}), Concat({{'s'}, r, {'s', 's'}})}) {
      std::optional<Bytes> packed = EncodeRle(data);
      ASSERT_TRUE(packed.has_value());
      ASSERT_EQ(DecodeBytes(PackedFormat::kRle, *packed), data) << "run " << run;
    }
  }
}

TEST(RleEncoder, LongRunsShrink) {
  EXPECT_EQ(EncodeRle(Bytes(10, 'x'))->size(), 3u);             // x x 8 at the end: 10 copies
  // 1,000,000 / 256 rounds up to 3907 groups, about 11,721 bytes.
  EXPECT_LT(EncodeRle(Bytes(1'000'000, 'x'))->size(), 12000u);  // three bytes per 256 copies
}

TEST(EncodeSmallest, PicksTheSmallestForm) {
  EXPECT_EQ(EncodeSmallest({}).format, PackedFormat::kHuffman);  // zero bytes
  EXPECT_EQ(EncodeSmallest(Bytes(100'000, 'x')).format, PackedFormat::kRle);
  Bytes text = Text(50000);
  PackedChoice choice = EncodeSmallest(text);
  for (PackedFormat format : kPackedFormatsInLookupOrder) {
    EXPECT_LE(choice.bytes.size(), EncodePacked(format, text)->size());
  }
}

}  // namespace
}  // namespace dusk
