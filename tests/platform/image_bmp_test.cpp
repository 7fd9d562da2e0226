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

// A bitmap written by hand: 2 x 2 pixels, the given depth, palette and rows.
std::vector<std::uint8_t> HandMadeBitmap(int bitsPerPixel, std::int32_t height,
                                         const std::vector<std::uint8_t>& palette,
                                         const std::vector<std::uint8_t>& rows) {
  std::vector<std::uint8_t> file(54, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(10, static_cast<std::uint32_t>(54 + palette.size()));
  put32(14, 40);
  put32(18, 2);
  put32(22, static_cast<std::uint32_t>(height));
  file[26] = 1;
  file[28] = static_cast<std::uint8_t>(bitsPerPixel);
  put32(46, static_cast<std::uint32_t>(palette.size() / 4));
  file.insert(file.end(), palette.begin(), palette.end());
  file.insert(file.end(), rows.begin(), rows.end());
  return file;
}

TEST(BmpImage, PalettedAndTopDownThirtyTwoBitPicturesDecode) {
  // 8 bits: entry 0 the key, entry 1 red; bottom-up rows padded to 4 bytes.
  const auto paletted = HandMadeBitmap(8, 2, {0x45, 0x33, 0x1F, 0, 0, 0, 0xFF, 0},
                                       {1, 1, 0, 0, 0, 1, 0, 0});
  Image image;
  ASSERT_TRUE(DecodeBmpImage(paletted.data(), paletted.size(), image));
  EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u}));

  // 32 bits, top-down (negative height): blue, green / the key, white.
  const auto topDown = HandMadeBitmap(32, -2, {},
                                      {0xFF, 0, 0, 0, 0, 0xFF, 0, 0,
                                       0x45, 0x33, 0x1F, 0xFF, 0xFF, 0xFF, 0xFF, 0});
  ASSERT_TRUE(DecodeBmpImage(topDown.data(), topDown.size(), image));
  EXPECT_EQ(image.pixels,
            (std::vector<std::uint32_t>{0xFF0000FFu, 0xFF00FF00u, 0u, 0xFFFFFFFFu}));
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
  // A header that asks for a picture far larger than the file, and one of 100,000 x 100,000.
  auto huge = testing::MakeBitmap24(2, 2, [](int, int) { return 0u; });
  huge[18] = 0x00;
  huge[19] = 0x10;  // 4,096 wide
  EXPECT_FALSE(DecodeBmpImage(huge.data(), huge.size(), image));
  for (int at : {18, 22}) {
    huge[at] = 0xA0, huge[at + 1] = 0x86, huge[at + 2] = 0x01, huge[at + 3] = 0;
  }
  EXPECT_FALSE(DecodeBmpImage(huge.data(), huge.size(), image));
  // Run-length compressed pictures are not read.
  auto compressed = testing::MakeBitmap24(2, 2, [](int, int) { return 0u; });
  compressed[30] = 1;
  EXPECT_FALSE(DecodeBmpImage(compressed.data(), compressed.size(), image));
  EXPECT_FALSE(LoadBmpImage("/nonexistent/picture.bmp", image));
}

}  // namespace
}  // namespace dusk
