/*
 * Draws the 256 x 256 ship sheet as a grid of 32-pixel cells: two rows of sprites, then six rows
 * of eight effect frames. DrawShipSheet paints most sprites on one shared canvas, finishes it, and
 * copies the warnings and hit marker onto the result. Rim light and outlines follow, and the
 * effects come last, so they get neither. Flattening on the key colour ends the work and needs the
 * alpha of all earlier steps.
 */
#include "tools/content/pictures/ship_sheet.h"

#include <algorithm>
#include <cmath>

#include "tools/content/pictures/pixel_art.h"
#include "tools/content/pictures/sheet_io.h"
#include "tools/content/pictures/tiny_font.h"

namespace dusk {
namespace {

constexpr QRgb kOutline = 0xFF0C1018;
// The colours run from dark to bright. At(6) on kFire and At(5) on kSpark in EffectPixel match the
// last entry counted from 0, so a change in a ramp's length must be carried over there.
const Ramp kFire{0x3A1C18, 0x7A2A14, 0xB8400E, 0xE8700E, 0xF8B030, 0xFFE890, 0xFFFFF0};
const Ramp kSmoke{0x24242C, 0x3A3A44, 0x54545E, 0x70707A, 0x8C8C96, 0xAAAAB2};
const Ramp kSpark{0x1A3A78, 0x2C64C0, 0x50A0F0, 0x90D0FF, 0xD8F4FF, 0xFFFFFF};

// Like the other functions given the shared canvas, this one sets the origin first, so its
// coordinates run from 0 to 32 inside its own cell and don't depend on the sprite drawn before.
void DrawPlane(Canvas& c) {
  c.SetOrigin(0, 0);
  // Swept wings and tail fins, then the fuselage over them; the nose points up.
  const QPolygonF wings({{16, 10}, {29, 22}, {29, 26}, {18, 23}, {14, 23}, {3, 26}, {3, 22}});
  c.Fill(wings, 0xFF6A7E9C);
  c.Fill(QPolygonF({{27, 22}, {29, 22}, {29, 26}, {27, 25}}), 0xFFD04040);
  c.Fill(QPolygonF({{3, 22}, {5, 22}, {5, 25}, {3, 26}}), 0xFFD04040);
  const QPolygonF fins({{16, 22}, {22, 28}, {22, 30}, {10, 30}, {10, 28}});
  c.Fill(fins, 0xFF52647E);
  const QPolygonF body({{16, 1}, {18, 6}, {19, 14}, {19, 27}, {17, 29}, {15, 29}, {13, 27}, {13, 14}, {14, 6}});
  c.Fill(body, 0xFFC8D6E6);
  c.Fill(QPolygonF({{16, 1}, {18, 6}, {14, 6}}), 0xFFE04848);
  c.Ellipse({16, 12}, 1.6, 3.2, 0xFF40B8F0);
  c.Pixel(15, 10, 0xFFD8F8FF);
  c.Rect(14, 29, 4, 2, 0xFFF8A030);
  c.Pixel(15, 30, 0xFFFFF0A0);
  c.Pixel(16, 30, 0xFFFFF0A0);
}

void DrawBracket(Canvas& c) {
  c.SetOrigin(32, 0);
  const QRgb gold = 0xFFF0E050;
  c.Rect(9, 15, 9, 2, gold);
  c.Rect(16, 15, 2, 9, gold);
  c.Line({17, 15}, {29, 3}, gold, 2);
  c.Rect(27, 1, 4, 4, 0xFFFFFFFF);
}

void DrawMachineGunShot(Canvas& c) {
  c.SetOrigin(64, 0);
  c.Ellipse({16, 16}, 2.5, 8, 0xFFF8A020);
  c.Ellipse({16, 14}, 1.5, 5.5, 0xFFFFE880);
  c.Rect(15.5, 9, 1, 6, 0xFFFFFFFF);
}

void DrawHomingShot(Canvas& c) {
  c.SetOrigin(96, 0);
  c.Fill(QPolygonF({{13, 16}, {19, 16}, {17, 28}, {15, 28}}), 0xFF2070C0);
  c.Ellipse({16, 13}, 5, 5, 0xFF30B0F0);
  c.Ellipse({16, 12}, 3, 3, 0xFF90E8FF);
  c.Rect(15, 10, 2, 2, 0xFFFFFFFF);
}

void DrawPointer(Canvas& c, bool overEnemy) {
  c.SetOrigin(overEnemy ? 160 : 128, 0);
  const QRgb main = overEnemy ? 0xFFFF4040 : 0xFFF0F4FF;
  c.painter().setBrush(Qt::NoBrush);
  c.painter().setPen(QPen(QColor::fromRgba(main), 2));
  c.painter().drawEllipse(QPointF(16, 16), overEnemy ? 9.0 : 7.0, overEnemy ? 9.0 : 7.0);
  // Cross hairs with a gap in the middle.
  c.Rect(15, 2, 2, 8, main);
  c.Rect(15, 22, 2, 8, main);
  c.Rect(2, 15, 8, 2, main);
  c.Rect(22, 15, 8, 2, main);
  c.Rect(15, 15, 2, 2, overEnemy ? 0xFFFFE060 : main);
  if (overEnemy) {
    // Bit 0 of corner picks right or left and bit 1 bottom or top. Corner 3 starts at (29, 29)
    // with steps of -5, so both strokes run inward and form an angle bracket.
    for (int corner = 0; corner < 4; ++corner) {
      const float x = corner % 2 ? 29 : 1, y = corner / 2 ? 29 : 1;
      const float dx = corner % 2 ? -5 : 5, dy = corner / 2 ? -5 : 5;
      c.Line({x, y + 0.5f}, {x + dx, y + 0.5f}, 0xFFFFE060, 2);
      c.Line({x + 0.5f, y}, {x + 0.5f, y + dy}, 0xFFFFE060, 2);
    }
  }
}

void DrawTargetMarker(Canvas& c, QImage& image) {
  c.SetOrigin(192, 0);
  c.Fill(QPolygonF({{16, 2}, {29, 15}, {16, 28}, {3, 15}}), 0xFFC81E28);
  c.Fill(QPolygonF({{16, 6}, {25, 15}, {16, 24}, {7, 15}}), 0xFFF04A40);
  // Tiny text goes straight into the image and ignores the canvas origin, hence the added 192. "T"
  // at scale 2 is 6 pixels wide, so it starts at 192 + 16 - 3 = 205.
  DrawTinyText(image, 192 + 16 - TinyTextWidth("T", 2) / 2, 10, "T", 2, 0xFFFFFFFF);
}

void DrawLockMarker(Canvas& c, QImage& image) {
  c.SetOrigin(224, 0);
  c.painter().setBrush(Qt::NoBrush);
  c.painter().setPen(QPen(QColor(0xF0, 0xE0, 0x50), 2));
  // Qt counts arc angles in sixteenths of a degree, so this is the upper half circle. It ends at y
  // = 11, where the two straight legs take over.
  c.painter().drawArc(QRectF(10, 5, 12, 12), 0, 180 * 16);
  c.Rect(10, 11, 2, 4, 0xFFF0E050);
  c.Rect(20, 11, 2, 4, 0xFFF0E050);
  c.Rect(7, 14, 18, 11, 0xFFE0B830);
  c.Rect(7, 14, 18, 3, 0xFFFFF090);
  c.Rect(15, 18, 2, 4, 0xFF3A2A08);
  (void)image;
}

void DrawMine(Canvas& c, int cell, bool lit) {
  c.SetOrigin(cell * 32, 32);
  for (int k = 0; k < 8; ++k) {
    // The step is an eighth of a turn. The spokes start at radius 6, under the body of radius 7
    // drawn afterwards, so no gap shows between them.
    const float a = k * 0.785398f;
    c.Line({16 + 6 * std::cos(a), 16 + 6 * std::sin(a)}, {16 + 10 * std::cos(a), 16 + 10 * std::sin(a)},
           0xFF8A94A0, 2);
  }
  c.Ellipse({16, 16}, 7, 7, 0xFF5A6470);
  c.Ellipse({15, 15}, 4, 4, 0xFF7A8694);
  c.Ellipse({16, 16}, 2.5, 2.5, lit ? 0xFFFF5040 : 0xFF602020);
  if (lit) c.Rect(15, 15, 1, 1, 0xFFFFE0C0);
}

void DrawMissile(Canvas& c, int frame) {
  c.SetOrigin(64 + frame * 32, 32);
  const float flame = frame ? 9 : 5;
  c.Fill(QPolygonF({{14, 24}, {18, 24}, {16, 24 + flame}}), 0xFFF8A030);
  c.Fill(QPolygonF({{15, 24}, {17, 24}, {16, 22 + flame * 0.7f}}), 0xFFFFF0A0);
  c.Fill(QPolygonF({{12, 24}, {14, 18}, {18, 18}, {20, 24}}), 0xFF8090A8);
  c.Rect(14, 8, 4, 16, 0xFFE4E8EE);
  c.Fill(QPolygonF({{14, 8}, {16, 3}, {18, 8}}), 0xFFE04040);
  c.Rect(14, 13, 4, 1, 0xFFE04040);
}

// Works on a small canvas of its own because the shared one is already finished. Only pixels of at
// least half alpha are copied, the same limit that FlattenOnKey uses.
void DrawHitMarker(QImage& image) {
  Canvas c(32, 32);
  c.Fill(QPolygonF({{16, 1}, {19, 9}, {28, 6}, {23, 13}, {31, 17}, {22, 19}, {25, 28}, {17, 22}, {10, 29},
                    {10, 20}, {1, 19}, {8, 14}, {3, 6}, {12, 9}}),
         0xFFF88020);
  QImage cell = c.Finish();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (qAlpha(cell.pixel(x, y)) >= 128) image.setPixel(128 + x, 32 + y, cell.pixel(x, y));
  DrawTinyText(image, 128 + 16 - TinyTextWidth("HIT", 2) / 2, 32 + 11, "HIT", 2, 0xFFFFFFFF);
}

void DrawWarning(Canvas& c, QImage& image, int x, const QString& label, QRgb colour) {
  c.SetOrigin(x, 32);
  c.Fill(QPolygonF({{16, 2}, {30, 26}, {2, 26}}), colour);
  // The smaller dark triangle leaves the first one visible as a coloured border.
  c.Fill(QPolygonF({{16, 7}, {26, 24}, {6, 24}}), 0xFF201810);
  DrawTinyText(image, x + 16 - TinyTextWidth(label, 1) / 2, 32 + 16, label, 1, colour);
  c.Rect(15, 9, 2, 5, colour);
  c.Rect(15, 15, 2, 0.1, colour);
}

void DrawEmptyMark(Canvas& c) {
  c.SetOrigin(224, 32);
  c.painter().setBrush(Qt::NoBrush);
  c.painter().setPen(QPen(QColor(0xF0, 0x30, 0x30), 3));
  c.painter().drawEllipse(QPointF(16, 16), 11, 11);
  c.Line({8, 24}, {24, 8}, 0xFFF03030, 3);
}

// Effect rows: per-pixel shading of eight animation frames.
QRgb EffectPixel(int kind, int frame, int x, int y) {
  // Time runs from 0 at frame 0 to 1 at frame 7, and distances are taken from 15.5, the middle of
  // a 32-pixel cell. A result of 0 means that the caller leaves the pixel alone.
  const float t = frame / 7.0f;
  const float dx = x - 15.5f, dy = y - 15.5f;
  const float d = std::sqrt(dx * dx + dy * dy);
  const float ang = std::atan2(dy, dx);
  // Adding 3.2 makes the angle positive, so the cast cuts the circle into 32 sectors numbered 0 to
  // 31. Each sector gets one random value per frame and kind, which makes the edge ragged.
  const float jag = Hash01(static_cast<int>((ang + 3.2f) * 5), frame, kind * 31);
  const float keep = 1.0f - t * 0.75f;  // later frames thin out (dithered)
  // A pixel is dropped when its Bayer value exceeds 0.65 at frame 0, but already above -0.10 at
  // frame 7, so the holes spread in a fixed pattern.
  const bool thin = Bayer4(x, y) + 0.5f > keep + 0.15f;
  switch (kind) {
    case 0: {  // ship hit: blue-white rays
      const float reach = 5 + 11 * std::sqrt(t) + 4 * jag;
      // The absolute sine of four times the angle peaks eight times around the circle, giving
      // eight rays that turn a little each frame. The limit below rises from 0.65 to 0.85, which
      // narrows them.
      const float ray = std::fabs(std::sin(ang * 4 + frame * 0.3f));
      if (d < reach && ray > 0.85f - 0.2f * (1 - t) && !thin) return kSpark.Pick(1.0f - d / reach * 0.7f - t * 0.4f, x, y);
      // The core shrinks from radius 5 to 1 and ignores thinning, so the four middle pixels, about
      // 0.71 from the centre, survive to the last frame.
      if (d < 4 * (1 - t) + 1) return kSpark.At(5);
      return 0;
    }
    case 1: {  // muzzle flash, then a puff of smoke
      if (frame < 2) {
        const float r = frame ? 7 : 5;
        if (d < r * (0.7f + 0.5f * jag)) return kFire.Pick(1.0f - d / r * 0.6f, x, y);
        return 0;
      }
      const float r = 3 + 8 * t + 2 * PeriodicNoise(x / 3.0f, y / 3.0f, 11, frame);
      if (d < r && !thin) return kSmoke.Pick(0.8f - d / r * 0.4f - t * 0.3f, x, y);
      return 0;
    }
    case 2: {  // terrain spark: hot specks flying apart
      for (int k = 0; k < 7; ++k) {
        // The hashes don't take the frame number, so each speck keeps its direction and moves
        // steadily outward. The 6 * t * t term pulls it down, by 6 pixels at the last frame.
        const float a = Hash01(k, 1, 77) * 6.283f;
        const float dist = (3 + 10 * Hash01(k, 2, 77)) * (0.3f + t);
        const float sx = 15.5f + std::cos(a) * dist, sy = 15.5f + std::sin(a) * dist + 6 * t * t;
        if (std::fabs(x - sx) < 1.0f && std::fabs(y - sy) < 1.0f) return kFire.Pick(1.0f - t * 0.6f, x, y);
      }
      if (frame < 2 && d < 3) return kFire.At(6);
      return 0;
    }
    case 3: {  // blast puff: fireball cooling into smoke
      const float r = 5 + 9 * std::sqrt(t) + 3 * PeriodicNoise(x / 3.0f, y / 3.0f, 11, frame + 40);
      if (d >= r || thin) return 0;
      // Heat falls with both distance and time. At frame 5 it is about 0.19 near the centre, still
      // fire, but about -0.29 at the rim, already smoke. From frame 6 it stays below 0.15
      // everywhere, so the whole puff is smoke.
      const float heat = 1.0f - d / r * 0.5f - t * 1.1f;
      return heat > 0.15f ? kFire.Pick(heat + 0.2f, x, y) : kSmoke.Pick(0.5f + heat, x, y);
    }
    case 4: {  // exhaust: a small flame blob shrinking
      const float r = 6 - 4 * t;
      if (d < r && !thin) return (frame < 4 ? kFire : kSmoke).Pick(1.0f - d / r * 0.5f - t * 0.5f, x, y);
      return 0;
    }
    case 5: {  // explosion: a big fireball with debris
      const float r = 6 + 9 * std::sqrt(t) + 3 * PeriodicNoise(x / 2.5f, y / 2.5f, 13, frame + 80);
      if (d < r && !thin) {
        const float heat = 1.1f - d / r * 0.6f - t * 0.8f;
        return heat > 0.2f ? kFire.Pick(heat, x, y) : kSmoke.Pick(0.4f + heat, x, y);
      }
      // Debris is tested only where the fireball left the pixel empty, so it appears outside the
      // ball or through its thinned holes. Its distance grows from 8 to 22, and specks that pass
      // the cell edge vanish, as only pixels 0 to 31 are asked for.
      for (int k = 0; k < 6; ++k) {
        const float a = Hash01(k, 5, 99) * 6.283f;
        const float dist = 8 + 14 * t;
        if (std::fabs(x - (15.5f + std::cos(a) * dist)) < 1 && std::fabs(y - (15.5f + std::sin(a) * dist)) < 1)
          return kFire.Pick(0.7f - t * 0.5f, x, y);
      }
      return 0;
    }
  }
  return 0;
}

}  // namespace

QImage DrawShipSheet() {
  Canvas c(256, 256);
  DrawPlane(c);
  DrawBracket(c);
  DrawMachineGunShot(c);
  DrawHomingShot(c);
  DrawPointer(c, false);
  DrawPointer(c, true);
  DrawTargetMarker(c, c.image());
  DrawLockMarker(c, c.image());
  DrawMine(c, 0, false);
  DrawMine(c, 1, true);
  DrawMissile(c, 0);
  DrawMissile(c, 1);
  DrawEmptyMark(c);
  QImage image = c.Finish();
  Canvas warn(256, 256);
  DrawWarning(warn, warn.image(), 160, "HP", 0xFFF04040);
  DrawWarning(warn, warn.image(), 192, "EN", 0xFFF0A020);
  const QImage warnings = warn.Finish();
  // The copy must come before the outline loop, which also covers these two cells.
  for (int y = 32; y < 64; ++y)
    for (int x = 160; x < 224; ++x)
      if (qAlpha(warnings.pixel(x, y)) >= 128) image.setPixel(x, y, warnings.pixel(x, y));
  DrawHitMarker(image);
  for (int cell = 0; cell < 16; ++cell) {
    // Rim light only the solid-looking sprites; pointers and markers keep flat colours.
    const int cx = (cell % 8) * 32, cy = (cell / 8) * 32;
    // These are the plane (0), the two mines (8, 9) and the two missile frames (10, 11). Moving a
    // sprite to another cell means changing this list too.
    const bool solid = cell == 0 || cell == 8 || cell == 9 || cell == 10 || cell == 11;
    if (solid) RimLight(image, cx, cy, 32, 32, 0.8f);
    OutlineRegion(image, cx, cy, 32, 32, kOutline);
  }
  for (int kind = 0; kind < 6; ++kind)
    for (int frame = 0; frame < 8; ++frame)
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
          if (QRgb p = EffectPixel(kind, frame, x, y)) image.setPixel(frame * 32 + x, 64 + kind * 32 + y, p);
  return FlattenOnKey(image);
}

}  // namespace dusk
