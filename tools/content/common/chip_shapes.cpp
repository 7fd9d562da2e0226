#include "tools/content/common/chip_shapes.h"

#include <array>

namespace dusk {
namespace {

using S = ChipShape;
using T = ChipTheme;
using R = ChipRole;
// Short names for the side bits, to keep the table readable. They combine with |: kTop | kLeft is
// 1 | 4 = 5. The result of | is an int, but the braces accept it for the 8-bit field because it is
// a constant that fits.
constexpr std::uint8_t kTop = kSideTop, kBottom = kSideBottom, kLeft = kSideLeft,
                       kRight = kSideRight;

// Chips 0..169, in sheet order (16 per row). Each row of the sheet mostly holds one theme.
constexpr std::array<ChipInfo, kDefinedChipCount> kDefinedChips = {{
    // Row 0: rock slopes and backdrops.
    {S::Open, T::None, R::Empty, 0, "empty cell"},
    {S::FloorUpRight, T::Rock, R::Slope, 0, "rock floor, 45° rising to the right"},
    {S::Solid, T::Rock, R::Fill, 0, "rock fill"},
    {S::FloorDownRight, T::Rock, R::Slope, 0, "rock floor, 45° falling to the right"},
    {S::Open, T::Rock, R::Backdrop, 0, "distant cave wall"},
    {S::FloorUpRight, T::Rock, R::Slope, 0, "rock floor, 45° rising to the right (mossy)"},
    {S::FloorDownRight, T::Rock, R::Slope, 0, "rock floor, 45° falling to the right (mossy)"},
    {S::Open, T::Rock, R::Backdrop, 0, "distant stalactites"},
    {S::Open, T::Rock, R::Backdrop, 0, "distant cave wall with cracks"},
    {S::FloorUpRightLow, T::Rock, R::Slope, 0, "rock floor, gentle rise, lower half"},
    {S::FloorDownRightLow, T::Rock, R::Slope, 0, "rock floor, gentle fall, lower half"},
    {S::Open, T::Rock, R::Backdrop, 0, "distant stalagmites"},
    {S::Open, T::Rock, R::Backdrop, 0, "hanging roots in the dark"},
    {S::FloorUpRightHigh, T::Rock, R::Slope, 0, "rock floor, gentle rise, upper half"},
    {S::FloorDownRightHigh, T::Rock, R::Slope, 0, "rock floor, gentle fall, upper half"},
    {S::Open, T::Rock, R::Backdrop, 0, "distant cave wall, glowing moss"},
    // Row 1: rock edges, 45° slopes and gentle ceilings.
    {S::Solid, T::Rock, R::Edge, kTop, "rock, surface on top (floor)"},
    {S::Solid, T::Rock, R::Fill, 0, "rock fill, strata"},
    {S::Solid, T::Rock, R::Fill, 0, "rock fill, boulders"},
    {S::Solid, T::Rock, R::Edge, kBottom, "rock, surface below (ceiling)"},
    {S::FloorUpRight, T::Rock, R::Slope, 0, "rock floor, 45° rising to the right (bare)"},
    {S::Solid, T::Rock, R::Fill, 0, "rock fill, dark"},
    {S::Solid, T::Rock, R::Fill, 0, "rock fill, cracked"},
    {S::FloorDownRight, T::Rock, R::Slope, 0, "rock floor, 45° falling to the right (bare)"},
    {S::CeilingUpRightLow, T::Rock, R::Slope, 0, "rock ceiling, gentle rise, lower half"},
    {S::FloorUpRightLow, T::Rock, R::Slope, 0, "rock floor, gentle rise, lower half (pebbles)"},
    {S::FloorDownRightLow, T::Rock, R::Slope, 0, "rock floor, gentle fall, lower half (pebbles)"},
    {S::CeilingDownRightLow, T::Rock, R::Slope, 0, "rock ceiling, gentle fall, lower half"},
    {S::CeilingUpRightHigh, T::Rock, R::Slope, 0, "rock ceiling, gentle rise, upper half"},
    {S::CeilingUpRightHigh, T::Rock, R::Slope, 0, "rock ceiling, gentle rise, upper half (drips)"},
    {S::CeilingDownRightHigh, T::Rock, R::Slope, 0, "rock ceiling, gentle fall, upper half"},
    {S::CeilingDownRightHigh, T::Rock, R::Slope, 0, "rock ceiling, gentle fall, upper half (drips)"},
    // Row 2: rock walls and ceilings; organic gentle slopes.
    {S::Solid, T::Rock, R::Edge, kLeft, "rock, surface on the left (wall)"},
    {S::CeilingDownRight, T::Rock, R::Slope, 0, "rock ceiling, 45° falling to the right"},
    {S::Solid, T::Rock, R::Edge, kRight, "rock, surface on the right (wall)"},
    {S::CeilingUpRight, T::Rock, R::Slope, 0, "rock ceiling, 45° rising to the right"},
    {S::CeilingDownRight, T::Rock, R::Slope, 0, "rock ceiling, 45° falling to the right (drips)"},
    {S::Solid, T::Rock, R::Fill, 0, "rock fill, ore veins"},
    {S::Solid, T::Rock, R::Fill, 0, "rock fill, pebbles"},
    {S::CeilingUpRight, T::Rock, R::Slope, 0, "rock ceiling, 45° rising to the right (drips)"},
    {S::CeilingDownRightLow, T::Organic, R::Slope, 0, "flesh ceiling, gentle fall, lower half"},
    {S::FloorDownRightLow, T::Organic, R::Slope, 0, "flesh floor, gentle fall, lower half"},
    {S::FloorUpRightLow, T::Organic, R::Slope, 0, "flesh floor, gentle rise, lower half"},
    {S::CeilingUpRightLow, T::Organic, R::Slope, 0, "flesh ceiling, gentle rise, lower half"},
    {S::CeilingDownRightHigh, T::Organic, R::Slope, 0, "flesh ceiling, gentle fall, upper half"},
    {S::CeilingDownRightHigh, T::Organic, R::Slope, 0, "flesh ceiling, gentle fall, upper half (tendrils)"},
    {S::CeilingUpRightHigh, T::Organic, R::Slope, 0, "flesh ceiling, gentle rise, upper half"},
    {S::CeilingUpRightHigh, T::Organic, R::Slope, 0, "flesh ceiling, gentle rise, upper half (tendrils)"},
    // Row 3: rock outer corners and slopes; organic gentle floors and backdrops.
    {S::Solid, T::Rock, R::Edge, kTop | kLeft, "rock corner, open above and left"},
    {S::Solid, T::Rock, R::Edge, kTop | kRight, "rock corner, open above and right"},
    {S::Solid, T::Rock, R::Edge, kBottom | kLeft, "rock corner, open below and left"},
    {S::Solid, T::Rock, R::Edge, kBottom | kRight, "rock corner, open below and right"},
    {S::Open, T::Rock, R::Backdrop, 0, "distant cave wall, dark"},
    {S::CeilingDownRight, T::Rock, R::Slope, 0, "rock ceiling, 45° falling to the right (bare)"},
    {S::CeilingUpRight, T::Rock, R::Slope, 0, "rock ceiling, 45° rising to the right (bare)"},
    {S::Open, T::Rock, R::Backdrop, 0, "distant rock pillars"},
    {S::Open, T::Organic, R::Backdrop, 0, "membrane wall in the dark"},
    {S::FloorDownRightLow, T::Organic, R::Slope, 0, "flesh floor, gentle fall, lower half (nodules)"},
    {S::FloorUpRightLow, T::Organic, R::Slope, 0, "flesh floor, gentle rise, lower half (nodules)"},
    {S::Open, T::Organic, R::Backdrop, 0, "floating spores"},
    {S::Open, T::Organic, R::Backdrop, 0, "vein-lit membrane"},
    {S::FloorDownRightHigh, T::Organic, R::Slope, 0, "flesh floor, gentle fall, upper half"},
    {S::FloorUpRightHigh, T::Organic, R::Slope, 0, "flesh floor, gentle rise, upper half"},
    {S::Open, T::Organic, R::Backdrop, 0, "hanging tendrils in the dark"},
    // Row 4: metal.
    {S::Open, T::Metal, R::Backdrop, 0, "bulkhead wall behind"},
    {S::Solid, T::Metal, R::Fill, 0, "riveted steel plate"},
    {S::Solid, T::Metal, R::Fill, 0, "steel plate with vent"},
    {S::FloorDownRight, T::Metal, R::Slope, 0, "steel ramp, 45° falling to the right"},
    {S::FloorUpRight, T::Metal, R::Slope, 0, "steel ramp, 45° rising to the right"},
    {S::CeilingDownRight, T::Metal, R::Slope, 0, "steel ceiling, 45° falling to the right"},
    {S::CeilingUpRight, T::Metal, R::Slope, 0, "steel ceiling, 45° rising to the right"},
    {S::Solid, T::Metal, R::Edge, kTop, "steel deck, surface on top"},
    {S::Solid, T::Metal, R::Edge, kBottom, "steel, surface below"},
    {S::Solid, T::Metal, R::Edge, kLeft, "steel wall, surface on the left"},
    {S::Solid, T::Metal, R::Edge, kRight, "steel wall, surface on the right"},
    {S::Open, T::Metal, R::Backdrop, 0, "girder lattice behind"},
    {S::Open, T::Metal, R::Backdrop, 0, "pipes behind"},
    {S::Solid, T::Metal, R::Edge, kTop | kBottom | kLeft | kRight, "steel crate, free-standing"},
    {S::Open, T::Metal, R::Backdrop, 0, "lit window behind"},
    {S::Solid, T::Metal, R::Fill, 0, "hazard-striped plate"},
    // Row 5: crystal.
    {S::Solid, T::Crystal, R::Fill, 0, "crystal rock fill"},
    {S::Solid, T::Crystal, R::Fill, 0, "crystal rock fill, facets"},
    {S::Solid, T::Crystal, R::Fill, 0, "crystal rock fill, deep glow"},
    {S::FloorDownRight, T::Crystal, R::Slope, 0, "crystal floor, 45° falling to the right"},
    {S::FloorUpRight, T::Crystal, R::Slope, 0, "crystal floor, 45° rising to the right"},
    {S::CeilingDownRight, T::Crystal, R::Slope, 0, "crystal ceiling, 45° falling to the right"},
    {S::CeilingUpRight, T::Crystal, R::Slope, 0, "crystal ceiling, 45° rising to the right"},
    {S::Solid, T::Crystal, R::Edge, kTop, "crystal, surface on top"},
    {S::Solid, T::Crystal, R::Edge, kBottom, "crystal, surface below"},
    {S::Solid, T::Crystal, R::Edge, kLeft, "crystal, surface on the left"},
    {S::Solid, T::Crystal, R::Edge, kRight, "crystal, surface on the right"},
    {S::Solid, T::Crystal, R::Fill, 0, "crystal rock fill, gem cluster"},
    {S::Open, T::Crystal, R::Backdrop, 0, "distant crystal glow"},
    {S::Open, T::Crystal, R::Backdrop, 0, "distant crystal spires"},
    {S::Open, T::Crystal, R::Backdrop, 0, "glittering dust"},
    {S::Solid, T::Crystal, R::Edge, kTop | kBottom | kLeft | kRight, "crystal boulder, free-standing"},
    // Row 6: organic.
    {S::FloorDownRight, T::Organic, R::Slope, 0, "flesh floor, 45° falling to the right (nodules)"},
    {S::FloorUpRight, T::Organic, R::Slope, 0, "flesh floor, 45° rising to the right (nodules)"},
    {S::Solid, T::Organic, R::Fill, 0, "flesh fill"},
    {S::FloorDownRight, T::Organic, R::Slope, 0, "flesh floor, 45° falling to the right"},
    {S::FloorUpRight, T::Organic, R::Slope, 0, "flesh floor, 45° rising to the right"},
    {S::CeilingDownRight, T::Organic, R::Slope, 0, "flesh ceiling, 45° falling to the right"},
    {S::CeilingUpRight, T::Organic, R::Slope, 0, "flesh ceiling, 45° rising to the right"},
    {S::Solid, T::Organic, R::Edge, kTop, "flesh, surface on top"},
    {S::Solid, T::Organic, R::Edge, kBottom, "flesh, surface below"},
    {S::Solid, T::Organic, R::Edge, kLeft, "flesh, surface on the left"},
    {S::Solid, T::Organic, R::Edge, kRight, "flesh, surface on the right"},
    {S::Solid, T::Organic, R::Fill, 0, "flesh fill, veins"},
    // Ground walkers take this chip for a "/" slope although the ship collides with it as a
    // block: keep it inside masses, away from walking enemies.
    {S::Solid, T::Organic, R::Fill, 0, "flesh fill, eggs (keep inside masses)"},
    {S::Solid, T::Organic, R::Fill, 0, "flesh fill, ribs"},
    {S::Solid, T::Organic, R::Edge, kTop | kLeft, "flesh corner, open above and left"},
    {S::Solid, T::Organic, R::Edge, kTop | kRight, "flesh corner, open above and right"},
    // Row 7: ruins (masonry).
    {S::Solid, T::Ruins, R::Fill, 0, "masonry fill"},
    {S::Solid, T::Ruins, R::Fill, 0, "masonry fill, large blocks"},
    {S::Solid, T::Ruins, R::Fill, 0, "masonry fill, carved"},
    {S::FloorDownRight, T::Ruins, R::Slope, 0, "masonry stairs, 45° falling to the right"},
    {S::FloorUpRight, T::Ruins, R::Slope, 0, "masonry stairs, 45° rising to the right"},
    {S::CeilingDownRight, T::Ruins, R::Slope, 0, "masonry vault, 45° falling to the right"},
    {S::CeilingUpRight, T::Ruins, R::Slope, 0, "masonry vault, 45° rising to the right"},
    {S::Solid, T::Ruins, R::Edge, kTop, "masonry, surface on top"},
    {S::Solid, T::Ruins, R::Edge, kBottom, "masonry, surface below"},
    {S::Solid, T::Ruins, R::Edge, kLeft, "masonry, surface on the left"},
    {S::Solid, T::Ruins, R::Edge, kRight, "masonry, surface on the right"},
    {S::Solid, T::Ruins, R::Edge, kTop | kLeft, "masonry corner, open above and left"},
    {S::Solid, T::Ruins, R::Edge, kTop | kRight, "masonry corner, open above and right"},
    {S::Solid, T::Ruins, R::Edge, kBottom | kLeft, "masonry corner, open below and left"},
    {S::Solid, T::Ruins, R::Edge, kBottom | kRight, "masonry corner, open below and right"},
    {S::Solid, T::Ruins, R::Edge, kLeft | kRight, "masonry pillar"},
    // Row 8: ruins and organic backdrops, metal and crystal corners, a crystal ridge.
    {S::Open, T::Ruins, R::Backdrop, 0, "distant arches"},
    {S::Open, T::Ruins, R::Backdrop, 0, "crumbling wall behind"},
    {S::Open, T::Organic, R::Backdrop, 0, "glowing pods in the dark"},
    {S::Solid, T::Metal, R::Edge, kTop | kLeft, "steel corner, open above and left"},
    {S::Solid, T::Metal, R::Edge, kTop | kRight, "steel corner, open above and right"},
    {S::Solid, T::Metal, R::Edge, kBottom | kLeft, "steel corner, open below and left"},
    {S::Solid, T::Metal, R::Edge, kBottom | kRight, "steel corner, open below and right"},
    {S::FloorUpRight, T::Crystal, R::Slope, 0, "crystal floor, 45° rising to the right (shards)"},
    {S::Solid, T::Crystal, R::Edge, kTop, "crystal ridge, surface on top (shards)"},
    {S::FloorDownRight, T::Crystal, R::Slope, 0, "crystal floor, 45° falling to the right (shards)"},
    {S::Solid, T::Crystal, R::Edge, kTop | kLeft, "crystal corner, open above and left"},
    {S::Solid, T::Crystal, R::Edge, kTop | kRight, "crystal corner, open above and right"},
    {S::Solid, T::Crystal, R::Edge, kBottom | kLeft, "crystal corner, open below and left"},
    {S::Solid, T::Crystal, R::Edge, kBottom | kRight, "crystal corner, open below and right"},
    {S::Solid, T::Organic, R::Edge, kBottom | kLeft, "flesh corner, open below and left"},
    {S::Solid, T::Organic, R::Edge, kBottom | kRight, "flesh corner, open below and right"},
    // Row 9: backdrops and fill variants.
    {S::Open, T::Metal, R::Backdrop, 0, "control lights behind"},
    {S::Open, T::Crystal, R::Backdrop, 0, "faint crystal veins behind"},
    {S::Open, T::Organic, R::Backdrop, 0, "roots behind"},
    {S::Solid, T::Rock, R::Fill, 0, "rock fill, gold ore"},
    {S::Solid, T::Rock, R::Fill, 0, "rock fill, fossil"},
    {S::Solid, T::Metal, R::Fill, 0, "machinery panel"},
    {S::Solid, T::Metal, R::Fill, 0, "steel grille"},
    {S::Solid, T::Crystal, R::Fill, 0, "crystal rock fill, large gem"},
    {S::Solid, T::Organic, R::Fill, 0, "flesh fill, eye"},
    {S::Solid, T::Organic, R::Fill, 0, "flesh fill, pores"},
    {S::Solid, T::Ruins, R::Fill, 0, "masonry fill, glyph stone"},
    {S::Solid, T::Rock, R::Edge, kTop, "rock, surface on top (grass)"},
    {S::Solid, T::Rock, R::Edge, kBottom, "rock, surface below (roots)"},
    {S::Solid, T::Metal, R::Edge, kTop, "steel landing pad, surface on top"},
    {S::Solid, T::Crystal, R::Edge, kTop, "crystal, surface on top (shards)"},
    {S::Solid, T::Organic, R::Edge, kTop, "flesh, surface on top (cilia)"},
    // Row 10: pillars, ledges and a metal hanging wedge.
    {S::Solid, T::Rock, R::Edge, kLeft | kRight, "rock pillar"},
    {S::Solid, T::Rock, R::Edge, kTop | kBottom, "rock ledge"},
    {S::Solid, T::Metal, R::Edge, kLeft | kRight, "steel column"},
    {S::Solid, T::Metal, R::Edge, kTop | kBottom, "steel girder bridge"},
    {S::Solid, T::Organic, R::Edge, kTop | kBottom, "flesh strand"},
    {S::Solid, T::Ruins, R::Edge, kTop | kBottom, "masonry bridge"},
    {S::Solid, T::Crystal, R::Edge, kTop | kBottom, "crystal ledge"},
    {S::CeilingDownRight, T::Metal, R::Slope, 0, "steel ceiling, 45° falling to the right (lit)"},
    {S::Solid, T::Metal, R::Edge, kBottom, "steel, surface below (lamp)"},
    {S::CeilingUpRight, T::Metal, R::Slope, 0, "steel ceiling, 45° rising to the right (lit)"},
}};

// One entry shared by the 85 numbers 170..254. It lies outside the table, so FindChip cannot
// return it, and a search for the Bedrock theme ends in -1.
constexpr ChipInfo kBedrock = {S::Solid, T::Bedrock, R::Reserved, 0,
                               "bedrock (no designed use; solid everywhere)"};
// Solid, even though the editor shows this chip for empty cells. Code that means "nothing here"
// has to use an open chip such as 0, not 255.
constexpr ChipInfo kEditorBackdrop = {S::Solid, T::None, R::Reserved, 0,
                                      "map editor backdrop for empty cells"};

// Which side of a straight surface line through the cell is solid. The line runs from
// (0, y0) to (32, y1); the pixel's centre decides.
bool BelowLine(int px, int py, double y0, double y1) {
  // Sampling at the pixel's centre, half a pixel in, treats both ends of the line alike: columns 0
  // and 31 sit at 0.5 and 31.5, equally far from the cell's borders.
  const double x = px + 0.5;
  // Linear interpolation along the line. For y0 = 32, y1 = 16 and px = 31, it gives 32 - 16 * 31.5
  // / 32 = 16.25.
  const double lineY = y0 + (y1 - y0) * x / kChipSize;
  // True means the pixel is under the line on screen, as y grows downwards. With lineY = 16.25,
  // row 16 (centre 16.5) is below and row 15 (centre 15.5) is not. On the half-height lines used
  // here lineY ends in .25 or .75 while centres end in .5, so no centre falls exactly on the line.
  return py + 0.5 > lineY;
}

}  // namespace

// Accepts any int and returns a reference to a constant with static lifetime, so callers may keep
// it. The ranges are tested in order: 169 reads the table, 170 gives bedrock, and 255, 256 or -1
// give the editor backdrop.
const ChipInfo& ChipInfoOf(int chip) {
  // The chip number is the table index, so an entry inserted or removed in the middle renumbers
  // all the chips after it. A new entry belongs at the end, together with a higher
  // kDefinedChipCount; if the count grows without an entry, the gap is filled with a zeroed one
  // whose description is null.
  if (chip >= 0 && chip < kDefinedChipCount) return kDefinedChips[chip];
  if (chip >= kDefinedChipCount && chip < kEditorBackdropChip) return kBedrock;
  // Also catches the -1 of a failed FindChip. That result then reads as a solid block instead of
  // indexing outside the table.
  return kEditorBackdrop;
}

// Floor and ceiling shapes with the same surface line share a class, so the number gives the line
// but not which side of it is solid. The mapping therefore cannot be reversed: class 3 may come
// from FloorUpRightLow or CeilingUpRightLow.
int ShipClassOfShape(ChipShape shape) {
  switch (shape) {
    case S::Open: return 0;
    case S::FloorUpRight:
    case S::CeilingUpRight: return 1;
    case S::FloorDownRight:
    case S::CeilingDownRight: return 2;
    // Classes 3 and 4 have their surface in the lower half of the cell, 5 and 6 in the upper half.
    // Within each pair the odd number rises to the right and the even one falls.
    case S::FloorUpRightLow:
    case S::CeilingUpRightLow: return 3;
    case S::FloorDownRightLow:
    case S::CeilingDownRightLow: return 4;
    case S::FloorUpRightHigh:
    case S::CeilingUpRightHigh: return 5;
    case S::FloorDownRightHigh:
    case S::CeilingDownRightHigh: return 6;
    case S::Solid: return 7;
  }
  // Reached only by a value that is not a named shape, such as a bad cast; it counts as solid, as
  // in ShapePixelSolid. Leaving out a default case lets compilers warn when a new shape is not
  // handled.
  return 7;
}

// Each ceiling shape is the exact complement of the floor shape with the same line, so inside the
// cell every pixel belongs to one of the two. Keep both sides in step when changing a test, or the
// pair will overlap or leave a gap.
bool ShapePixelSolid(ChipShape shape, int px, int py) {
  // Pixels outside the cell are open for every shape, Solid included. The neighbouring chip is not
  // consulted, so a caller working in map pixels must first pick the chip and reduce the
  // coordinates to 0..31.
  if (px < 0 || py < 0 || px >= kChipSize || py >= kChipSize) return false;
  // 45° diagonals: pixels whose centre lies exactly on the line go to the floor side, so
  // a floor chip and the matching ceiling chip tile a full block.
  switch (shape) {
    case S::Open: return false;
    case S::Solid: return true;
    // The centre lies on the "/" diagonal when (px + 0.5) + (py + 0.5) = 32, that is px + py = 31,
    // and >= gives those pixels to the floor. Column 0 is solid only in row 31, column 31 in all
    // 32 rows. The floor covers 528 pixels and its ceiling the other 496.
    case S::FloorUpRight: return px + py >= kChipSize - 1;
    case S::CeilingUpRight: return px + py < kChipSize - 1;
    // On the "\" diagonal the centres on the line have py == px, and they go to the floor here
    // too. Column 0 is solid from top to bottom, column 31 only in row 31.
    case S::FloorDownRight: return py >= px;
    case S::CeilingDownRight: return py < px;
    // The thin wedge starts with nothing: in column 0 the line is at 31.75, below the centre of
    // row 31, so no pixel is solid. By column 31 rows 16..31 are solid.
    case S::FloorUpRightLow: return BelowLine(px, py, 32, 16);
    // Negating the floor's test, rather than writing a second comparison, keeps the two shapes
    // complementary.
    case S::CeilingUpRightLow: return !BelowLine(px, py, 32, 16);
    // Continues the Low half without a step: column 0 here has rows 16..31 solid, the same as
    // column 31 of FloorUpRightLow. Column 31 is solid throughout and meets a full block.
    case S::FloorUpRightHigh: return BelowLine(px, py, 16, 0);
    case S::CeilingUpRightHigh: return !BelowLine(px, py, 16, 0);
    // A falling slope runs High then Low, the reverse of a rising one. This half goes from a full
    // column at the left to rows 16..31 at the right, where FloorDownRightLow takes over at the
    // same height.
    case S::FloorDownRightHigh: return BelowLine(px, py, 0, 16);
    case S::CeilingDownRightHigh: return !BelowLine(px, py, 0, 16);
    case S::FloorDownRightLow: return BelowLine(px, py, 16, 32);
    case S::CeilingDownRightLow: return !BelowLine(px, py, 16, 32);
  }
  return true;
}

// The two kinds of bad input differ: a chip number out of range reads as solid inside the cell,
// while a pixel out of range reads as open whatever the chip.
bool ChipPixelSolid(int chip, int px, int py) {
  return ShapePixelSolid(ChipInfoOf(chip).shape, px, py);
}

// Returns the lowest-numbered match, so table order picks between variants. A rock "/" floor gives
// chip 1, not the mossy 5 or the bare 20; an organic "\" floor gives 96, the one with nodules,
// because it comes before the plain 99.
int FindChip(ChipTheme theme, ChipShape shape, std::uint8_t exposed) {
  for (int chip = 1; chip < kDefinedChipCount; ++chip) {
    const ChipInfo& info = kDefinedChips[chip];
    if (info.theme != theme || info.shape != shape) continue;
    // Backdrops carry no exposed bits, so without this test a request for Open would match one of
    // them. As the table's Open entries are all Backdrop or Empty, such a request ends in -1;
    // FindBackdropChips is the way to get them.
    if (info.role == R::Backdrop || info.role == R::Empty) continue;
    // The sides must match exactly, not merely include the wanted ones. Rock with kTop gives chip
    // 16, and rock with kTop | kLeft gives the corner 48. Asking for exposed sides on a slope
    // finds nothing, since slopes store 0.
    if (info.exposed == exposed) return chip;
  }
  // A normal outcome that callers must check: metal, for example, has 45° slopes but no gentle
  // ones, so FloorUpRightLow in that theme ends here.
  return -1;
}

// The caller provides room for at least `capacity` ints; entries past the returned count are left
// untouched. Ruins yields two chips, 128 and 129.
int FindBackdropChips(ChipTheme theme, int* chips, int capacity) {
  int count = 0;
  // The capacity test comes before each write, so a capacity of zero or less writes nothing and
  // returns 0. Rock with capacity 3 gives 4, 7, 8 and stops, though five more would match; a
  // result equal to the capacity may therefore be incomplete.
  for (int chip = 1; chip < kDefinedChipCount && count < capacity; ++chip) {
    const ChipInfo& info = kDefinedChips[chip];
    if (info.theme == theme && info.role == R::Backdrop) chips[count++] = chip;
  }
  return count;
}

// Returns string literals, which the caller must not free. The result is not null even for a value
// outside the enum.
const char* ChipThemeName(ChipTheme theme) {
  switch (theme) {
    case T::None: return "none";
    case T::Rock: return "rock";
    case T::Metal: return "metal";
    case T::Crystal: return "crystal";
    case T::Organic: return "organic";
    case T::Ruins: return "ruins";
    case T::Bedrock: return "bedrock";
  }
  return "?";
}

// The names draw the surface line as a slash and add "low" or "high" for the half-height shapes.
// They are distinct for all the named shapes, so text output can tell them apart.
const char* ChipShapeName(ChipShape shape) {
  switch (shape) {
    case S::Open: return "open";
    case S::Solid: return "solid";
    case S::FloorUpRight: return "floor /";
    // The doubled backslash is an escape; the text holds a single one.
    case S::FloorDownRight: return "floor \\";
    case S::CeilingUpRight: return "ceiling /";
    case S::CeilingDownRight: return "ceiling \\";
    case S::FloorUpRightLow: return "floor / low";
    case S::FloorUpRightHigh: return "floor / high";
    case S::FloorDownRightHigh: return "floor \\ high";
    case S::FloorDownRightLow: return "floor \\ low";
    case S::CeilingUpRightLow: return "ceiling / low";
    case S::CeilingUpRightHigh: return "ceiling / high";
    case S::CeilingDownRightHigh: return "ceiling \\ high";
    case S::CeilingDownRightLow: return "ceiling \\ low";
  }
  // Keeps the result printable when the value is not a named shape.
  return "?";
}

}  // namespace dusk
