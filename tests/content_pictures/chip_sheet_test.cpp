// The map chips collide as they look: chip by chip, the opaque pixels of MAPCHIP.bmp must be
// exactly the solid region of the chip's terrain class.

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <set>

#include "tools/content/common/chip_shapes.h"
#include "tools/content/pictures/chip_sheet.h"
#include "tools/content/pictures/sheet_io.h"

namespace dusk {
namespace {

// The ship's terrain classes of chips 0..169, as the collision rules give them.
const std::array<std::set<int>, 7> kClassChips = {{
    {0, 4, 7, 8, 11, 12, 15, 52, 55, 56, 59, 60, 63, 64, 75, 76, 78, 92, 93, 94, 128, 129, 130, 144, 145, 146},
    {1, 5, 20, 35, 39, 54, 68, 70, 84, 86, 97, 100, 102, 116, 118, 135, 169},
    {3, 6, 23, 33, 36, 53, 67, 69, 83, 85, 96, 99, 101, 115, 117, 137, 167},
    {9, 24, 25, 42, 43, 58},
    {10, 26, 27, 40, 41, 57},
    {13, 28, 29, 46, 47, 62},
    {14, 30, 31, 44, 45, 61},
}};
// Slope chips that count as solid even for the partial-cell tests: the thick halves.
const std::set<int> kThickHalfSlopes = {13, 14, 24, 27, 40, 43, 61, 62};

int ExpectedClass(int chip) {
  for (int cls = 0; cls < 7; ++cls)
    if (kClassChips[cls].count(chip)) return cls;
  return 7;
}

bool Opaque(const QImage& sheet, int chip, int px, int py) {
  const QRgb c = sheet.pixel((chip % 16) * 32 + px, (chip / 16) * 32 + py);
  return (c & 0xFFFFFFu) != kKeyRgb;
}

class ChipSheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { sheet_ = new QImage(DrawChipSheet()); }
  static void TearDownTestSuite() { delete sheet_; }
  static QImage* sheet_;
};
QImage* ChipSheetTest::sheet_ = nullptr;

TEST_F(ChipSheetTest, ShapeTableMatchesTheShipClasses) {
  for (int chip = 0; chip < kChipCount; ++chip)
    EXPECT_EQ(ShipClassOfShape(ChipInfoOf(chip).shape), ExpectedClass(chip)) << "chip " << chip;
}

TEST_F(ChipSheetTest, OpaquePixelsAreExactlyTheSolidRegion) {
  ASSERT_EQ(sheet_->size(), QSize(512, 512));
  for (int chip = 0; chip < kChipCount; ++chip) {
    const ChipInfo& info = ChipInfoOf(chip);
    if (info.role == ChipRole::Backdrop) continue;  // open background art, checked below
    int wrong = 0;
    for (int py = 0; py < 32; ++py)
      for (int px = 0; px < 32; ++px)
        wrong += Opaque(*sheet_, chip, px, py) != ChipPixelSolid(chip, px, py);
    EXPECT_EQ(wrong, 0) << "chip " << chip << " (" << info.description << ")";
  }
}

// The surface of each slope class, measured column by column from the solid region: where
// the boundary between open and solid lies, and on which side the solid part is.
TEST_F(ChipSheetTest, SlopesRunAlongTheirClassLine) {
  struct Line { float y0, y1; };  // surface from (0, y0) to (32, y1)
  const std::array<Line, 7> kLines = {{{0, 0}, {32, 0}, {0, 32}, {32, 16}, {16, 32}, {16, 0}, {0, 16}}};
  for (int cls = 1; cls <= 6; ++cls) {
    for (int chip : kClassChips[cls]) {
      // A floor has its solid part at the bottom of the cell, a ceiling at the top.
      int topRow = 0, bottomRow = 0;
      for (int px = 0; px < 32; ++px) {
        topRow += Opaque(*sheet_, chip, px, 0);
        bottomRow += Opaque(*sheet_, chip, px, 31);
      }
      const bool floor = bottomRow > topRow;
      int thickness = 0;
      for (int px = 0; px < 32; ++px) {
        int solid = 0;
        for (int py = 0; py < 32; ++py) solid += Opaque(*sheet_, chip, px, py);
        const float lineY = kLines[cls].y0 + (kLines[cls].y1 - kLines[cls].y0) * (px + 0.5f) / 32.0f;
        const float expected = floor ? 32.0f - lineY : lineY;
        EXPECT_NEAR(solid, expected, 1.0f) << "chip " << chip << " column " << px;
        thickness += solid;
      }
      if (cls >= 3) {
        // Thick halves hold three quarters of the cell, thin ones a quarter.
        const int expected = kThickHalfSlopes.count(chip) ? 768 : 256;
        EXPECT_NEAR(thickness, expected, 40) << "chip " << chip;
      }
    }
  }
}

TEST_F(ChipSheetTest, OpenChipsAreEmptyOrDarkBackdrop) {
  for (int chip : kClassChips[0]) {
    const ChipInfo& info = ChipInfoOf(chip);
    int lit = 0, opaque = 0;
    for (int py = 0; py < 32; ++py) {
      for (int px = 0; px < 32; ++px) {
        if (!Opaque(*sheet_, chip, px, py)) continue;
        ++opaque;
        const QRgb c = sheet_->pixel((chip % 16) * 32 + px, (chip / 16) * 32 + py);
        lit += (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100 > 80;
      }
    }
    if (chip == 0) EXPECT_EQ(opaque, 0);
    else EXPECT_EQ(info.role, ChipRole::Backdrop) << "chip " << chip;
    EXPECT_EQ(lit, 0) << "open chip " << chip << " has bright pixels that would read as terrain";
  }
}

TEST(ChipShapes, FindChipPicksTheNamedShape) {
  const int floorUp = FindChip(ChipTheme::Rock, ChipShape::FloorUpRight);
  ASSERT_GE(floorUp, 0);
  EXPECT_TRUE(ChipPixelSolid(floorUp, 31, 31));
  EXPECT_FALSE(ChipPixelSolid(floorUp, 0, 0));
  for (ChipTheme theme : {ChipTheme::Rock, ChipTheme::Metal, ChipTheme::Crystal, ChipTheme::Organic, ChipTheme::Ruins}) {
    for (ChipShape shape : {ChipShape::FloorUpRight, ChipShape::FloorDownRight, ChipShape::CeilingUpRight,
                            ChipShape::CeilingDownRight}) {
      EXPECT_GE(FindChip(theme, shape), 0) << ChipThemeName(theme) << " " << ChipShapeName(shape);
    }
    for (std::uint8_t sides : {kSideTop, kSideBottom, kSideLeft, kSideRight}) {
      EXPECT_GE(FindChip(theme, ChipShape::Solid, sides), 0) << ChipThemeName(theme) << " side " << int(sides);
    }
    EXPECT_GE(FindChip(theme, ChipShape::Solid, 0), 0) << ChipThemeName(theme) << " fill";
  }
  EXPECT_EQ(FindChip(ChipTheme::Metal, ChipShape::FloorUpRightLow), -1);
}

}  // namespace
}  // namespace dusk
