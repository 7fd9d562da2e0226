#pragma once
// Where the back buffer is shown in the window. A drawing device that scales the back buffer
// itself (letterboxed, by whole multiples or filling the window) says so on the window, and
// the pointer mapping and screenshots read it from there.

namespace dusk {

struct PictureArea {
  // The back buffer's size: the coordinates the game draws and reads the pointer in.
  int backBufferWidth = 0, backBufferHeight = 0;
  // Where it is drawn, in the window's coordinates (as SDL reports mouse positions).
  float x = 0, y = 0, width = 0, height = 0;
  // The same place in drawable pixels (more than window coordinates on a HiDPI display).
  int pixelX = 0, pixelY = 0, pixelWidth = 0, pixelHeight = 0;
};

struct PointF {
  float x = 0, y = 0;
};

// Where a back buffer of `backBuffer` pixels goes on an output of `drawable` pixels in a window
// of `window` coordinates: centred with its aspect ratio kept, filling the output along one
// side, or by the largest whole multiple when `wholeSteps` is asked (and the output holds
// the back buffer at least once).
PictureArea FitBackBuffer(int backBufferWidth, int backBufferHeight, int drawableWidth,
                          int drawableHeight, int windowWidth, int windowHeight, bool wholeSteps);

// A window position in back-buffer coordinates (outside 0..size over the letterbox bars).
PointF WindowToBackBuffer(const PictureArea& area, float windowX, float windowY);
// A back-buffer position in window coordinates.
PointF BackBufferToWindow(const PictureArea& area, float x, float y);

}  // namespace dusk
