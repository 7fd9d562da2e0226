#include "platform/image.h"

#include <gtest/gtest.h>

#include "tests/render/bitmap_fixture.h"

namespace dusk {
namespace {

TEST(BmpImage, ColourKeyBecomesTransparentAndItsNeighboursStayOpaque) {
  const std::uint32_t row[] = {0x1F3345, 0x1F3346, 0x1E3345, 0x000000, 0xFFFFFF};
  const auto bytes =
      testing::MakeBitmap24(5, 2, [&](int x, int y) { return y == 0 ? row[x] : 0x1F3345u; });
  Image image;
  ASSERT_TRUE(DecodeBmpImage(bytes.data(), bytes.size(), image));
  ASSERT_EQ(image.width, 5);
  ASSERT_EQ(image.height, 2);
  EXPECT_EQ(image.pixels[0], 0u);
  EXPECT_EQ(image.pixels[1], 0xFF1F3346u);
  EXPECT_EQ(image.pixels[2], 0xFF1E3345u);
  EXPECT_EQ(image.pixels[3], 0xFF000000u);
  EXPECT_EQ(image.pixels[4], 0xFFFFFFFFu);
  EXPECT_EQ(image.pixels[5], 0u);  // second row, top-down order
}

TEST(BmpImage, BrokenFilesAreRefused) {
  auto bytes = testing::MakeBitmap24(16, 16, [](int, int) { return 0x123456u; });
  Image image;
  // Cut short inside the pixel rows, a wrong magic, and no bytes at all.
  EXPECT_FALSE(DecodeBmpImage(bytes.data(), 60, image));
  EXPECT_TRUE(image.pixels.empty());
  bytes[0] = 'X';
  EXPECT_FALSE(DecodeBmpImage(bytes.data(), bytes.size(), image));
  EXPECT_FALSE(DecodeBmpImage(nullptr, 0, image));
  EXPECT_FALSE(LoadBmpImage("/nonexistent/picture.bmp", image));
}

}  // namespace
}  // namespace dusk
