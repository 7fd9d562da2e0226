/*
 * Draws the 256 x 256 enemy sheet from vector shapes in 32 x 32 cells. DrawEnemySheet first fills
 * a map from (column, row) to a small paint function, then moves the canvas origin to a cell and
 * runs its painter, so painters use coordinates local to their cell with (16, 16) as the centre.
 * The helpers draw parts that several cells share: barrels, mounts, capsules, badges, shield arcs
 * and armour. When painting is finished, a second pass over the same map adds rim light and
 * outlines, and the sheet is flattened last.
 */
#include "tools/content/pictures/enemy_sheet.h"

#include <cmath>
#include <functional>
#include <map>

#include <QFontMetrics>

#include "tools/content/pictures/picture_sheets.h"
#include "tools/content/pictures/pixel_art.h"
#include "tools/content/pictures/sheet_io.h"

namespace dusk {
namespace {

// Drawn around the contents of each painted cell in the last pass, so the painters leave it out.
constexpr QRgb kOutline = 0xFF0E0A12;
// Enemy palette: olive armour for ground units, violet hulls for fliers, steel guns,
// hot orange and red lights.
constexpr QRgb kOlive = 0xFF6E7A3A, kOliveDark = 0xFF444C22, kOliveLight = 0xFF98A650;
constexpr QRgb kViolet = 0xFF7A3C9A, kVioletDark = 0xFF4A2062, kVioletLight = 0xFFB070D0;
constexpr QRgb kSteel = 0xFF7A8490, kSteelDark = 0xFF464E58, kSteelLight = 0xFFB4BEC8;
constexpr QRgb kHot = 0xFFF8901C, kRed = 0xFFE0302C, kGlow = 0xFFFFE070, kCyan = 0xFF40D8F0;

using Painter = std::function<void(Canvas&)>;

QPolygonF Poly(std::initializer_list<QPointF> points) { return QPolygonF(points); }

// Runs from the muzzle at top down to the cell's centre line, with a darker 2-pixel muzzle. Call
// it before Mount, which covers its lower end: Barrel(k, 16, 3, 4) fills x 14..18 and y 3..16, and
// a mount of radius 6 hides everything below y 10 on its axis.
void Barrel(Canvas& c, float x, float top, float width, QRgb colour = kSteel) {
  c.Rect(x - width / 2, top, width, 16 - top, colour);
  c.Rect(x - width / 2, top, width, 2, kSteelDark);
}

// A dark disc with a lighter one 2 pixels smaller on top, so r must be above 2.
void Mount(Canvas& c, float r = 6) {
  c.Ellipse({16, 16}, r, r, kSteelDark);
  c.Ellipse({16, 16}, r - 2, r - 2, kSteel);
}

// Angles are in degrees clockwise from straight up. With length 13, 0 ends at (16, 3), 90 at (29,
// 16) and -20 at about (11.6, 3.8). The mount comes last to hide where the lines meet.
void Spread(Canvas& c, std::initializer_list<float> degrees, float length, float width) {
  for (float a : degrees) {
    const float rad = a * 0.0174533f;
    c.Line({16, 16}, {16 + std::sin(rad) * length, 16 - std::cos(rad) * length}, kSteel, width);
  }
  Mount(c, 5);
}

// The order of the discs matters: the dark one covers the middle of the coloured one and most of
// the highlight, leaving a ring 3.5 pixels wide with a bright patch at its upper left.
void Capsule(Canvas& c, QImage& image, int cellX, int cellY, QRgb colour, const QString& letter) {
  c.Ellipse({16, 16}, 11, 11, colour);
  c.Ellipse({14, 13}, 6, 5, QColor::fromRgb(colour).lighter(140).rgb());
  c.Ellipse({16, 16}, 7.5, 7.5, 0xFF1A1420);
  (void)image, (void)cellX, (void)cellY;
  const QFont font = LabelFont(13, true);
  // Measures the letter to centre it, since M and E differ in width.
  const int width = QFontMetrics(font).horizontalAdvance(letter);
  c.Text(16 - width / 2.0f, 21, font, letter, 0xFFFFFFFF);
}

// The badge spans x 19..31 and y 1..13, inside the cell, and its middle lies about 12.7 pixels
// from the cell's centre, which is the radius of its circle when the picture turns.
void Badge(Canvas& c, QImage& image, int cellX, int cellY, QRgb colour, const QString& letter) {
  // A small capsule riding at the upper right, so that it circles the enemy as it spins.
  c.Ellipse({25, 7}, 6, 6, colour);
  c.Ellipse({25, 7}, 4.5, 4.5, 0xFF1A1420);
  (void)image, (void)cellX, (void)cellY;
  const QFont font = LabelFont(9, true);
  const int width = QFontMetrics(font).horizontalAdvance(letter);
  c.Text(25 - width / 2.0f + 0.5f, 10.5f, font, letter, 0xFFFFFFFF);
}

// Angles follow QPainter: counterclockwise from the right, in sixteenths of a degree, so 45 with a
// span of 90 covers the top. The thin highlight is 8 degrees shorter at both ends, so a span must
// exceed 16 degrees.
void ShieldArc(Canvas& c, int startDegrees, int spanDegrees) {
  QPainter& p = c.painter();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x50, 0xD0, 0xFF), 3, Qt::SolidLine, Qt::FlatCap));
  p.drawArc(QRectF(3, 3, 26, 26), startDegrees * 16, spanDegrees * 16);
  p.setPen(QPen(QColor(0xC8, 0xF4, 0xFF), 1, Qt::SolidLine, Qt::FlatCap));
  p.drawArc(QRectF(4, 4, 24, 24), (startDegrees + 8) * 16, (spanDegrees - 16) * 16);
}

// Spaces the plates evenly on a circle of radius 12, starting at the right: two plates sit at (28,
// 16) and (4, 16). The squares stay upright and reach 14.5 pixels from the centre at most, so they
// fit the cell. With 0 plates nothing is drawn.
void Armour(Canvas& c, int plates, QRgb colour) {
  // Plates circling the enemy: the more plates, the tougher it is.
  for (int k = 0; k < plates; ++k) {
    const float a = k * 6.2832f / plates;
    const float x = 16 + std::cos(a) * 12, y = 16 + std::sin(a) * 12;
    c.Rect(x - 2.5f, y - 2.5f, 5, 5, colour);
  }
}

}  // namespace

QImage DrawEnemySheet() {
  Canvas c(256, 256);
  QImage& img = c.image();
  // Keyed by (column, row). A cell without an entry is skipped by both loops below, so it stays
  // empty and gets no outline.
  std::map<std::pair<int, int>, Painter> cells;
  // Row 0: supply items, then the damage icons drawn over ordinary enemies ((4, 0): no damage
  // yet, so nothing is drawn).
  cells[{0, 0}] = [&](Canvas& k) { Capsule(k, img, 0, 0, kRed, "M"); };
  cells[{1, 0}] = [&](Canvas& k) { Capsule(k, img, 1, 0, 0xFF3080F0, "H"); };
  cells[{2, 0}] = [&](Canvas& k) { Capsule(k, img, 2, 0, 0xFFE0C020, "E"); };
  // A white cross takes the place of a letter here; the matching badge in row 4 has the same green
  // and the letter D.
  cells[{3, 0}] = [&](Canvas& k) {
    k.Ellipse({16, 16}, 11, 11, 0xFF30C060);
    k.Ellipse({14, 13}, 6, 5, 0xFF80F0A0);
    k.Rect(13, 7, 6, 18, 0xFFFFFFFF);
    k.Rect(7, 13, 18, 6, 0xFFFFFFFF);
  };
  cells[{5, 0}] = [](Canvas& k) {
    k.Line({6, 9}, {11, 13}, 0xFF201818, 1);
    k.Line({11, 13}, {9, 17}, 0xFF201818, 1);
    k.Rect(21, 20, 3, 2, 0xFF302020);
  };
  cells[{6, 0}] = [](Canvas& k) {
    k.Line({5, 8}, {12, 14}, 0xFF181010, 2);
    k.Line({12, 14}, {9, 21}, 0xFF181010, 1);
    k.Line({20, 24}, {27, 19}, 0xFF181010, 2);
    k.Ellipse({22, 8}, 3, 2, 0xFF50484A);
    k.Ellipse({24, 5}, 2, 2, 0xFF6A6264);
  };
  // The larger orange flame goes first, so that the small yellow one shows as its core.
  cells[{7, 0}] = [](Canvas& k) {
    k.Line({4, 8}, {13, 15}, 0xFF100808, 2);
    k.Line({19, 25}, {28, 18}, 0xFF100808, 2);
    k.Fill(Poly({{20, 14}, {23, 5}, {25, 10}, {27, 4}, {28, 14}, {24, 17}}), kHot);
    k.Fill(Poly({{22, 14}, {24, 9}, {26, 14}}), kGlow);
    k.Fill(Poly({{6, 26}, {8, 20}, {10, 24}, {11, 19}, {13, 26}}), kHot);
  };
  // Row 1: enemy shots, pointing up.
  cells[{0, 1}] = [](Canvas& k) {
    k.Ellipse({16, 16}, 5, 5, 0xFFF03C78);
    k.Ellipse({15, 15}, 2.5, 2.5, 0xFFFFD0E0);
  };
  cells[{1, 1}] = [](Canvas& k) {
    k.Ellipse({16, 16}, 7, 7, 0xFF30E070);
    k.Ellipse({16, 16}, 4, 4, 0xFF0C3018);
    k.Ellipse({15, 15}, 2, 2, 0xFFC0FFD0);
  };
  // The three bands fill the full height from 0 to 32, so copies placed end to end leave no gap.
  // The red beam in column 4 does the same.
  cells[{2, 1}] = [](Canvas& k) {
    k.Rect(8, 0, 16, 32, 0xFF8040E0);
    k.Rect(11, 0, 10, 32, 0xFFC090FF);
    k.Rect(14, 0, 4, 32, 0xFFFFFFFF);
  };
  cells[{3, 1}] = [](Canvas& k) {
    k.Ellipse({16, 16}, 4, 9, kHot);
    k.Ellipse({16, 14}, 2, 6, kGlow);
  };
  cells[{4, 1}] = [](Canvas& k) {
    k.Rect(13, 0, 6, 32, 0xFFE02020);
    k.Rect(15, 0, 2, 32, 0xFFFFC0C0);
  };
  // The exhaust flame is at the bottom and the nose at the top, in keeping with the row's upward
  // direction.
  cells[{5, 1}] = [](Canvas& k) {
    k.Fill(Poly({{14, 24}, {18, 24}, {16, 30}}), kHot);
    k.Rect(13, 9, 6, 15, 0xFF9A2A2A);
    k.Fill(Poly({{13, 9}, {16, 3}, {19, 9}}), 0xFFE8E8E8);
    k.Fill(Poly({{11, 24}, {13, 18}, {13, 24}}), kSteelDark);
    k.Fill(Poly({{21, 24}, {19, 18}, {19, 24}}), kSteelDark);
  };
  cells[{6, 1}] = [](Canvas& k) {
    k.Ellipse({16, 18}, 8, 8, 0xFF2A2A30);
    k.Ellipse({13, 15}, 3, 3, 0xFF5A5A66);
    k.Rect(15, 6, 2, 4, 0xFF8A7050);
    k.Rect(15, 4, 2, 2, kGlow);
  };
  // Rows 2 and 3: weapons, barrels pointing up from a mount at the centre.
  cells[{0, 2}] = [](Canvas& k) { Barrel(k, 16, 3, 4); Mount(k); };
  cells[{1, 2}] = [](Canvas& k) { Barrel(k, 12, 4, 3); Barrel(k, 20, 4, 3); Mount(k, 7); };
  cells[{2, 2}] = [](Canvas& k) {
    k.Rect(9, 2, 14, 16, kSteelDark);
    k.Rect(11, 2, 10, 14, kSteel);
    k.Rect(13, 1, 6, 4, 0xFFC090FF);
    Mount(k, 8);
    k.Ellipse({16, 16}, 3, 3, 0xFFC090FF);
  };
  cells[{3, 2}] = [](Canvas& k) {
    Barrel(k, 16, 1, 3, kSteelLight);
    k.Rect(14, 1, 4, 3, kRed);
    Mount(k, 6);
    k.Ellipse({16, 16}, 2, 2, kRed);
  };
  // Three missiles 5 pixels apart; the olive front panel goes on last, in front of the launcher
  // box.
  cells[{4, 2}] = [](Canvas& k) {
    k.Rect(8, 8, 16, 14, kOliveDark);
    for (int i = 0; i < 3; ++i) {
      k.Rect(10 + i * 5, 5, 3, 6, 0xFFE8E8E8);
      k.Rect(10 + i * 5, 4, 3, 2, kRed);
    }
    k.Rect(9, 12, 14, 8, kOlive);
  };
  // Quarter turns, with 1.5708 as 90 degrees. The points reach 13 pixels out, and the one facing
  // up is red so that the weapon's front can still be told.
  cells[{5, 2}] = [](Canvas& k) {
    for (int a = 0; a < 4; ++a) {
      const float r = a * 1.5708f;
      k.Fill(Poly({{16 + std::sin(r) * 13, 16 - std::cos(r) * 13},
                   {16 + std::sin(r + 0.3f) * 7, 16 - std::cos(r + 0.3f) * 7},
                   {16 + std::sin(r - 0.3f) * 7, 16 - std::cos(r - 0.3f) * 7}}),
             a == 0 ? kRed : 0xFFE8E8E8);
    }
    Mount(k, 6);
  };
  cells[{6, 2}] = [](Canvas& k) {
    k.painter().setBrush(Qt::NoBrush);
    // The rectangles grow by 3 on all sides and so stay centred on (16, 16), giving radii of 6, 9
    // and 12. Green rises from 0x90 to 0xF0, turning orange into yellow outwards; a fourth arc
    // would exceed 0xFF.
    for (int r = 0; r < 3; ++r) {
      k.painter().setPen(QPen(QColor(0xF8, 0x90 + 0x30 * r, 0x1C), 2));
      k.painter().drawArc(QRectF(16 - 6 - 3 * r, 10 - 3 * r, 12 + 6 * r, 12 + 6 * r), 45 * 16, 90 * 16);
    }
    Mount(k, 6);
  };
  cells[{7, 2}] = [](Canvas& k) {
    k.Rect(7, 7, 18, 18, kSteelDark);
    k.Rect(9, 9, 14, 14, 0xFF20242A);
    k.Ellipse({16, 16}, 5, 5, 0xFF3A3A44);
    k.Rect(15, 9, 2, 3, kGlow);
  };
  cells[{0, 3}] = [](Canvas& k) { Spread(k, {-20, 0, 20}, 13, 3); };
  cells[{1, 3}] = [](Canvas& k) { Spread(k, {-30, -10, 10, 30}, 13, 3); };
  cells[{2, 3}] = [](Canvas& k) { Spread(k, {-40, -20, 0, 20, 40}, 13, 3); };
  // Eight directions 45 degrees apart; the hot centre is added after Spread, because the mount
  // drawn there would cover it.
  cells[{3, 3}] = [](Canvas& k) { Spread(k, {0, 45, 90, 135, 180, 225, 270, 315}, 13, 3); k.Ellipse({16, 16}, 2, 2, kHot); };
  cells[{4, 3}] = [](Canvas& k) {
    // The middle barrel starts 2 pixels higher than the outer two; the mount then joins all three.
    for (int i = 0; i < 3; ++i) Barrel(k, 12 + i * 4, 3 + (i == 1 ? 0 : 2), 3);
    Mount(k, 7);
    k.Ellipse({16, 16}, 3, 3, kSteelDark);
  };
  cells[{5, 3}] = [](Canvas& k) {
    k.Rect(7, 6, 18, 18, kVioletDark);
    for (int i = 0; i < 3; ++i) {
      k.Ellipse({10.5f + i * 5.5f, 10}, 2.5, 2.5, 0xFF1A1420);
      k.Ellipse({10.5f + i * 5.5f, 10}, 1, 1, kRed);
    }
    k.Rect(9, 15, 14, 6, kViolet);
  };
  cells[{6, 3}] = [](Canvas& k) {
    Barrel(k, 16, 5, 4);
    Mount(k, 7);
    k.Ellipse({16, 7}, 3.5, 3.5, 0xFF30E070);
  };
  // Row 4: ground buildings and tanks, standing on the cell's bottom edge; then the item
  // badges an enemy carries.
  cells[{0, 4}] = [](Canvas& k) {
    k.Fill(Poly({{3, 31}, {3, 12}, {16, 5}, {29, 12}, {29, 31}}), kOlive);
    k.Fill(Poly({{3, 12}, {16, 5}, {29, 12}, {29, 14}, {16, 8}, {3, 14}}), kOliveLight);
    k.Rect(10, 19, 12, 12, kOliveDark);
    // Slats at y 21, 24, 27 and 30 divide the door.
    for (int y = 21; y < 31; y += 3) k.Rect(10, y, 12, 1, 0xFF2C3214);
    k.Rect(6, 15, 3, 3, kGlow);
  };
  cells[{1, 4}] = [](Canvas& k) {
    k.Rect(3, 23, 26, 8, 0xFF2C2C30);
    for (int x = 5; x < 28; x += 5) k.Ellipse({float(x), 27}, 2, 2, kSteel);
    k.Fill(Poly({{5, 23}, {8, 16}, {24, 16}, {27, 23}}), kOlive);
    k.Rect(8, 16, 16, 2, kOliveLight);
  };
  cells[{2, 4}] = [](Canvas& k) {
    k.Rect(1, 22, 30, 9, 0xFF2C2C30);
    for (int x = 3; x < 31; x += 5) k.Ellipse({float(x), 26.5f}, 2.2, 2.2, kSteel);
    k.Fill(Poly({{2, 22}, {5, 12}, {27, 12}, {30, 22}}), kOliveDark);
    k.Fill(Poly({{5, 12}, {27, 12}, {26, 15}, {6, 15}}), kOlive);
    k.Rect(3, 18, 26, 2, kRed);
  };
  cells[{3, 4}] = [](Canvas& k) {
    k.Rect(1, 24, 30, 7, kSteelDark);
    // Uses the painter directly, so it sets brush and pen itself; other cells share that painter
    // and may have changed them.
    k.painter().setBrush(QColor::fromRgba(kOlive));
    k.painter().setPen(Qt::NoPen);
    // The ellipse is centred at y 24, so its upper half stands flat on the base, whose top is at y
    // 24.
    k.painter().drawChord(QRectF(3, 8, 26, 32), 0, 180 * 16);
    k.Rect(14, 2, 1, 8, kSteelLight);
    k.Rect(13, 1, 3, 2, kRed);
    k.Rect(6, 20, 20, 2, kGlow);
  };
  // The first three badges repeat the colours and letters of the capsules in row 0; change them
  // together so an enemy's badge still matches its item.
  cells[{4, 4}] = [&](Canvas& k) { Badge(k, img, 4, 4, kRed, "M"); };
  cells[{5, 4}] = [&](Canvas& k) { Badge(k, img, 5, 4, 0xFF3080F0, "H"); };
  cells[{6, 4}] = [&](Canvas& k) { Badge(k, img, 6, 4, 0xFFE0C020, "E"); };
  cells[{7, 4}] = [&](Canvas& k) { Badge(k, img, 7, 4, 0xFF30C060, "D"); };
  // Row 5: more ground units, then fliers.
  cells[{0, 5}] = [](Canvas& k) {
    k.Fill(Poly({{2, 31}, {6, 22}, {26, 22}, {30, 31}}), kSteelDark);
    k.Rect(6, 20, 20, 3, kSteel);
    k.Rect(9, 26, 14, 2, kGlow);
  };
  cells[{1, 5}] = [](Canvas& k) {
    k.Fill(Poly({{3, 27}, {4, 19}, {10, 14}, {22, 14}, {28, 19}, {29, 27}}), kOlive);
    k.Fill(Poly({{11, 16}, {21, 16}, {24, 19}, {8, 19}}), kCyan);
    k.Ellipse({9, 27}, 4, 4, 0xFF202024);
    k.Ellipse({23, 27}, 4, 4, 0xFF202024);
    k.Ellipse({9, 27}, 1.5, 1.5, kSteel);
    k.Ellipse({23, 27}, 1.5, 1.5, kSteel);
  };
  cells[{2, 5}] = [](Canvas& k) {
    k.Line({10, 20}, {5, 30}, kSteel, 2);
    k.Line({22, 20}, {27, 30}, kSteel, 2);
    k.Rect(3, 29, 6, 2, kSteelDark);
    k.Rect(23, 29, 6, 2, kSteelDark);
    k.Ellipse({16, 15}, 9, 8, kOlive);
    k.Ellipse({16, 13}, 4, 3, kRed);
  };
  cells[{3, 5}] = [](Canvas& k) {
    k.Fill(Poly({{2, 24}, {6, 14}, {26, 14}, {30, 24}}), kOlive);
    k.Rect(6, 24, 20, 3, kSteelDark);
    k.Rect(8, 27, 16, 3, kCyan);
    k.Rect(11, 16, 10, 4, kCyan);
  };
  cells[{4, 5}] = [](Canvas& k) {
    k.Ellipse({16, 16}, 12, 12, kVioletDark);
    k.Ellipse({16, 16}, 10, 10, kViolet);
    // Six lights 60 degrees apart (1.047 radians) at radius 8, between the red core and the hull's
    // edge.
    for (int a = 0; a < 6; ++a) k.Ellipse({16 + std::cos(a * 1.047f) * 8, 16 + std::sin(a * 1.047f) * 8}, 1.5, 1.5, kGlow);
    k.Ellipse({16, 16}, 4, 4, kRed);
  };
  cells[{5, 5}] = [](Canvas& k) {
    for (int a = 0; a < 3; ++a) {
      const float r = a * 2.094f;
      // Each blade starts at the centre and reaches 15 pixels on one edge but 12 on the other, 0.6
      // radians further round, which makes it look swept. The hub is drawn afterwards and hides
      // where the blades meet.
      k.Fill(Poly({{16, 16}, {16 + std::cos(r) * 15, 16 + std::sin(r) * 15},
                   {16 + std::cos(r + 0.6f) * 12, 16 + std::sin(r + 0.6f) * 12}}),
             kVioletLight);
    }
    k.Ellipse({16, 16}, 6, 6, kVioletDark);
    k.Ellipse({16, 16}, 3, 3, kHot);
  };
  cells[{6, 5}] = [](Canvas& k) {
    k.Fill(Poly({{16, 3}, {26, 12}, {26, 22}, {16, 29}, {6, 22}, {6, 12}}), kViolet);
    k.Rect(2, 14, 28, 4, kVioletDark);
    k.Ellipse({16, 16}, 4, 5, kCyan);
  };
  cells[{7, 5}] = [](Canvas& k) {
    k.Fill(Poly({{1, 18}, {10, 10}, {22, 10}, {31, 18}, {22, 22}, {10, 22}}), kViolet);
    k.Fill(Poly({{10, 10}, {22, 10}, {20, 14}, {12, 14}}), kVioletLight);
    k.Ellipse({16, 17}, 3, 3, kGlow);
  };
  // Row 6: fliers and shields.
  cells[{0, 6}] = [](Canvas& k) {
    k.Fill(Poly({{16, 2}, {27, 24}, {16, 19}, {5, 24}}), kViolet);
    k.Fill(Poly({{16, 2}, {20, 11}, {12, 11}}), kVioletLight);
    k.Ellipse({16, 14}, 3, 3, kRed);
    k.Rect(14, 21, 4, 5, kHot);
  };
  cells[{1, 6}] = [](Canvas& k) {
    k.Fill(Poly({{16, 1}, {22, 16}, {30, 26}, {18, 24}, {14, 24}, {2, 26}, {10, 16}}), kVioletDark);
    k.Fill(Poly({{16, 1}, {19, 14}, {13, 14}}), kViolet);
    k.Rect(14, 24, 4, 4, kHot);
  };
  cells[{2, 6}] = [](Canvas& k) {
    k.Ellipse({16, 16}, 8, 6, kViolet);
    k.Fill(Poly({{8, 14}, {1, 8}, {4, 18}}), kVioletLight);
    k.Fill(Poly({{24, 14}, {31, 8}, {28, 18}}), kVioletLight);
    k.Ellipse({16, 14}, 3, 2, kCyan);
  };
  // Left and right: 135..225 and -45..45 degrees. The next cell covers top and bottom instead.
  cells[{3, 6}] = [](Canvas& k) { ShieldArc(k, 135, 90); ShieldArc(k, -45, 90); };
  cells[{4, 6}] = [](Canvas& k) { ShieldArc(k, 45, 90); ShieldArc(k, 225, 90); };
  // Arcs 10 degrees shorter than in the cell before, plus a light at the top, tell this shield
  // from the plain one.
  cells[{5, 6}] = [](Canvas& k) { ShieldArc(k, 50, 80); ShieldArc(k, 230, 80); k.Ellipse({16, 3}, 1.5, 1.5, kGlow); };
  cells[{6, 6}] = [](Canvas& k) { ShieldArc(k, 30, 120); };
  // Row 7: hit-point decorations (armour plates), the all-round and three-sided shields.
  cells[{1, 7}] = [](Canvas& k) { Armour(k, 2, 0xFF8A6A50); };
  cells[{2, 7}] = [](Canvas& k) { Armour(k, 3, kSteel); };
  cells[{3, 7}] = [](Canvas& k) { Armour(k, 5, kSteelLight); };
  cells[{4, 7}] = [](Canvas& k) { Armour(k, 8, 0xFFE0C040); };
  cells[{5, 7}] = [](Canvas& k) { ShieldArc(k, 0, 360); };
  // The wide arc covers the front from 10 to 170 degrees, and the two short ones the lower left
  // and lower right. The gap from 230 to 310 leaves the rear open.
  cells[{6, 7}] = [](Canvas& k) { ShieldArc(k, 10, 160); ShieldArc(k, 190, 40); ShieldArc(k, 310, 40); };

  for (auto& [cell, paint] : cells) {
    // The origin must be set before the painter runs, or it would draw over the cell painted
    // before it. The map's order has no meaning here, as the cells are separate.
    c.SetOrigin(cell.first * 32, cell.second * 32);
    paint(c);
  }
  QImage image = c.Finish();
  for (auto& [cell, paint] : cells) {
    const int x = cell.first * 32, y = cell.second * 32;
    // Flat cells skip the rim light but still get an outline. The test goes by position and not by
    // content, so moving a painter to another cell can change its treatment.
    const bool flat = cell.second == 1 || (cell.second == 0 && cell.first >= 4) ||
                      (cell.second >= 6 && cell.first >= 3);  // shots, damage, shields
    if (!flat) RimLight(image, x, y, 32, 32, 0.8f);
    // Runs after the rim light, so that the light falls on the painted shape and not on its
    // outline.
    OutlineRegion(image, x, y, 32, 32, kOutline);
  }
  return FlattenOnKey(image);
}

}  // namespace dusk
