/*
 * Supplies the noise, dithering, drawing and edge-shading steps that the sheets are painted with.
 * PeriodicNoise blends Hash01 values, and Ramp::Pick turns a brightness into a colour with the
 * help of Bayer4. Canvas draws shapes relative to a movable origin and gives up its image through
 * Finish; OutlineRegion and RimLight then work on finished pixels. Nothing here keeps random
 * state, so the same input gives the same picture.
 */
#include "tools/content/pictures/pixel_art.h"

#include <algorithm>
#include <cmath>

namespace dusk {

float Hash01(int x, int y, int seed) {
  // Unsigned arithmetic wraps on overflow, so negative coordinates are fine too.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                    static_cast<std::uint32_t>(y) * 0xD8163841u ^
                    static_cast<std::uint32_t>(seed) * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  // A float holds 24 bits exactly, so the result covers 0 to 1 with both ends included.
  return (h & 0xFFFFFFu) / 16777215.0f;
}

float PeriodicNoise(float x, float y, int period, int seed) {
  // In C++ the remainder of a negative number is negative, hence the second step: with period 32,
  // -1 becomes 31. The period must be above zero.
  auto wrap = [period](int v) { return ((v % period) + period) % period; };
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  // Smoothstep weights flatten out at the lattice points, so no creases show there; 0.25 becomes
  // about 0.16.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = Hash01(wrap(x0), wrap(y0), seed), b = Hash01(wrap(x0 + 1), wrap(y0), seed);
  const float c = Hash01(wrap(x0), wrap(y0 + 1), seed);
  const float d = Hash01(wrap(x0 + 1), wrap(y0 + 1), seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

float Bayer4(int x, int y) {
  // Masking with 3 also works for negative coordinates. Results run from -0.46875 to 0.46875.
  static constexpr int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kMatrix[y & 3][x & 3] + 0.5f) / 16.0f - 0.5f;
}

Ramp::Ramp(std::initializer_list<unsigned> rgbs) {
  for (unsigned rgb : rgbs) colours.push_back(0xFF000000u | rgb);
}

QRgb Ramp::Pick(float value, int x, int y) const {
  const int n = static_cast<int>(colours.size());
  // With five colours, 0.6 gives 2.4 before dithering, so 6 of every 16 pixels take entry 3 and
  // the rest entry 2. The offset stays below half a step, so a value right on an entry is not
  // dithered. The ramp needs at least one colour.
  float scaled = std::clamp(value, 0.0f, 1.0f) * (n - 1) + Bayer4(x, y) * 0.9f;
  int index = static_cast<int>(std::lround(scaled));
  return colours[std::clamp(index, 0, n - 1)];
}

QRgb Ramp::At(int index) const {
  return colours[std::clamp(index, 0, static_cast<int>(colours.size()) - 1)];
}

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_ARGB32) {
  // A new QImage holds arbitrary memory, so it has to be cleared before painting.
  image_.fill(0);
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
}

void Canvas::SetOrigin(int x, int y) {
  // Resetting first makes each origin absolute instead of adding to the last one.
  painter_.resetTransform();
  painter_.translate(x, y);
}

void Canvas::Fill(const QPolygonF& polygon, QRgb fill, QRgb outline) {
  painter_.setBrush(QColor::fromRgba(fill));
  // An outline of 0 means no outline at all.
  if (outline) painter_.setPen(QPen(QColor::fromRgba(outline), 1.0));
  else painter_.setPen(Qt::NoPen);
  painter_.drawPolygon(polygon);
}

void Canvas::Ellipse(QPointF centre, float rx, float ry, QRgb fill, QRgb outline) {
  painter_.setBrush(QColor::fromRgba(fill));
  if (outline) painter_.setPen(QPen(QColor::fromRgba(outline), 1.0));
  else painter_.setPen(Qt::NoPen);
  painter_.drawEllipse(centre, rx, ry);
}

void Canvas::Rect(float x, float y, float w, float h, QRgb fill, QRgb outline) {
  painter_.setBrush(QColor::fromRgba(fill));
  if (outline) painter_.setPen(QPen(QColor::fromRgba(outline), 1.0));
  else painter_.setPen(Qt::NoPen);
  painter_.drawRect(QRectF(x, y, w, h));
}

void Canvas::Line(QPointF a, QPointF b, QRgb colour, float width) {
  painter_.setPen(QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::FlatCap));
  painter_.drawLine(a, b);
}

void Canvas::Pixel(int x, int y, QRgb colour) {
  // This writes to the image without the painter, so the origin has to be applied by hand.
  const QPointF p = painter_.transform().map(QPointF(x, y));
  const int px = static_cast<int>(p.x()), py = static_cast<int>(p.y());
  if (px >= 0 && py >= 0 && px < image_.width() && py < image_.height())
    image_.setPixel(px, py, colour);
}

void Canvas::Text(float x, float y, const QFont& font, const QString& text, QRgb colour) {
  painter_.setFont(font);
  painter_.setPen(QColor::fromRgba(colour));
  painter_.drawText(QPointF(x, y), text);
}

QImage Canvas::Finish() {
  // The painter has to let go of the image before it is handed out; the canvas cannot draw
  // afterwards.
  painter_.end();
  return image_;
}

void OutlineRegion(QImage& image, int x0, int y0, int w, int h, QRgb outline) {
  // Testing against a copy keeps new outline pixels from counting as drawn, which would let the
  // outline spread.
  const QImage before = image.copy();
  auto drawn = [&](int x, int y) {
    // Pixels outside the rectangle count as empty, so a neighbouring cell never causes an outline
    // here. The rectangle must lie inside the image.
    return x >= x0 && y >= y0 && x < x0 + w && y < y0 + h && qAlpha(before.pixel(x, y)) >= 128;
  };
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x)
      if (!drawn(x, y) && (drawn(x - 1, y) || drawn(x + 1, y) || drawn(x, y - 1) || drawn(x, y + 1)))
        image.setPixel(x, y, outline);
}

void RimLight(QImage& image, int x0, int y0, int w, int h, float strength) {
  const QImage before = image.copy();
  auto drawn = [&](int x, int y) {
    return x >= x0 && y >= y0 && x < x0 + w && y < y0 + h && qAlpha(before.pixel(x, y)) >= 128;
  };
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      if (!drawn(x, y)) continue;
      const bool litEdge = !drawn(x - 1, y - 1) || !drawn(x, y - 1);
      const bool darkEdge = !drawn(x + 1, y + 1) || !drawn(x, y + 1);
      // A pixel open on both sides, as in a line one pixel high, keeps its colour, and so does one
      // inside the shape.
      if (litEdge == darkEdge) continue;
      QColor c = QColor::fromRgb(before.pixel(x, y));
      // A strength of 0.5 gives lighter(130) and darker(125).
      c = litEdge ? c.lighter(100 + static_cast<int>(60 * strength))
                  : c.darker(100 + static_cast<int>(50 * strength));
      image.setPixel(x, y, c.rgb());
    }
  }
}

}  // namespace dusk
