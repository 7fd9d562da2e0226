#pragma once
// A drawing device's table of textures: a handle is an entry's index + 1, and the slot of a
// destroyed texture is given to the next one.

#include <cstddef>
#include <vector>

#include "platform/render_device.h"

namespace dusk {

// Files `entry` in the first slot that `isFree` says is free, or in a new one at the end.
template <typename Entry, typename IsFree>
TextureHandle StoreInFreeSlot(std::vector<Entry>& slots, const Entry& entry, IsFree isFree) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (isFree(slots[i])) {
      slots[i] = entry;
      return static_cast<TextureHandle>(i + 1);
    }
  }
  slots.push_back(entry);
  return static_cast<TextureHandle>(slots.size());
}

}  // namespace dusk
