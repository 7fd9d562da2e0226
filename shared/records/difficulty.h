#pragma once
// The five difficulty levels. Stored as plain int32 values in the records file, ranking
// entries and replays, so out-of-range numbers can reach code that reads them.

#include <cstdint>

namespace dusk {

enum class Difficulty : std::int32_t {
  kEasy = 0,
  kNormal = 1,
  kHard = 2,
  kNightmare = 3,
  kInferno = 4,
};

inline constexpr int kDifficultyCount = 5;

}  // namespace dusk
