#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/archive/decode_helpers.h"

namespace dusk {
namespace {

// One chunk: its length, the weights (byte value -> weight, others 0) and the code bits given
// as a string of '0' and '1', padded with `pad` to whole bytes.
Bytes Chunk(const std::map<int, int>& weights, const std::string& bits, char pad = '0') {
  std::string padded = bits;
  while (padded.size() % 8 != 0) padded += pad;
  Bytes chunk;
  size_t size = 512 + padded.size() / 8;
  chunk.push_back(static_cast<uint8_t>(size >> 8));
  chunk.push_back(static_cast<uint8_t>(size));
  for (int value = 0; value < 256; ++value) {
    auto it = weights.find(value);
    int weight = it == weights.end() ? 0 : it->second;
    chunk.push_back(static_cast<uint8_t>(weight >> 8));
    chunk.push_back(static_cast<uint8_t>(weight));
  }
  for (size_t i = 0; i < padded.size(); i += 8) {
    chunk.push_back(static_cast<uint8_t>(std::stoi(padded.substr(i, 8), nullptr, 2)));
  }
  return chunk;
}

struct HuffmanCase {
  const char* what;
  Bytes packed;
  Bytes unpacked;
};

class HuffmanDecoder : public testing::TestWithParam<HuffmanCase> {};

TEST_P(HuffmanDecoder, UnpacksAsDescribed) {
  std::optional<Bytes> out = DecodeBytes(PackedFormat::kHuffman, GetParam().packed);
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(*out, GetParam().unpacked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HuffmanDecoder,
    testing::Values(
        // Weights 3 and 3: 65 is 0, the end symbol 10, 66 is 11.
        HuffmanCase{"EqualWeights",
                    Chunk({{65, 3}, {66, 3}},
                          "0"
                          "11"
                          "0"
                          "10"),
                    {65, 66, 65}},
        // Weights 1 and 1: 10 is 0, the end symbol 10, 20 is 11.
        HuffmanCase{"UnitWeights",
                    Chunk({{10, 1}, {20, 1}},
                          "11"
                          "0"
                          "11"
                          "10"),
                    {20, 10, 20}},
        // A single byte value: the end symbol is 0 and the byte 1.
        HuffmanCase{"SingleValue", Chunk({{'X', 1}}, "1110"), {'X', 'X', 'X'}},
        HuffmanCase{"BitsAfterTheEndIgnored",
                    Chunk({{65, 3}, {66, 3}},
                          "0"
                          "10",
                          '1'),
                    {65}},
        HuffmanCase{"EmptyChunk", Chunk({{65, 3}}, "0"), {}},
        HuffmanCase{"TwoChunksConcatenate",
                    Concat({Chunk({{65, 3}, {66, 3}},
                                  "0"
                                  "11"
                                  "10"),
                            Chunk({{'X', 1}}, "10")}),
                    {65, 66, 'X'}},
        HuffmanCase{"NoChunksAtAll", {}, {}},
        // 60,000 bytes: the most one chunk may hold.
        HuffmanCase{"FullChunk", Chunk({{'X', 1}}, std::string(60000, '1') + "0"),
                    Bytes(60000, 'X')}),
    [](const testing::TestParamInfo<HuffmanCase>& info) { return info.param.what; });

TEST(HuffmanDecoder, LongCodesDecodeBitByBit) {
  // Weights 2^k for the bytes 0 to 14 build a comb: byte 14 is "1", byte 13 "01", ..., byte k
  // is 14 - k zeros and a one; byte 0 and the end symbol (both weight 1) hang at the bottom,
  // the end symbol as the bit-0 child (lighter-first, ties to the higher node number). Codes of
  // 14 and 15 bits are longer than one table look-up covers.
  std::map<int, int> weights;
  for (int k = 0; k < 15; ++k) weights[k] = 1 << k;
  std::string bits =
      "1"
      "01" +
      std::string(13, '0') + "1" + std::string(14, '0') + "1";
  std::string endCode = std::string(14, '0') + "0";
  std::optional<Bytes> out = DecodeBytes(PackedFormat::kHuffman, Chunk(weights, bits + endCode));
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(*out, (Bytes{14, 13, 1, 0}));
}

struct BrokenCase {
  const char* what;
  Bytes packed;
};

class HuffmanDecoderFailure : public testing::TestWithParam<BrokenCase> {};

TEST_P(HuffmanDecoderFailure, Fails) {
  EXPECT_FALSE(DecodeBytes(PackedFormat::kHuffman, GetParam().packed).has_value());
}

Bytes WithLength(size_t size, Bytes rest) {
  return Concat({{static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size)}, rest});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HuffmanDecoderFailure,
    testing::Values(BrokenCase{"StrayLastByte", Concat({Chunk({{'X', 1}}, "10"), {0x02}})},
                    BrokenCase{"ChunkOf512", WithLength(512, Bytes(512, 0))},
                    BrokenCase{"ChunkOver60000", WithLength(60001, Bytes(60001, 0))},
                    BrokenCase{"ChunkCutShort", WithLength(600, Bytes(100, 0))},
                    BrokenCase{"NoEndSymbol", Chunk({{'X', 1}}, "11111111")},
                    BrokenCase{"MoreThan60000Bytes",
                               Chunk({{'X', 1}}, std::string(60001, '1') + "0")},
                    BrokenCase{"OnlyTheEndSymbol", Chunk({}, "00000000")},
                    // 65535 + 1 reaches the limit: the joined node can never be picked as a root.
                    BrokenCase{"WeightsTooHeavy", Chunk({{'X', 65535}}, "10")}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.what; });

}  // namespace
}  // namespace dusk
