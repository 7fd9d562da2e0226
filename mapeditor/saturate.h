#pragma once
// Cells and sizes come unchecked from map files and the settings dialog, so cell arithmetic
// is done in 64 bits and brought back into int range here.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dusk {

constexpr int SaturateToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace dusk
