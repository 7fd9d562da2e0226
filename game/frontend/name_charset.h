#pragma once
// The characters a ranking name is written with: the three rows of the name entry's grid.

#include <string_view>

namespace dusk {

inline constexpr int kNameGridColumns = 16;
inline constexpr int kNameGridRows = 3;
// Index = row x 16 + column; index 0 is the space.
inline constexpr std::string_view kNameCharacters =
    " abcdefghijklmnopqrstuvwxyz[]:!?0123456789/*+-=%";
static_assert(kNameCharacters.size() == kNameGridColumns * kNameGridRows);
// The end key follows the grid.
inline constexpr int kNameEndKey = kNameGridColumns * kNameGridRows;

inline bool IsNameCharacter(char c) { return kNameCharacters.find(c) != std::string_view::npos; }

}  // namespace dusk
