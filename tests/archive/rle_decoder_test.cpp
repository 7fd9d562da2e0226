/*
 * Feeds packed bytes to the run-length decoder in memory and compares the whole output. Two equal
 * bytes announce a run and the next byte is its count; where more data follows, count n gives n +
 * 1 copies, so 255 gives 256. The long cases place a run across the edge of a read block.
 */
#include <gtest/gtest.h>

#include "tests/archive/decode_helpers.h"

namespace dusk {
namespace {

struct RleCase {
  const char* what;
  Bytes packed;
  Bytes unpacked;
};

class RleDecoder : public testing::TestWithParam<RleCase> {};

TEST_P(RleDecoder, UnpacksAsDescribed) {
  const RleCase& c = GetParam();
  std::optional<Bytes> out = DecodeBytes(PackedFormat::kRle, c.packed);
  // Stops here on failure, since the next line dereferences the optional.
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(*out, c.unpacked);
}

// Bytes without equal neighbours, to push a run across a read block. The first byte of the
// file is read alone and the blocks start at offset 1, so offset 10,001 starts the second.
Bytes Distinct(size_t count) {
  Bytes bytes(count);
  // The last filler byte is 0x10 or 0x20, never 'X', so it cannot pair with the run that follows.
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(i % 2 ? 0x10 : 0x20);
  return bytes;
}

// With 10,000 filler bytes the Xs sit at offsets 10,000 and 10,001; with 9,999 the count lands on
// 10,001, and with 9,998 the 'Y' does.
INSTANTIATE_TEST_SUITE_P(
    Cases, RleDecoder,
    testing::Values(
        RleCase{"one byte", {7}, {7}},
        RleCase{"no equal neighbours", {1, 2, 3, 2, 1}, {1, 2, 3, 2, 1}},
        RleCase{"count 0 then more", {'X', 'X', 0, 'Y'}, {'X', 'Y'}},
        RleCase{"count 255 then more", {'X', 'X', 255, 'Y'}, Concat({Repeat('X', 256), {'Y'}})},
        RleCase{"run at the very end", {'X', 'X', 4}, Repeat('X', 6)},
        RleCase{"pair at the very end", {'A', 'X', 'X'}, {'A', 'X'}},
        RleCase{
            "byte after a count is not compared", {'X', 'X', 1, 'X', 'Y'}, {'X', 'X', 'X', 'Y'}},
        RleCase{"count then equal pair again",
                {'X', 'X', 0, 'X', 'X', 2, 'Z'},
                {'X', 'X', 'X', 'X', 'Z'}},
        RleCase{"second X starts a block", Concat({Distinct(10000), {'X', 'X', 3, 'Y'}}),
                Concat({Distinct(10000), Repeat('X', 4), {'Y'}})},
        RleCase{"count starts a block", Concat({Distinct(9999), {'X', 'X', 3, 'Y'}}),
                Concat({Distinct(9999), Repeat('X', 4), {'Y'}})},
        RleCase{"byte after count starts a block", Concat({Distinct(9998), {'X', 'X', 3, 'Y'}}),
                Concat({Distinct(9998), Repeat('X', 4), {'Y'}})}),
    [](const testing::TestParamInfo<RleCase>& info) {
      std::string name = info.param.what;
      // GoogleTest allows only letters, digits and underscores here, so "one byte" becomes
      // "one_byte".
      for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

// An empty file has no first byte to read, so it is an error and not an empty result.
TEST(RleDecoderFailure, EmptyFileFails) {
  EXPECT_FALSE(DecodeBytes(PackedFormat::kRle, {}).has_value());
}

}  // namespace
}  // namespace dusk
