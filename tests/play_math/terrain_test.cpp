/*
 * Checks how map chips are sorted into open, sloped and solid, and how positions are turned into
 * cells of the map. The chip tests compare the classifiers with sets written out by hand. The cell
 * tests put known chips into a small map and read them back through a TerrainView, in cell units
 * for the solid and slope queries and in pixels, 32 to a cell, for CellFromPixel. Positions
 * outside the map wrap round to the other side, and damaged sizes or wild coordinates must still
 * end inside the grid.
 */
#include "game/play/terrain.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <vector>

#include "game/play/fast_math.h"

namespace dusk {
namespace {

// Both ends of a span are included, so {2, 2} is a single chip.
std::set<int> Range(std::initializer_list<std::pair<int, int>> spans) {
  std::set<int> chips;
  for (auto [low, high] : spans)
    for (int c = low; c <= high; ++c) chips.insert(c);
  return chips;
}

TEST(TerrainChips, ClassSevenIsEveryOtherChipUpTo169) {
  const std::set<int> solid = Range({{2, 2}, {16, 19}, {21, 22}, {32, 32}, {34, 34}, {37, 38},
                                     {48, 51}, {65, 66}, {71, 74}, {77, 77}, {79, 82},
                                     {87, 91}, {95, 95}, {98, 98}, {103, 114}, {119, 127},
                                     {131, 134}, {136, 136}, {138, 143}, {147, 166},
                                     {168, 168}});
  const std::set<int> open = {0,  4,  7,  8,  11, 12, 15,  52,  55,  56,  59,  60,  63,
                              64, 75, 76, 78, 92, 93, 94, 128, 129, 130, 144, 145, 146};
  // The two sets have no chip in common, and a chip in neither must be a slope. All five checks
  // run on each chip, so moving one to another class means changing these sets and the classifiers
  // together.
  for (int chip = 0; chip < kShapedChipCount; ++chip) {
    int shape = ShipShapeClass(chip);
    EXPECT_EQ(shape == kShapeSolid, solid.count(chip) == 1) << chip;
    EXPECT_EQ(shape == kShapeOpen, open.count(chip) == 1) << chip;
    EXPECT_EQ(IsOpenChip(chip), open.count(chip) == 1) << chip;
    EXPECT_EQ(BlocksShots(chip), open.count(chip) == 0) << chip;
    // The wide partial set is exactly the slope classes 1..6.
    EXPECT_EQ(IsPartialChipWide(chip), shape >= 1 && shape <= 6) << chip;
  }
}

TEST(TerrainChips, PartialSetsAndSlopeSides) {
  const std::set<int> partial = {1,  3,  5,  6,  9,  10, 20, 23,  25,  26,  28,  29,  30,
                                 31, 33, 35, 36, 39, 41, 42, 44,  45,  46,  47,  53,  54,
                                 57, 58, 67, 68, 69, 70, 83, 84,  85,  86,  96,  97,  99,
                                 100, 101, 102, 115, 116, 117, 118, 135, 137, 167, 169};
  // Runs past both ends of the shaped chips on purpose: negative numbers and those above 169 must
  // not count as partial.
  for (int chip = -5; chip < 300; ++chip) EXPECT_EQ(IsPartialChip(chip), partial.count(chip) == 1) << chip;

  // `shape` and `side` are separate answers: chip 13 has a slope class but side 0, and chip 108 is
  // solid but has side 2.
  struct Case { int chip; int shape; int side; };
  const Case cases[] = {
      {1, 1, 2},   {3, 2, 1},   {9, 3, 2},   {10, 4, 1},  {13, 5, 0}, {14, 6, 0},
      {108, 7, 2},  // a solid block for the ship, yet slope side 2
      {118, 1, 2}, {167, 2, 1}, {169, 1, 2}, {0, 0, 0},   {2, 7, 0},  {170, 7, 0},
      {200, 7, 0}, {255, 7, 0}, {-1, 7, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ShipShapeClass(c.chip), c.shape) << c.chip;

  auto map = std::make_unique<StageMap>();
  ResetToNewStageMap(*map);
  map->width = map->height = 8;
  // Made once, before any chip is set, yet it sees each later SetChip: the view reads the map's
  // own chips, so the map must outlive it.
  TerrainView view = MakeTerrainView(*map);
  for (const Case& c : cases) {
    SetChip(*map, 2, 2, c.chip);
    EXPECT_EQ(SlopeSideAt(view, 2.5f, 2.5f), c.side) << c.chip;
  }
}

class TerrainCells : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildFastMathTables();
    map_ = std::make_unique<StageMap>();
    ResetToNewStageMap(*map_);
    // Width and height differ so that a mix-up of the axes shows. In pixels the map is 320 by 192.
    map_->width = 10;
    map_->height = 6;
    // Mark each column of row 0 and each row of column 0 with its own chip.
    for (int x = 0; x < 10; ++x) SetChip(*map_, x, 0, 100 + x);
    // Starts at 1 because the corner cell already has chip 100 from the loop over the columns.
    for (int y = 1; y < 6; ++y) SetChip(*map_, 0, y, 150 + y);
  }
  TerrainView View() const { return MakeTerrainView(*map_); }
  std::unique_ptr<StageMap> map_;
};

TEST_F(TerrainCells, CellCoordinatesWrapOnceThenTruncate) {
  struct Case { float x, y; int expectedX; };
  // The wrap comes before the truncation: -0.5 + 10 = 9.5 gives column 9, where truncating first
  // would give 0. At the other end 19.5 - 10 = 9.5 gives 9 as well.
  const Case cases[] = {
      {-0.5f, 0.0f, 9},  // wraps to width - 0.5: the last column
      {10.0f, 0.0f, 0},  // exactly width reads column 0
      {3.99f, 0.0f, 3},  // truncated toward zero after wrapping
      {9.999f, 0.2f, 9},
      {-10.0f, 0.0f, 0},
      {19.5f, 0.0f, 9},
  };
  for (const Case& c : cases) {
    // Chips 100..109 are all class 7; read back which column was hit through the slope side
    // of a marker placed in it.
    SetChip(*map_, c.expectedX, 0, 1);  // slope side 2
    EXPECT_EQ(SlopeSideAt(View(), c.x, c.y), 2) << c.x;
    // Puts the column's own chip back so that the marker does not outlast its case.
    SetChip(*map_, c.expectedX, 0, 100 + c.expectedX);
  }
  // Rows wrap the same way: -0.5 reads the last row.
  SetChip(*map_, 0, 5, 3);  // slope side 1
  // -0.5 + 6 = 5.5, which is row 5.
  EXPECT_EQ(SlopeSideAt(View(), 0.5f, -0.5f), 1);
}

TEST_F(TerrainCells, SolidTestsBySet) {
  // The digit is the countPartial argument. Chip 13 tells the two tests apart: the plain one does
  // not know it as partial and calls it solid either way, while the wide one does so only when
  // partial chips count.
  struct Case { int chip; bool plain0, plain1, wide0, wide1; };
  const Case cases[] = {
      {0, false, false, false, false},  // open
      {1, false, true, false, true},    // partial in both sets
      {13, true, true, false, true},    // partial only in the wide set
      {2, true, true, true, true},      // solid block
      {200, true, true, true, true},    // above 169: solid whatever countPartial says
  };
  for (const Case& c : cases) {
    SetChip(*map_, 4, 3, c.chip);
    EXPECT_EQ(IsSolidCell(View(), 4.5f, 3.5f, false), c.plain0) << c.chip;
    EXPECT_EQ(IsSolidCell(View(), 4.5f, 3.5f, true), c.plain1) << c.chip;
    EXPECT_EQ(IsSolidCellWide(View(), 4.5f, 3.5f, false), c.wide0) << c.chip;
    EXPECT_EQ(IsSolidCellWide(View(), 4.5f, 3.5f, true), c.wide1) << c.chip;
  }
}

TEST_F(TerrainCells, CellFromPixelTruncatesDividesAndWraps) {
  struct Case { float px, py; MapCell cell; };
  // The division is truncated first and the cell wrapped afterwards: -33 / 32 gives -1, which
  // wraps to 9, while -1 / 32 gives 0 and stays. In the far case 1e9 / 32 = 31250000, so the
  // column is 0, and the row works out as 5 - 1 = 4.
  const Case cases[] = {
      {0.0f, 0.0f, {0, 0}},     {31.9f, 0.0f, {0, 0}},  {32.0f, 0.0f, {1, 0}},
      {-1.0f, 0.0f, {0, 0}},    // -1 / 32 is 0 toward zero
      {-33.0f, -40.0f, {9, 5}}, {320.0f, 192.0f, {0, 0}}, {319.0f, 191.0f, {9, 5}},
      {639.0f, 0.0f, {9, 0}},   // still in range after one wrap
      {1e9f, -1e9f, {(31250000 % 10), 5 - ((31250000 - 1) % 6)}},  // far off: wrapped fully
  };
  for (const Case& c : cases) {
    MapCell cell = CellFromPixel(View(), c.px, c.py);
    EXPECT_EQ(cell.x, c.cell.x) << c.px;
    EXPECT_EQ(cell.y, c.cell.y) << c.py;
  }
  // 100 / 32 gives column 3 and 10 / 32 gives row 0, where SetUp placed chip 100 + 3.
  EXPECT_EQ(ChipAtCell(View(), CellFromPixel(View(), 100.0f, 10.0f)), 103);
}

TEST_F(TerrainCells, DamagedMapsAndWildCoordinatesStayInsideTheGrid) {
  // 255.99999f is stored as the largest float below 256, so it lies just inside the widest grid.
  const float wild[] = {std::numeric_limits<float>::quiet_NaN(),
                        std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity(), 3e9f, -3e9f, 255.99999f};
  // The view limits the sizes to 1 to 256: 0 and -7 become 1, while 300 and INT32_MAX become 256.
  for (std::int32_t size : {0, -7, 1, 256, 300, INT32_MAX}) {
    map_->width = size;
    map_->height = size;
    TerrainView view = MakeTerrainView(*map_);
    EXPECT_GE(view.width, 1);
    EXPECT_LE(view.width, 256);
    for (float a : wild) {
      for (float b : wild) {
        MapCell cell = CellFromPixel(view, a, b);
        EXPECT_TRUE(cell.x >= 0 && cell.x < view.width && cell.y >= 0 && cell.y < view.height);
        // The answers are not compared, since for such input the calls only have to return.
        IsSolidCell(view, a, b, true);
        IsSolidCellWide(view, a, b, false);
        SlopeSideAt(view, a, b);
      }
    }
  }
}

}  // namespace
}  // namespace dusk
