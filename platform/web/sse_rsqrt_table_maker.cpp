// Runs on the machine that builds the page (x86 only): writes a C++ header with the results of
// this processor's SSE reciprocal square-root estimate (rsqrtss), so the page's gameplay
// computes the same square roots as the desktop game and dusksim on this machine, and replays
// play alike. The estimate depends only on the exponent's parity and the 12 leading mantissa
// bits, and its exponent follows the input's; both are checked for every normal float, and
// the header is refused when this processor's estimate works otherwise.
//
//   sse_rsqrt_table_maker OUT.h

#include <xmmintrin.h>

#include <bit>
#include <cstdint>
#include <cstdio>

namespace {

constexpr int kLeadingBits = 12;
constexpr std::uint32_t kDropped = 23 - kLeadingBits;

std::uint32_t Estimate(std::uint32_t bits) {
  const float y = _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(std::bit_cast<float>(bits))));
  return std::bit_cast<std::uint32_t>(y);
}

// An input of exponent 127 (even power) or 128 (odd power) with the given leading bits.
std::uint32_t Base(int parity, std::uint32_t leading) {
  return (static_cast<std::uint32_t>(127 + parity) << 23) | (leading << kDropped);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sse_rsqrt_table_maker OUT.h\n");
    return 2;
  }
  static std::uint32_t table[2][1u << kLeadingBits];
  for (int parity = 0; parity < 2; ++parity)
    for (std::uint32_t leading = 0; leading < (1u << kLeadingBits); ++leading)
      table[parity][leading] = Estimate(Base(parity, leading));
  // Every normal input against the table and its exponent rule.
  for (std::uint32_t exponent = 1; exponent <= 254; ++exponent) {
    const int parity = static_cast<int>((exponent - 127) & 1u);
    const std::int32_t halfPowers = (static_cast<std::int32_t>(exponent) - 127 - parity) / 2;
    for (std::uint32_t mantissa = 0; mantissa < (1u << 23); ++mantissa) {
      const std::uint32_t expected =
          table[parity][mantissa >> kDropped] - (static_cast<std::uint32_t>(halfPowers) << 23);
      if (Estimate((exponent << 23) | mantissa) != expected) {
        std::fprintf(stderr, "sse_rsqrt_table_maker: this processor's estimate of 0x%08X does "
                             "not follow the table\n", (exponent << 23) | mantissa);
        return 1;
      }
    }
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "// Made by sse_rsqrt_table_maker: rsqrtss of this machine's processor for\n"
                    "// inputs of exponent 127 and 128, by the 12 leading mantissa bits.\n"
                    "#pragma once\n#include <cstdint>\n"
                    "inline constexpr int kSseRsqrtLeadingBits = %d;\n"
                    "inline constexpr std::uint32_t kSseRsqrtTable[2][%u] = {\n",
               kLeadingBits, 1u << kLeadingBits);
  for (int parity = 0; parity < 2; ++parity) {
    std::fprintf(out, "{");
    for (std::uint32_t leading = 0; leading < (1u << kLeadingBits); ++leading)
      std::fprintf(out, "%s0x%08Xu,", leading % 8 == 0 ? "\n" : "", table[parity][leading]);
    std::fprintf(out, "},\n");
  }
  std::fprintf(out, "};\n");
  return std::fclose(out) == 0 ? 0 : 1;
}
