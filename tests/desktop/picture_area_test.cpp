// Where the back buffer goes in the window, and the pointer mapping through it, worked by hand.

#include "platform/picture_area.h"

#include <gtest/gtest.h>

namespace dusk {
namespace {

struct FitCase {
  const char* name;
  int backWidth, backHeight;
  int drawableWidth, drawableHeight;
  int windowWidth, windowHeight;
  bool wholeSteps;
  int pixelX, pixelY, pixelWidth, pixelHeight;  // expected, drawable pixels
  float x, y, width, height;                    // expected, window coordinates
};

TEST(PictureArea, BackBufferIsCentredWithItsShapeKept) {
  const FitCase cases[] = {
      {"own size", 1024, 768, 1024, 768, 1024, 768, false, 0, 0, 1024, 768, 0, 0, 1024, 768},
      // 1,000 / 480 = 2.08 times: 1,333 wide, bars at the sides.
      {"fill, wider output", 640, 480, 1600, 1000, 1600, 1000, false, 133, 0, 1333, 1000,
       133, 0, 1333, 1000},
      // 1,280 / 1,024 = 1.25 times: 960 high, bars above and below.
      {"fill, taller output", 1024, 768, 1280, 1024, 1280, 1024, false, 0, 32, 1280, 960,
       0, 32, 1280, 960},
      {"whole steps", 640, 480, 1600, 1000, 1600, 1000, true, 160, 20, 1280, 960,
       160, 20, 1280, 960},
      // Whole steps would cut a back buffer larger than the output: filled instead.
      {"whole steps, smaller output", 1024, 768, 800, 600, 800, 600, true, 0, 0, 800, 600,
       0, 0, 800, 600},
      // A HiDPI display: twice the pixels of the window's coordinates.
      {"HiDPI", 1024, 768, 2560, 1600, 1280, 800, true, 256, 32, 2048, 1536,
       128, 16, 1024, 768},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const PictureArea area = FitBackBuffer(c.backWidth, c.backHeight, c.drawableWidth,
                                           c.drawableHeight, c.windowWidth, c.windowHeight,
                                           c.wholeSteps);
    EXPECT_EQ(area.pixelX, c.pixelX);
    EXPECT_EQ(area.pixelY, c.pixelY);
    EXPECT_EQ(area.pixelWidth, c.pixelWidth);
    EXPECT_EQ(area.pixelHeight, c.pixelHeight);
    EXPECT_FLOAT_EQ(area.x, c.x);
    EXPECT_FLOAT_EQ(area.y, c.y);
    EXPECT_FLOAT_EQ(area.width, c.width);
    EXPECT_FLOAT_EQ(area.height, c.height);
  }
}

TEST(PictureArea, PointerMapsThroughThePicture) {
  // 640 x 480 shown twice over at (160, 20) of a 1,600 x 1,000 window.
  const PictureArea area = FitBackBuffer(640, 480, 1600, 1000, 1600, 1000, true);
  const PointF centre = WindowToBackBuffer(area, 800, 500);
  EXPECT_FLOAT_EQ(centre.x, 320);
  EXPECT_FLOAT_EQ(centre.y, 240);
  const PointF bar = WindowToBackBuffer(area, 100, 10);  // on the letterbox bar
  EXPECT_LT(bar.x, 0);
  EXPECT_LT(bar.y, 0);
  const PointF back = BackBufferToWindow(area, 320, 240);
  EXPECT_FLOAT_EQ(back.x, 800);
  EXPECT_FLOAT_EQ(back.y, 500);
}

}  // namespace
}  // namespace dusk
