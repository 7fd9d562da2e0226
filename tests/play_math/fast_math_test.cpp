/*
 * Checks the fast replacements for truncation, square root, heading, sine, cosine and arc cosine
 * against known values and the standard library. The lookup tables and the chosen mode are shared
 * by the whole process, so both fixtures build the tables and set a mode before each test, and
 * code that switches modes puts both settings back to 1. The parameterized tests repeat the same
 * checks under all four settings, while the others run mainly with both switched on.
 */
#include "game/play/fast_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace dusk {
namespace {

// A setting of 1 is only a request: the mode name test shows that an instruction set the processor
// lacks is passed over.
struct Settings {
  std::int32_t useSse;
  std::int32_t use3DNow;
};

// Every combination of the two settings; on this processor they select the SSE, 3DNow! (where
// present) and x87/table paths.
class FastMathModes : public ::testing::TestWithParam<Settings> {
 protected:
  void SetUp() override {
    BuildFastMathTables();
    SetFastMathSettings(GetParam().useSse, GetParam().use3DNow);
  }
  void TearDown() override { SetFastMathSettings(1, 1); }
};

TEST_P(FastMathModes, TruncToIntTruncatesTowardZero) {
  struct Case { float x; std::int32_t expected; };
  // -2147483648 is the lowest 32-bit integer and exact as a float. 8388607.5 is the largest float
  // that still has a half, and rounding instead of truncating would turn it into 8388608.
  const Case cases[] = {
      {-2.7f, -2}, {2.7f, 2}, {0.99f, 0}, {-0.99f, 0}, {-0.0f, 0}, {5.0f, 5}, {-5.0f, -5},
      {1e9f, 1000000000}, {-2147483648.0f, INT32_MIN}, {8388607.5f, 8388607},
  };
  for (const Case& c : cases) EXPECT_EQ(TruncToInt(c.x), c.expected) << c.x;
}

TEST_P(FastMathModes, FastSqrtZeroBelowThresholdAndAccurateAbove) {
  EXPECT_EQ(FastSqrt(0.0f), 0.0f);
  // Small inputs are cut to exactly 0 rather than approximated. The cut lies somewhere between
  // this value and 0.0002, the smallest one checked for accuracy below.
  EXPECT_EQ(FastSqrt(0.00005f), 0.0f);
  EXPECT_NEAR(FastSqrt(4.0f), 2.0f, 2.0f * 1e-4f);
  for (float x : {0.0002f, 0.5f, 1.0f, 2.0f, 3.0f, 10.0f, 1234.5f, 65536.0f, 1e7f}) {
    // The tolerance is relative, one part in a thousand, so the root of 1e7, about 3162, may be
    // off by about 3.
    EXPECT_NEAR(FastSqrt(x), std::sqrt(x), std::sqrt(x) * 1e-3f) << x;
  }
}

TEST_P(FastMathModes, HeadingsOfTheFourAxes) {
  // HeadingDegrees(x1, x2, y1, y2): from (x2, y2) toward (x1, y1).
  EXPECT_NEAR(HeadingDegrees(110, 100, 50, 50), 90.0f, 0.01f);   // right
  EXPECT_NEAR(HeadingDegrees(100, 100, 40, 50), 180.0f, 0.01f);  // above
  EXPECT_NEAR(HeadingDegrees(90, 100, 50, 50), 270.0f, 0.01f);   // left
  // Below: dx = 0 takes the reflected branch and the last arc-cosine entry is 0.0141 rad.
  float below = HeadingDegrees(100, 100, 60, 50);
  // 0.0141421 rad is about 0.81 degrees, so straight down reads about 359.19 and neither 0 nor
  // 360. Code that compares headings must allow for this.
  EXPECT_LT(below, 360.0f);
  EXPECT_NEAR(below, 360.0f - 0.0141421f * 57.29578f, 0.01f);
  EXPECT_NEAR(HeadingDegrees(110, 100, 60, 50), 45.0f, 0.05f);
  EXPECT_EQ(HeadingDegrees(5, 5, 5, 5), 180.0f);  // coincident points
}

INSTANTIATE_TEST_SUITE_P(AllSettings, FastMathModes,
                         ::testing::Values(Settings{1, 1}, Settings{1, 0}, Settings{0, 1},
                                           Settings{0, 0}));

class FastMath : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildFastMathTables();
    SetFastMathSettings(1, 1);
  }
};

TEST_F(FastMath, SineAndCosineClampToTheTable) {
  EXPECT_NEAR(FastSin(1.5707963f), 1.0f, 1e-4f);
  EXPECT_NEAR(FastCos(0.0f), 1.0f, 1e-4f);
  EXPECT_NEAR(FastSin(3.1415926f), 0.0f, 1e-4f);
  // The last table entry stands for 6.3999, and larger angles stay on it instead of wrapping
  // round: FastSin(7.0) gives about 0.117, not the true 0.657.
  const float last = static_cast<float>(std::sin(6.3999));
  for (float angle : {6.4f, 7.0f, 1e6f, std::numeric_limits<float>::infinity()}) {
    EXPECT_FLOAT_EQ(FastSin(angle), last) << angle;
  }
  // Negative angles stay on the first entry, that of angle 0, and NaN gives the same sine of 0.
  EXPECT_EQ(FastSin(-0.5f), 0.0f);
  EXPECT_EQ(FastCos(-0.5f), 1.0f);
  EXPECT_EQ(FastSin(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

// The table covers -1 to 1 in steps of 0.0001, so its last entry belongs to 0.9999, whose arc
// cosine is 0.0141421. Inputs outside -1 to 1 read the nearest end.
TEST_F(FastMath, ArcCosineEnds) {
  EXPECT_NEAR(FastAcos(1.0f), 0.0141421f, 1e-5f);  // entry 19,999, not 0
  EXPECT_NEAR(FastAcos(-1.0f), 3.1415927f, 1e-6f);
  EXPECT_NEAR(FastAcos(0.0f), 1.5707964f, 1e-6f);
  EXPECT_EQ(FastAcos(3.0f), FastAcos(1.0f));
  EXPECT_EQ(FastAcos(-3.0f), FastAcos(-1.0f));
}

TEST_F(FastMath, ModeNameFollowsFeaturesAndSettings) {
  CpuFeatures cpu = ProcessCpuFeatures();
  struct Case { Settings settings; std::string expected; };
  // When both settings are on, 3DNow! wins over SSE if the processor has both. With neither usable
  // the name is that of the table path.
  const Case cases[] = {
      {{1, 1}, cpu.Has3DNow() ? "3d now!! use" : cpu.HasSse() ? "sse use" : "table use"},
      {{1, 0}, cpu.HasSse() ? "sse use" : "table use"},
      {{0, 1}, cpu.Has3DNow() ? "3d now!! use" : "table use"},
      {{0, 0}, "table use"},
  };
  for (const Case& c : cases) {
    SetFastMathSettings(c.settings.useSse, c.settings.use3DNow);
    EXPECT_EQ(FastMathModeName(), c.expected);
  }
  SetFastMathSettings(1, 1);
}

TEST_F(FastMath, CpuFeaturesMatchTheProcessor) {
  CpuFeatures cpu = ProcessCpuFeatures();
#if defined(__x86_64__) || defined(__i386__)
  __builtin_cpu_init();
  EXPECT_EQ(cpu.HasSse(), __builtin_cpu_supports("sse") != 0);
#endif
  // These are the CPUID bits: 25 of the first word for SSE, 31 of the second for 3DNow!.
  CpuFeatures bits{1u << 25, 1u << 31};
  EXPECT_TRUE(bits.HasSse());
  EXPECT_TRUE(bits.Has3DNow());
  EXPECT_FALSE(CpuFeatures{}.HasSse());
  EXPECT_FALSE(CpuFeatures{}.Has3DNow());
}

TEST_F(FastMath, EveryModeAgreesOnInRangeConversions) {
  // The range goes past 16 bits on both sides, and the uneven step gives many different fractions.
  for (float x = -40000.0f; x <= 40000.0f; x += 77.77f) {
    SetFastMathSettings(1, 1);
    std::int32_t fast = TruncToInt(x);
    SetFastMathSettings(0, 0);
    EXPECT_EQ(TruncToInt(x), fast) << x;
    EXPECT_EQ(fast, static_cast<std::int32_t>(x)) << x;
  }
  SetFastMathSettings(1, 1);
}

}  // namespace
}  // namespace dusk
