#include "shared/stagemap/stage_preview.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace dusk {
namespace {

constexpr std::uint8_t kHeader[54] = {
    'B', 'M', 0x36, 0x00, 0x04, 0x00, 0, 0, 0, 0,  // size 262,198; reserved
    54, 0, 0, 0,                                   // pixel offset
    40, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0,           // info size, 256 x 256
    1, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0,           // planes, 32 bits, no compression, size 0
    0xC4, 0x0E, 0, 0, 0xC4, 0x0E, 0, 0,            // 3,780 pixels per metre
    0, 0, 0, 0, 0, 0, 0, 0,                        // colours used, important
};

// Pixel (x, y) counted from the top-left: rows are stored bottom row first.
const std::uint8_t* PixelAt(const StagePreviewImage& image, int x, int y) {
  return image.data() + kPreviewHeaderSize + ((255 - y) * 256 + x) * 4;
}

bool IsSolid(const StagePreviewImage& image, int x, int y) {
  const std::uint8_t* p = PixelAt(image, x, y);
  return p[0] == 15 && p[1] == 200 && p[2] == 30 && p[3] == 0;
}

bool IsBackground(const StagePreviewImage& image, int x, int y) {
  const std::uint8_t* p = PixelAt(image, x, y);
  return p[0] == 69 && p[1] == 51 && p[2] == 31 && p[3] == 0;
}

TEST(StagePreview, HeaderAndPixelOrderAreByteForByte) {
  auto map = std::make_unique<StageMap>();
  ResetToNewStageMap(*map);
  SetChip(*map, 0, 0, 7);      // top-left
  SetChip(*map, 255, 255, 1);  // bottom-right
  SetChip(*map, 10, 20, 300);  // any non-zero chip is solid in the picture
  auto image = std::make_unique<StagePreviewImage>();
  BuildStagePreview(*map, *image);
  EXPECT_EQ(std::memcmp(image->data(), kHeader, sizeof kHeader), 0);
  EXPECT_TRUE(IsSolid(*image, 0, 0));
  EXPECT_EQ(PixelAt(*image, 0, 0) - image->data(), 54 + 255 * 256 * 4);
  EXPECT_TRUE(IsSolid(*image, 255, 255));
  EXPECT_EQ(PixelAt(*image, 255, 255) - image->data(), 54 + 255 * 4);
  EXPECT_TRUE(IsSolid(*image, 10, 20));
  EXPECT_TRUE(IsBackground(*image, 20, 10));
  int solid = 0;
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) solid += IsSolid(*image, x, y);
  EXPECT_EQ(solid, 3);
}

TEST(StagePreview, SizeBoundsAreInclusive) {
  auto map = std::make_unique<StageMap>();
  ResetToNewStageMap(*map);
  map->width = 1;
  map->height = 1;
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) SetChip(*map, x, y, 5);
  auto image = std::make_unique<StagePreviewImage>();
  BuildStagePreview(*map, *image);
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) {
      // Cells 0..1 on each axis show for a 1 x 1 map.
      EXPECT_EQ(IsSolid(*image, x, y), x <= 1 && y <= 1) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace dusk
