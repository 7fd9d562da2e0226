#pragma once
// Short names for the rows of the enemy part table, as the stage sources write them
// ("tank1+shot1x2+hp2"). The names follow the rows' Japanese editor names.

#include <optional>
#include <string_view>

namespace dusk {

inline constexpr int kPartRowCount = 128;

// The row with this short name, or nullopt for an unknown name.
std::optional<int> PartRowByName(std::string_view name);

// The short name of a row 0..127.
std::string_view PartNameOfRow(int row);

}  // namespace dusk
