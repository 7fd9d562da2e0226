#pragma once
// Keys that move through an in-game list (the title's replay shelf): bits of
// InputSnapshot::listKeys, set on the frame the key went down.

#include <cstdint>

namespace dusk {

enum ListKey : uint32_t {
  kListUpKey = 1u << 0,        // Up arrow
  kListDownKey = 1u << 1,      // Down arrow
  kListPageUpKey = 1u << 2,    // Page Up
  kListPageDownKey = 1u << 3,  // Page Down
  kListHomeKey = 1u << 4,      // Home
  kListEndKey = 1u << 5,       // End
  kListChooseKey = 1u << 6,    // Return or the number pad's Enter
  kListBackKey = 1u << 7,      // Escape
};

}  // namespace dusk
