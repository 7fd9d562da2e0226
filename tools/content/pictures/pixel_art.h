#pragma once
// Small tools for shaded pixel art: deterministic noise, colour ramps with ordered dithering,
// and a canvas that draws hard-edged (unsmoothed) shapes into a transparent ARGB image.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace dusk {

// A hash of integer coordinates and a seed, uniformly spread over 0..1.
float Hash01(int x, int y, int seed);

// Smooth value noise of period `period` in both axes (so a 32-periodic noise tiles chip to
// chip), 0..1.
float PeriodicNoise(float x, float y, int period, int seed);

// Ordered 4 x 4 dithering threshold for a pixel, -0.5..0.5.
float Bayer4(int x, int y);

// A ramp of colours from dark to light; Pick maps 0..1 to one entry, dithered between
// neighbours so that gradients stay within the ramp's colours.
struct Ramp {
  std::vector<QRgb> colours;
  Ramp(std::initializer_list<unsigned> rgbs);
  QRgb Pick(float value, int x, int y) const;
  QRgb At(int index) const;
};

// A drawing surface of the sheet's size with helpers for cell-relative, unsmoothed shapes.
class Canvas {
 public:
  Canvas(int width, int height);
  QImage& image() { return image_; }
  QPainter& painter() { return painter_; }

  void SetOrigin(int x, int y);  // the top-left of the cell being drawn
  void Fill(const QPolygonF& polygon, QRgb fill, QRgb outline = 0);
  void Ellipse(QPointF centre, float rx, float ry, QRgb fill, QRgb outline = 0);
  void Rect(float x, float y, float w, float h, QRgb fill, QRgb outline = 0);
  void Line(QPointF a, QPointF b, QRgb colour, float width = 1.0f);
  void Pixel(int x, int y, QRgb colour);
  // Writes text at the cell position (baseline y) with the given font.
  void Text(float x, float y, const QFont& font, const QString& text, QRgb colour);
  QImage Finish();

 private:
  QImage image_;
  QPainter painter_;
};

// Puts a one-pixel dark outline around everything drawn inside the rectangle (pixels that
// are transparent but touch a drawn pixel become `outline`).
void OutlineRegion(QImage& image, int x0, int y0, int w, int h, QRgb outline);

// Re-shades the drawn pixels of a rectangle by their distance to the region's upper-left and
// lower-right edges: a lit rim and a shaded rim make flat fills read as rounded forms.
void RimLight(QImage& image, int x0, int y0, int w, int h, float strength);

}  // namespace dusk
