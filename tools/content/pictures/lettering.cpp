/*
 * Paints a line of text into an existing image as hard-edged, colour-graded lettering. DrawLabel
 * renders the text into a scratch mask, thresholds that to ink or no ink, then shades the ink from
 * a Ramp and rings it with the outline colour. The ramp functions each hand out one shared
 * constant ramp, darkest colour first, which is the order DrawLabel relies on.
 */
#include "tools/content/pictures/lettering.h"

#include <QFontMetrics>
#include <QPainter>

#include <vector>

namespace dusk {

const Ramp& SilverRamp() {
  static const Ramp kRamp{0x5A6A8C, 0x8CA0C0, 0xC4D2E6, 0xF4F8FF};
  return kRamp;
}
const Ramp& GoldRamp() {
  static const Ramp kRamp{0xB84A10, 0xE88A18, 0xF8C840, 0xFFF4B0};
  return kRamp;
}
const Ramp& DuskRamp() {
  static const Ramp kRamp{0x4A1A6A, 0x8A2A7A, 0xD04A5A, 0xF08A3A, 0xF8C860, 0xFFF0C0};
  return kRamp;
}
const Ramp& EmberRamp() {
  static const Ramp kRamp{0x5A0A10, 0xA01818, 0xE04020, 0xF89030, 0xFFE080};
  return kRamp;
}

void DrawLabel(QImage& image, const QRect& area, const QString& text, const QFont& font, const Ramp& ramp,
               QRgb outline, int outlineWidth, Align align) {
  QImage mask(area.size(), QImage::Format_ARGB32);
  mask.fill(0);
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(text);
  // The outline is drawn only inside the area, so text set to the left or right edge keeps room
  // for it plus one pixel.
  const int inset = outlineWidth + 1;
  int x = (area.width() - width) / 2;
  if (align == Align::Left) x = inset;
  if (align == Align::Right) x = area.width() - width - inset;
  const int baseline = (area.height() + metrics.ascent() - metrics.descent()) / 2;
  {
    QPainter p(&mask);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont smooth = font;
    smooth.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(smooth);
    p.setPen(Qt::white);
    p.drawText(QPointF(x, baseline), text);
  }
  // Hard edges: coverage above one half is ink.
  const int w = area.width(), h = area.height();
  std::vector<char> ink(w * h, 0);
  int top = h, bottom = 0;
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx)
      if (qAlpha(mask.pixel(xx, yy)) >= 120) {
        ink[yy * w + xx] = 1;
        top = std::min(top, yy);
        bottom = std::max(bottom, yy);
      }
  // Text without ink leaves top at h and bottom at 0, and the image stays untouched.
  if (top > bottom) return;
  for (int yy = 0; yy < h; ++yy) {
    for (int xx = 0; xx < w; ++xx) {
      const int px = area.x() + xx, py = area.y() + yy;
      if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
      if (ink[yy * w + xx]) {
        // t falls from 1 on the highest ink row to 0 on the lowest; the max avoids a division by
        // zero for one-row ink.
        const float t = 1.0f - static_cast<float>(yy - top) / std::max(1, bottom - top);
        const bool rim = yy == 0 || !ink[(yy - 1) * w + xx];
        image.setPixel(px, py, rim ? ramp.At(static_cast<int>(ramp.colours.size()) - 1) : ramp.Pick(0.15f + 0.8f * t, px, py));
        continue;
      }
      bool nearInk = false;
      for (int dy = -outlineWidth; dy <= outlineWidth && !nearInk; ++dy)
        for (int dx = -outlineWidth; dx <= outlineWidth && !nearInk; ++dx) {
          const int nx = xx + dx, ny = yy + dy;
          // Width 2 allows a squared distance of 5, so offset (1, 2) counts and the corner (2, 2),
          // at 8, does not, which rounds the ring.
          if (nx >= 0 && ny >= 0 && nx < w && ny < h && ink[ny * w + nx] && dx * dx + dy * dy <= outlineWidth * outlineWidth + 1)
            nearInk = true;
        }
      if (nearInk) image.setPixel(px, py, outline);
    }
  }
}

}  // namespace dusk
