#pragma once
// Table-driven sine, cosine, arc-cosine and square root for gameplay, a float-to-integer
// conversion that always truncates toward zero, and the heading from one point to another.
// The tables are process-wide, built once at start-up by BuildFastMathTables. Which machine
// instructions TruncToInt and FastSqrt use is chosen from the processor's features and the
// `useSse` / `use3DNow` settings of the records file.
//
// Angles: degrees, 0 along +y (down), 90 along +x (right), 180 up, 270 left; the unit vector of
// heading a is (sin a, cos a).

#include <cstdint>

namespace dusk {

inline constexpr float kRadiansPerDegree = 0.017453292f;
inline constexpr float kDegreesPerRadian = 57.29578f;

// The EDX words of CPUID leaves 1 and 0x80000001.
struct CpuFeatures {
  std::uint32_t leaf1Edx = 0;
  std::uint32_t extendedLeaf1Edx = 0;

  bool HasSse() const { return (leaf1Edx >> 25) & 1u; }
  bool Has3DNow() const { return (extendedLeaf1Edx >> 31) & 1u; }
};

// Asks the processor (all zero on a processor without CPUID or outside x86).
CpuFeatures ReadCpuFeatures();
// The features the fast-math modes use: read once by BuildFastMathTables.
CpuFeatures ProcessCpuFeatures();

// Reads the processor features and fills every table. Safe to call more than once; the work is
// done by the first call.
void BuildFastMathTables();

// Takes the records file's `useSse` and `use3DNow` (non-zero = on; both on until set).
void SetFastMathSettings(std::int32_t useSse, std::int32_t use3DNow);

// x converted toward zero. Values outside the int32 range and NaN give INT32_MIN (the
// processor's "integer indefinite"), except on the 3DNow! path, which saturates.
std::int32_t TruncToInt(float x);

// Table look-ups by TruncToInt(radians x 10000), clamped to the table: angles below 0 read
// entry 0, angles from 6.4 up read entry 63,999. No reduction modulo 2 pi.
float FastSin(float radians);
float FastCos(float radians);
// acos by TruncToInt((c + 1) x 10000) clamped to 0..19,999: FastAcos(1) is about 0.0141.
float FastAcos(float c);
// Square root of x >= 0; magnitudes below 0.0001 give 0.
float FastSqrt(float x);

// Heading in degrees, in (0, 360], of the vector from (x2, y2) to (x1, y1). Note the argument
// order: both x coordinates first. Points closer than about 0.01 pixels give 180.
float HeadingDegrees(float x1, float x2, float y1, float y2);

// The active square-root mode for the frame-rate overlay: "3d now!! use", "sse use" or
// "table use".
const char* FastMathModeName();

}  // namespace dusk
