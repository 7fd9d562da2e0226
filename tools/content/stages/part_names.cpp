/*
 * Translates between the short part names of the stage sources and row numbers, using one table
 * whose order is the numbering. Both directions read the same table, so a name and its row can't
 * drift apart. The returned views point at string literals and stay valid for the whole run.
 */
#include "tools/content/stages/part_names.h"

#include <array>

namespace dusk {
namespace {

// Index = row of the enemy part table.
constexpr std::array<std::string_view, kPartRowCount> kPartNames = {
    // Ground bodies 0..12.
    "depot", "tank1", "tank2", "base", "gunbase", "car", "jumper", "hover", "car_chase",
    "jumper_chase", "hover_chase", "jumper_high", "jumper_always",
    // Air bodies 13..32.
    "fixed", "spinner", "spin_chase3", "spin_chase5", "updown2", "updown4", "sweep1", "sweep3",
    "chase1", "chase2", "chase3", "chase4", "chase5", "chase6", "chase7", "cruise2", "cruise4",
    "cruise6", "flee3", "flee5",
    // Weapons 33..107.
    "shot1x1", "shot1x2", "shot2x2", "shot2x3", "shot3x2", "shot3x4", "shot4x3",
    "missile_up", "missile_left", "missile_right", "missile_upleft3", "missile_upright3",
    "missile_downleft3", "missile_downright3", "missile_aim3", "missile_spin",
    "twin3x1", "twin3x2", "twin2x3", "twin2x4", "bounce5x2", "bounce5x4", "stream20x2",
    "stream20x4", "laser_left", "laser_right", "laser_up", "laser_down", "laser_aim",
    "beam_aim", "beam_left", "beam_right", "beam_up", "beam_down",
    "wave_s", "wave_m", "wave_l", "bomb3", "bombing", "bomb5_gravity",
    "way3x1", "way3x2", "way3x3", "way3x4", "way4x1", "way4x2", "way4x3", "way4x4",
    "way5x1", "way5x2", "way5x3", "way5x4", "way8x1", "way8x2", "way8x3", "way8x4",
    "way8_spin_r2", "way8_spin_l2", "way8_spin_r4", "way8_spin_l4",
    "scatter5x1", "scatter6x2", "scatter7x3", "scatter8x4",
    "guided_slow", "guided_mid", "guided_fast",
    "rebound3x1_l", "rebound3x1_r", "rebound3x2_l", "rebound3x2_r", "rebound3x3_l",
    "rebound3x3_r", "rebound3x4_l", "rebound3x4_r",
    // Durability and shields 108..117, spare 118.
    "hp_half", "hp2", "hp4", "hp8", "shield_mg", "shield_spin3", "shield_sides",
    "shield_updown", "shield_spin2", "shield_aim", "spare",
    // Carried-item pictures 119..122, supply items 123..126, nothing 127.
    "carry_m", "carry_h", "carry_e", "carry_d", "item_m", "item_h", "item_e", "item_d",
    "nothing"};

}  // namespace

std::optional<int> PartRowByName(std::string_view name) {
  for (int row = 0; row < kPartRowCount; ++row) {
    // The match is exact, including case, and the first hit wins, so names must be unique. "hp2"
    // gives row 109.
    if (kPartNames[row] == name) return row;
  }
  return std::nullopt;
}

std::string_view PartNameOfRow(int row) {
  // The "?" is not a name in the table, so it doesn't translate back to a row.
  if (row < 0 || row >= kPartRowCount) return "?";
  return kPartNames[row];
}

}  // namespace dusk
