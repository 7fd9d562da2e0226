#include "tools/content/pictures/bar_sheet.h"

#include <QFontMetrics>

#include <cmath>

#include "tools/content/pictures/picture_sheets.h"
#include "tools/content/pictures/pixel_art.h"
#include "tools/content/pictures/sheet_io.h"

namespace dusk {
namespace {

constexpr QRgb kFrameLight = 0xFFA8C0DC, kFrameMid = 0xFF5A7090, kFrameDark = 0xFF1C2638;
constexpr QRgb kPlate = 0xFF141C2C, kLabel = 0xFFE8F0FF, kAccent = 0xFFF8C840;

// A strip whose colour depends only on the row, so that the game can stretch it sideways.
void VerticalStrip(QImage& image, int x0, int y0, int w, int h, const Ramp& ramp, float top, float bottom) {
  for (int y = 0; y < h; ++y) {
    const float t = h > 1 ? static_cast<float>(y) / (h - 1) : 0.0f;
    const float v = top + (bottom - top) * t;
    const QRgb colour = ramp.At(static_cast<int>(std::lround(v * (ramp.colours.size() - 1))));
    for (int x = 0; x < w; ++x) image.setPixel(x0 + x, y0 + y, colour);
  }
}

void FramedTrack(QImage& image, int x0, int y0, const Ramp& fill, float top, float bottom) {
  VerticalStrip(image, x0, y0, 32, 32, fill, top, bottom);
  for (int x = 0; x < 32; ++x) {
    image.setPixel(x0 + x, y0, kFrameLight);
    image.setPixel(x0 + x, y0 + 1, kFrameMid);
    image.setPixel(x0 + x, y0 + 30, kFrameMid);
    image.setPixel(x0 + x, y0 + 31, kFrameDark);
  }
}

void GaugeLabel(Canvas& c, int x0, int y0, const QString& text) {
  // Three cells: a plate with the gauge's name, joined to the track on its right.
  c.SetOrigin(x0, y0);
  c.Rect(0, 0, 96, 32, kPlate);
  c.Rect(0, 0, 96, 1, kFrameLight);
  c.Rect(0, 1, 96, 1, kFrameMid);
  c.Rect(0, 30, 96, 1, kFrameMid);
  c.Rect(0, 31, 96, 1, kFrameDark);
  const QFont font = LabelFont(16, false);
  const int width = QFontMetrics(font).horizontalAdvance(text);
  c.Text(48 - width / 2.0f, 22, font, text, kLabel);
}

void WeaponIcon(Canvas& c, int x0, int y0, const QString& name, int weapon) {
  c.SetOrigin(x0, y0);
  c.Rect(0, 1, 128, 30, kPlate);
  c.Rect(0, 1, 128, 1, kFrameLight);
  c.Rect(0, 30, 128, 1, kFrameDark);
  c.Rect(0, 1, 1, 30, kFrameLight);
  c.Rect(127, 1, 1, 30, kFrameDark);
  c.Rect(2, 3, 28, 26, 0xFF24324A);
  switch (weapon) {
    case 0:  // machine gun: a stream of bullets
      for (int i = 0; i < 3; ++i) {
        c.Ellipse({8.0f + i * 8, 16}, 2.5, 4.5, 0xFFF8A020);
        c.Ellipse({8.0f + i * 8, 15}, 1.2, 2.5, 0xFFFFF0A0);
      }
      break;
    case 1:  // homing gun: an orb curving onto a target
      c.painter().setBrush(Qt::NoBrush);
      c.painter().setPen(QPen(QColor(0x30, 0xB0, 0xF0), 2));
      c.painter().drawArc(QRectF(5, 8, 22, 22), 90 * 16, 120 * 16);
      c.Ellipse({16, 9}, 4, 4, 0xFF90E8FF);
      c.Rect(22, 19, 5, 5, 0xFFF04A40);
      break;
    case 2:  // space mine
      for (int k = 0; k < 8; ++k) {
        const float a = k * 0.785f;
        c.Line({16 + 5 * std::cos(a), 16 + 5 * std::sin(a)}, {16 + 10 * std::cos(a), 16 + 10 * std::sin(a)},
               0xFF8A94A0, 2);
      }
      c.Ellipse({16, 16}, 6, 6, 0xFF5A6470);
      c.Ellipse({16, 16}, 2, 2, 0xFFFF5040);
      break;
    case 3:  // a g missile
      c.Fill(QPolygonF({{6, 24}, {22, 8}, {25, 11}, {9, 27}}), 0xFFE4E8EE);
      c.Fill(QPolygonF({{22, 8}, {28, 4}, {25, 11}}), 0xFFE04040);
      c.Fill(QPolygonF({{6, 24}, {2, 30}, {9, 27}}), 0xFFF8A030);
      break;
    case 4:  // 2-way gun: bullets both ways
      c.Ellipse({16, 8}, 2.5, 4.5, 0xFFF8A020);
      c.Ellipse({16, 24}, 2.5, 4.5, 0xFFF8A020);
      c.Line({16, 13}, {16, 19}, 0xFFE8F0FF, 2);
      c.Line({13, 10}, {16, 6}, 0xFFE8F0FF, 1);
      c.Line({19, 10}, {16, 6}, 0xFFE8F0FF, 1);
      break;
  }
  const QFont font = LabelFont(15, false);
  const int width = QFontMetrics(font).horizontalAdvance(name);
  c.Text(32 + (96 - width) / 2.0f, 21, font, name, weapon == 1 || weapon == 3 ? kAccent : kLabel);
}

}  // namespace

QImage DrawBarSheet() {
  Canvas c(256, 256);
  // Gauge ends: (0, 0) the left cap of both gauges, (128, 0) the right cap.
  c.SetOrigin(0, 0);
  c.Fill(QPolygonF({{12, 0}, {32, 0}, {32, 32}, {12, 32}, {6, 26}, {6, 6}}), kPlate);
  c.Fill(QPolygonF({{12, 0}, {32, 0}, {32, 2}, {13, 2}, {8, 7}, {8, 25}, {13, 30}, {32, 30}, {32, 32}, {12, 32}, {6, 26}, {6, 6}}), kFrameMid);
  c.Rect(14, 12, 8, 8, kAccent);
  c.SetOrigin(128, 0);
  c.Fill(QPolygonF({{0, 0}, {14, 0}, {20, 6}, {20, 26}, {14, 32}, {0, 32}}), kPlate);
  c.Fill(QPolygonF({{0, 0}, {14, 0}, {20, 6}, {20, 26}, {14, 32}, {0, 32}, {0, 30}, {13, 30}, {18, 25}, {18, 7}, {13, 2}, {0, 2}}), kFrameMid);
  GaugeLabel(c, 32, 0, "ENERGY");
  GaugeLabel(c, 0, 32, "ARMOR");
  for (int k = 0; k < 5; ++k) {
    static const char* kNames[] = {"M.GUN", "HOMING", "MINE", "MISSILE", "2-WAY"};
    static const int kOrigins[][2] = {{0, 96}, {128, 96}, {0, 128}, {128, 128}, {0, 160}};
    WeaponIcon(c, kOrigins[k][0], kOrigins[k][1], kNames[k], k);
  }
  QImage image = c.Finish();
  RimLight(image, 0, 0, 32, 32, 0.6f);
  RimLight(image, 128, 0, 32, 32, 0.6f);

  // Gauge tracks (stretched sideways by the game): the energy track is an empty dark channel,
  // the armour track shows full armour in green.
  const Ramp dark{0x0A0E18, 0x141C2C, 0x1E2A40};
  const Ramp green{0x145A2A, 0x1E8A3C, 0x38C058, 0x8CF0A0};
  FramedTrack(image, 160, 0, dark, 1.0f, 0.0f);
  FramedTrack(image, 96, 32, green, 1.0f, 0.2f);
  // Lost armour drawn over the armour track: dark, or alarm red while armour is low.
  VerticalStrip(image, 224, 0, 32, 32, Ramp{0x200A0A, 0x3A1010, 0x501818}, 0.8f, 0.0f);
  VerticalStrip(image, 192, 0, 32, 32, Ramp{0x801010, 0xC02020, 0xF05040, 0xFF9080}, 1.0f, 0.1f);
  // Energy bars, sampled from y = 33: red when nearly empty, then orange, yellow, cyan.
  const Ramp energy[4] = {Ramp{0x701010, 0xC02020, 0xF06050}, Ramp{0x804010, 0xE07818, 0xF8B060},
                          Ramp{0x806810, 0xE8C020, 0xFFF080}, Ramp{0x105878, 0x20A8D8, 0x90F0FF}};
  for (int g = 0; g < 4; ++g) {
    VerticalStrip(image, 128 + 32 * g, 33, 32, 31, energy[g], 1.0f, 0.0f);
    for (int x = 0; x < 32; ++x) image.setPixel(128 + 32 * g + x, 32, energy[g].At(1));
  }
  // Backdrop particles: 4 x 4 star dots in eight colours at (32 k, 64).
  static const QRgb kStars[8] = {0xFFFFFFFF, 0xFFA8C8FF, 0xFFFFE890, 0xFFFFB070,
                                 0xFFFF7070, 0xFF80FFF0, 0xFFD090FF, 0xFFB0FF90};
  for (int k = 0; k < 8; ++k) {
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        const bool corner = (x == 0 || x == 3) && (y == 0 || y == 3);
        const bool core = (x == 1 || x == 2) && (y == 1 || y == 2);
        if (corner) continue;
        QColor colour = QColor::fromRgb(kStars[k]);
        if (!core) colour = colour.darker(160);
        image.setPixel(32 * k + x, 64 + y, colour.rgb());
      }
    }
  }
  return FlattenOnKey(image);
}

}  // namespace dusk
