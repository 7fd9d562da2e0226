#include <gtest/gtest.h>

#include "shared/archive/big_endian.h"
#include "tests/archive/decode_helpers.h"

namespace dusk {
namespace {

Bytes RecentFile(uint32_t unpackedSize, const Bytes& flags, const Bytes& selectors,
                 const Bytes& literals) {
  Bytes file;
  AppendBigEndian32(file, unpackedSize);
  AppendBigEndian32(file, static_cast<uint32_t>(flags.size()));
  AppendBigEndian32(file, static_cast<uint32_t>(selectors.size()));
  return Concat({file, flags, selectors, literals});
}

TEST(RecentDecoder, EmptyOutputWhateverFollowsTheHeader) {
  EXPECT_EQ(DecodeBytes(PackedFormat::kRecent, RecentFile(0, {}, {}, {})), Bytes{});
  EXPECT_EQ(DecodeBytes(PackedFormat::kRecent, RecentFile(0, {0xFF}, {0x12}, {1, 2, 3})), Bytes{});
}

TEST(RecentDecoder, HistoryStartsAsZeros) {
  EXPECT_EQ(DecodeBytes(PackedFormat::kRecent, RecentFile(5, {0xF8}, {}, {})), Bytes(5, 0));
  // Selectors 1, 2, 3 at the start reach into the zero history as well.
  EXPECT_EQ(DecodeBytes(PackedFormat::kRecent, RecentFile(3, {0x00}, {0x6C}, {})), Bytes(3, 0));
}

TEST(RecentDecoder, FlagsSelectorsAndLiterals) {
  // a (literal), b (literal), a (h2), a (repeat), b (h3), b (h4).
  // Flags 000100; selectors 0 0 1 2 | 3.
  Bytes file = RecentFile(6, {0x10}, {0x06, 0xC0}, {'a', 'b'});
  EXPECT_EQ(DecodeBytes(PackedFormat::kRecent, file), (Bytes{'a', 'b', 'a', 'a', 'b', 'b'}));
}

TEST(RecentDecoder, StreamsLongerThanOneReadBlockRefillIndependently) {
  // 90,000 literals: 11,250 flag bytes, 22,500 selector bytes, 90,000 literal bytes, each
  // stream crossing several 10,000-byte blocks at different places.
  const size_t count = 90000;
  Bytes literals(count);
  for (size_t i = 0; i < count; ++i) literals[i] = static_cast<uint8_t>(i * 7 + i / 251);
  Bytes file = RecentFile(count, Bytes(count / 8, 0), Bytes(count / 4, 0), literals);
  EXPECT_EQ(DecodeBytes(PackedFormat::kRecent, file), literals);

  // Every other byte repeated: the flag 1 bits interleave with selectors.
  Bytes expected;
  for (size_t i = 0; i < count / 2; ++i) {
    expected.push_back(literals[i]);
    expected.push_back(literals[i]);
  }
  file = RecentFile(count, Bytes(count / 8, 0x55), Bytes(count / 8, 0),
                    Bytes(literals.begin(), literals.begin() + count / 2));
  EXPECT_EQ(DecodeBytes(PackedFormat::kRecent, file), expected);
}

TEST(RecentDecoder, FilesEndingBeforeTheirStreamsFail) {
  struct Case {
    const char* what;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"header cut short", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"no flag bytes", RecentFile(5, {}, {}, {})},
      {"flags run out", RecentFile(9, {0xFF}, {}, {})},
      {"no selector bytes", RecentFile(2, {0x00}, {}, {})},
      {"no literal bytes", RecentFile(1, {0x00}, {0x00}, {})},
      // Stream lengths near 4 GiB put the selectors and literals past the end of the file.
      {"flag length beyond the file", RecentFile(1, {0x00}, {0x00}, {'a'})},
  };
  // The last case gets a flag length of 0xFFFFFFFF.
  Bytes& huge = cases[6].file;
  huge[4] = huge[5] = huge[6] = huge[7] = 0xFF;
  for (const Case& c : cases) {
    EXPECT_FALSE(DecodeBytes(PackedFormat::kRecent, c.file).has_value()) << c.what;
  }
}

}  // namespace
}  // namespace dusk
