#include "game/play/fast_math.h"

#include <array>
#include <atomic>
#include <cmath>
#include <mutex>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <xmmintrin.h>
#define DUSK_X86 1
#else
#define DUSK_X86 0
#endif
// The browser has no x86 instructions, but replays recorded on x86 must play alike there: the
// SSE square root runs on a table of the estimate that the building machine's processor gives
// (made by platform/web/sse_rsqrt_table_maker), and its truncation is the portable one, which
// answers the same.
#if !DUSK_X86 && defined(__EMSCRIPTEN__)
#include "sse_rsqrt_table.h"
#define DUSK_SSE_TABLE 1
#else
#define DUSK_SSE_TABLE 0
#endif

namespace dusk {
namespace {

// std::bit_cast, which the browser build's older C++ library lacks.
template <typename To, typename From>
To BitCast(const From& from) {
  return __builtin_bit_cast(To, from);
}

constexpr int kSineEntries = 64000;
constexpr int kAcosEntries = 20000;
constexpr int kRootEntries = 256;
constexpr float kTableSteps = 10000.0f;  // table entries per radian (or per unit of cosine)
constexpr float kSqrtZeroBelow = 0.0001f;

struct FastMathTables {
  std::array<float, kSineEntries> sine;
  std::array<float, kSineEntries> cosine;
  std::array<float, kAcosEntries> acos;
  std::array<float, kRootEntries> rootExponent;
  std::array<float, kRootEntries> rootMantissa;
  std::array<float, kRootEntries> rootSlope;
};

// Written once under `tablesOnce`, read-only afterwards.
FastMathTables tables;
std::once_flag tablesOnce;
std::atomic<std::uint32_t> featureLeaf1Edx{0};
std::atomic<std::uint32_t> featureExtendedEdx{0};
std::atomic<bool> sseSetting{true};
std::atomic<bool> threeDNowSetting{true};

// The instruction sets in use, from the features and the settings; recomputed when either
// changes so the per-call test is one relaxed load.
enum InstructionSet : int { kPlain = 0, kSse = 1, k3DNow = 2 };
std::atomic<int> truncSet{kPlain};
std::atomic<int> sqrtSet{kPlain};

void ChooseInstructionSets() {
  CpuFeatures features = ProcessCpuFeatures();
  bool sse = (DUSK_X86 || DUSK_SSE_TABLE) && sseSetting.load() && features.HasSse();
  bool threeDNow = DUSK_X86 && threeDNowSetting.load() && features.Has3DNow();
  truncSet.store(sse ? kSse : threeDNow ? k3DNow : kPlain);
  // Note the order: square roots prefer 3DNow!, conversions SSE.
  sqrtSet.store(threeDNow ? k3DNow : sse ? kSse : kPlain);
}

#if DUSK_X86
std::int32_t TruncSse(float x) { return _mm_cvtt_ss2si(_mm_set_ss(x)); }

std::int32_t Trunc3DNow(float x) {
  std::int32_t result;
  asm("movd %1, %%mm0\n\t"
      "pf2id %%mm0, %%mm0\n\t"
      "movd %%mm0, %0\n\t"
      "femms"
      : "=m"(result)
      : "m"(x)
      : "mm0");
  return result;
}

// The x87 store rounds by the control word, so switch it to toward-zero for the one store.
std::int32_t TruncX87(float x) {
  std::uint16_t saved;
  std::int32_t result;
  asm volatile("fnstcw %0" : "=m"(saved));
  std::uint16_t towardZero = saved | 0x0C00;
  asm volatile("fldcw %1\n\tflds %2\n\tfistpl %0\n\tfldcw %3"
               : "=m"(result)
               : "m"(towardZero), "m"(x), "m"(saved));
  return result;
}

float SqrtSse(float x) {
  float y = _mm_cvtss_f32(_mm_rsqrt_ss(_mm_set_ss(x)));
  y = y * (1.5f - 0.5f * x * y * y);  // one Newton step on the estimate
  return x * y;
}

// Reciprocal square-root estimate with its two refinement steps, times x.
float Sqrt3DNow(float x) {
  float result;
  asm("movd %1, %%mm0\n\t"
      "pfrsqrt %%mm0, %%mm1\n\t"
      "movq %%mm1, %%mm2\n\t"
      "pfmul %%mm1, %%mm1\n\t"
      "pfrsqit1 %%mm0, %%mm1\n\t"
      "pfrcpit2 %%mm2, %%mm1\n\t"
      "pfmul %%mm0, %%mm1\n\t"
      "movd %%mm1, %0\n\t"
      "femms"
      : "=m"(result)
      : "m"(x)
      : "mm0", "mm1", "mm2");
  return result;
}
#else
#if DUSK_SSE_TABLE
// rsqrtss from the table: the leading mantissa bits for an input of exponent 127 or 128, the
// result's exponent moved by half the input's. Zero gives infinity, a negative input NaN and
// infinity zero, as the instruction does; FastSqrt asks for none of them.
float RsqrtEstimate(float x) {
  const std::uint32_t bits = BitCast<std::uint32_t>(x);
  const std::uint32_t exponent = (bits >> 23) & 0xFF;
  if (bits >> 31) return (bits << 1) == 0 ? -INFINITY : NAN;
  if (exponent == 0xFF) return (bits & 0x7FFFFF) ? x : 0.0f;
  if (exponent == 0) return INFINITY;  // the instruction takes a denormal as zero
  const std::uint32_t parity = (exponent - 127) & 1u;
  const std::int32_t halfPowers =
      (static_cast<std::int32_t>(exponent) - 127 - static_cast<std::int32_t>(parity)) / 2;
  const std::uint32_t leading = (bits & 0x7FFFFF) >> (23 - kSseRsqrtLeadingBits);
  return BitCast<float>(kSseRsqrtTable[parity][leading] -
                              (static_cast<std::uint32_t>(halfPowers) << 23));
}

float SqrtSse(float x) {
  float y = RsqrtEstimate(x);
  y = y * (1.5f - 0.5f * x * y * y);  // one Newton step on the estimate
  return x * y;
}
#endif
// Without x86 instructions: the same truncation, with the same answer for unconvertible values.
std::int32_t TruncX87(float x) {
  if (!(x > -2147483904.0f && x < 2147483648.0f)) return INT32_MIN;
  return static_cast<std::int32_t>(x);
}
#endif

// Root of the leading mantissa by linear interpolation between 256 knots, scaled by the root
// of the power of two.
float SqrtTable(float x) {
  std::uint32_t bits = BitCast<std::uint32_t>(x);
  std::uint32_t exponent = (bits >> 23) & 0xFF;
  std::uint32_t mantissa = (bits >> 15) & 0xFF;
  std::uint32_t low = (bits >> 7) & 0xFF;
  return (static_cast<float>(low) * tables.rootSlope[mantissa] + tables.rootMantissa[mantissa]) *
         tables.rootExponent[exponent];
}

int ClampedIndex(float scaled, int entries) {
  // Beyond the int32 range the conversion would give INT32_MIN (entry 0); every value past the
  // table's end reads the last entry instead.
  if (scaled >= static_cast<float>(entries)) return entries - 1;
  std::int32_t i = TruncToInt(scaled);
  if (i < 0) return 0;
  if (i > entries - 1) return entries - 1;
  return i;
}

void FillTables() {
  CpuFeatures features = ReadCpuFeatures();
  featureLeaf1Edx.store(features.leaf1Edx);
  featureExtendedEdx.store(features.extendedLeaf1Edx);
  ChooseInstructionSets();
  for (int i = 0; i < kSineEntries; ++i) {
    tables.sine[i] = static_cast<float>(std::sin(i / 10000.0));
    tables.cosine[i] = static_cast<float>(std::cos(i / 10000.0));
  }
  for (int i = 0; i < kAcosEntries; ++i) {
    tables.acos[i] = static_cast<float>(std::acos(-1.0 + i / 10000.0));
  }
  for (int i = 0; i < kRootEntries; ++i) {
    tables.rootExponent[i] = static_cast<float>(std::pow(2.0, (i - 127) * 0.5));
    tables.rootMantissa[i] = static_cast<float>(std::sqrt(1.0 + i / 256.0));
  }
  for (int m = 0; m + 1 < kRootEntries; ++m) {
    tables.rootSlope[m] = (tables.rootMantissa[m + 1] - tables.rootMantissa[m]) / 256.0f;
  }
  tables.rootSlope[kRootEntries - 1] =
      (static_cast<float>(std::sqrt(2.0)) - tables.rootMantissa[kRootEntries - 1]) / 256.0f;
}

}  // namespace

CpuFeatures ReadCpuFeatures() {
  CpuFeatures features;
#if DUSK_X86
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx)) features.leaf1Edx = edx;
  edx = 0;
  if (__get_cpuid(0x80000001u, &eax, &ebx, &ecx, &edx)) features.extendedLeaf1Edx = edx;
#elif DUSK_SSE_TABLE
  features.leaf1Edx = 1u << 25;  // SSE, as the table stands in for it
#endif
  return features;
}

CpuFeatures ProcessCpuFeatures() {
  return {featureLeaf1Edx.load(std::memory_order_relaxed),
          featureExtendedEdx.load(std::memory_order_relaxed)};
}

void BuildFastMathTables() { std::call_once(tablesOnce, FillTables); }

void SetFastMathSettings(std::int32_t useSse, std::int32_t use3DNow) {
  sseSetting.store(useSse != 0, std::memory_order_relaxed);
  threeDNowSetting.store(use3DNow != 0, std::memory_order_relaxed);
  ChooseInstructionSets();
}

std::int32_t TruncToInt(float x) {
#if DUSK_X86
  switch (truncSet.load(std::memory_order_relaxed)) {
    case kSse: return TruncSse(x);
    case k3DNow: return Trunc3DNow(x);
  }
#endif
  return TruncX87(x);
}

float FastSin(float radians) { return tables.sine[ClampedIndex(radians * kTableSteps, kSineEntries)]; }

float FastCos(float radians) {
  return tables.cosine[ClampedIndex(radians * kTableSteps, kSineEntries)];
}

float FastAcos(float c) { return tables.acos[ClampedIndex((c + 1.0f) * kTableSteps, kAcosEntries)]; }

float FastSqrt(float x) {
  if (std::fabs(x) < kSqrtZeroBelow) return 0.0f;
#if DUSK_X86
  switch (sqrtSet.load(std::memory_order_relaxed)) {
    case k3DNow: return Sqrt3DNow(x);
    case kSse: return SqrtSse(x);
  }
#elif DUSK_SSE_TABLE
  if (sqrtSet.load(std::memory_order_relaxed) == kSse) return SqrtSse(x);
#endif
  return SqrtTable(x);
}

float HeadingDegrees(float x1, float x2, float y1, float y2) {
  float dx = x1 - x2;
  float dy = y1 - y2;
  float length = FastSqrt(dx * dx + dy * dy);
  // Too short to have a direction: dy / 0 would give the arc-cosine's first entry (pi) and so
  // 180 degrees; return that without dividing by zero.
  if (length == 0.0f) return 180.0f;
  float r = FastAcos(dy / length) * kDegreesPerRadian;
  return dx <= 0.0f ? 360.0f - r : r;
}

const char* FastMathModeName() {
  switch (sqrtSet.load(std::memory_order_relaxed)) {
    case k3DNow: return "3d now!! use";
    case kSse: return "sse use";
  }
  return "table use";
}

}  // namespace dusk
