/*
 * Fits the back buffer onto the output and converts points between the two coordinate systems.
 * FitBackBuffer settles the rectangle in whole drawable pixels first, then derives the window
 * rectangle from it. The two converters read only that window rectangle and the back-buffer size,
 * so each undoes the other, up to rounding, while those sizes are positive.
 */
#include "platform/picture_area.h"

#include <cmath>

namespace dusk {

PictureArea FitBackBuffer(int backBufferWidth, int backBufferHeight, int drawableWidth,
                          int drawableHeight, int windowWidth, int windowHeight, bool wholeSteps) {
  PictureArea area;
  area.backBufferWidth = backBufferWidth;
  area.backBufferHeight = backBufferHeight;
  // Guards the divisions below. The place stays all zero, so WindowToBackBuffer hands its points
  // back unchanged.
  if (backBufferWidth <= 0 || backBufferHeight <= 0 || drawableWidth <= 0 || drawableHeight <= 0)
    return area;
  const float wanted = static_cast<float>(backBufferWidth) / static_cast<float>(backBufferHeight);
  const float real = static_cast<float>(drawableWidth) / static_cast<float>(drawableHeight);
  int width = drawableWidth, height = drawableHeight;
  if (wholeSteps && drawableWidth >= backBufferWidth && drawableHeight >= backBufferHeight) {
    // The tighter side sets the multiple: 640x480 on 1920x1080 gives 1080 / 480 = 2, so 1280x960
    // at pixel 320, 60. The condition above keeps the scale at 1 or more.
    const int scale = wanted > real ? drawableWidth / backBufferWidth
                                    : drawableHeight / backBufferHeight;
    width = backBufferWidth * scale;
    height = backBufferHeight * scale;
  } else if (std::fabs(wanted - real) < 0.0001f) {
    // The same shape: the whole output.
  } else if (wanted > real) {
    // Full width, bars above and below: 640x480 on 1080x1920 scales by 1.6875 to a height of 810.
    const float scale = static_cast<float>(drawableWidth) / static_cast<float>(backBufferWidth);
    height = static_cast<int>(std::floor(static_cast<float>(backBufferHeight) * scale));
  } else {
    const float scale = static_cast<float>(drawableHeight) / static_cast<float>(backBufferHeight);
    width = static_cast<int>(std::floor(static_cast<float>(backBufferWidth) * scale));
  }
  area.pixelX = (drawableWidth - width) / 2;
  area.pixelY = (drawableHeight - height) / 2;
  area.pixelWidth = width;
  area.pixelHeight = height;
  // Window coordinates are drawable pixels divided by the display's scale.
  const float toWindowX = static_cast<float>(windowWidth) / static_cast<float>(drawableWidth);
  const float toWindowY = static_cast<float>(windowHeight) / static_cast<float>(drawableHeight);
  // Taken from the rounded pixels, so both rectangles describe the same place.
  area.x = static_cast<float>(area.pixelX) * toWindowX;
  area.y = static_cast<float>(area.pixelY) * toWindowY;
  area.width = static_cast<float>(width) * toWindowX;
  area.height = static_cast<float>(height) * toWindowY;
  return area;
}

PointF WindowToBackBuffer(const PictureArea& area, float windowX, float windowY) {
  // An area with no size would divide by zero.
  if (area.width <= 0 || area.height <= 0) return {windowX, windowY};
  return {(windowX - area.x) * static_cast<float>(area.backBufferWidth) / area.width,
          (windowY - area.y) * static_cast<float>(area.backBufferHeight) / area.height};
}

PointF BackBufferToWindow(const PictureArea& area, float x, float y) {
  if (area.backBufferWidth <= 0 || area.backBufferHeight <= 0) return {x, y};
  return {area.x + x * area.width / static_cast<float>(area.backBufferWidth),
          area.y + y * area.height / static_cast<float>(area.backBufferHeight)};
}

}  // namespace dusk
