/*
 * Composes a mission screen and a title screen from freshly drawn sheets and saves both as PNG.
 * WriteMockScreens draws each sheet, passes it through KeyToAlpha so that layers show through one
 * another, and hands the results to MockMission and MockTitle. Those two place cells on a Screen,
 * whose painter works in screen pixels with the origin at the top left. Later calls cover earlier
 * ones, so the order of the draw calls is the layering.
 */
#include "tools/content/pictures/mock_screens.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTransform>

#include <cmath>

#include "tools/content/pictures/bar_sheet.h"
#include "tools/content/pictures/chip_sheet.h"
#include "tools/content/pictures/enemy_sheet.h"
#include "tools/content/pictures/font_sheets.h"
#include "tools/content/pictures/pixel_art.h"
#include "shared/pictures/screen_layout.h"
#include "tools/content/pictures/screen_sheets.h"
#include "tools/content/pictures/sheet_io.h"
#include "tools/content/pictures/ship_sheet.h"

namespace dusk {
namespace {

// The key colour becomes transparent, as the game's texture loader does.
QImage KeyToAlpha(const QImage& sheet) {
  // The conversion to ARGB32 comes first so that a pixel can hold alpha 0. The comparison masks
  // alpha out and looks at red, green and blue alone.
  QImage out = sheet.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y)
    for (int x = 0; x < out.width(); ++x)
      if ((out.pixel(x, y) & 0xFFFFFFu) == kKeyRgb) out.setPixel(x, y, 0);
  return out;
}

// A black canvas with a painter open on it from construction. The painter is declared after the
// image and so is destroyed before it. Each drawing helper saves and restores the painter, so
// opacity and rotation don't leak into the next call.
struct Screen {
  QImage image{1024, 768, QImage::Format_ARGB32};
  QPainter painter;
  Screen() {
    image.fill(0xFF000000u);
    painter.begin(&image);
  }
  // A centred sprite of half size `half`, rotated clockwise by `degrees`.
  void Sprite(const QImage& sheet, float x, float y, int sx, int sy, float half, float degrees = 0, int alpha = 255,
              int sw = 32, int sh = 32) {
    painter.save();
    painter.setOpacity(alpha / 255.0);
    painter.translate(x, y);
    painter.rotate(degrees);
    painter.drawImage(QRectF(-half, -half, 2 * half, 2 * half), sheet, QRectF(sx, sy, sw, sh));
    painter.restore();
  }
  // Places by the top-left corner, where Sprite places by the centre. Source and target sizes are
  // separate, so one cell can be stretched into a long gauge.
  void Corner(const QImage& sheet, float x, float y, int sx, int sy, float w, float h, int sw, int sh, int alpha = 255) {
    painter.save();
    painter.setOpacity(alpha / 255.0);
    painter.drawImage(QRectF(x, y, w, h), sheet, QRectF(sx, sy, sw, sh));
    painter.restore();
  }
  // The large text writer: glyph cells of font32, "A" toggles the highlight digits.
  void TextLarge(const QImage& font, const char* text, float x, float y, int alpha, bool highlight = false) {
    // Each character moves the pen one 32-pixel cell, and one without a glyph, such as a space,
    // leaves a blank cell. A newline returns the pen to x.
    float penX = x, penY = y;
    for (const char* c = text; *c; ++c) {
      int gx = -1, gy = 0;
      if (*c == '\n') { penX = x; penY += 32; continue; }
      // The toggle takes no cell and lasts across newlines. In "target03A\n\n01:23.45A", started
      // highlighted, 03 comes from rows 6-7 and the time below from rows 4-5.
      if (*c == 'A') { highlight = !highlight; continue; }
      if (*c >= 'a' && *c <= 'z') { int n = *c - 'a' + 1; gx = n % 8; gy = n / 8; }
      if (*c >= '0' && *c <= '9') { int n = *c - '0'; gx = n % 8; gy = n / 8 + (highlight ? 6 : 4); }
      if (*c == ':') { gx = 5; gy = 3; }
      // The full stop is the lower half of the colon cell: cell (5, 3) starts at (160, 96), so the
      // source starts at y 112 and lands 16 pixels lower on the line.
      if (*c == '.') { Corner(font, penX, penY + 16, 160, 112, 32, 16, 32, 16, alpha); penX += 32; continue; }
      if (gx >= 0) {
        // A copy at a third of the alpha, 8 pixels right and down, must go first to lie under the
        // glyph as its shadow.
        Corner(font, penX + 8, penY + 8, gx * 32, gy * 32, 32, 32, 32, 32, alpha / 3);
        Corner(font, penX, penY, gx * 32, gy * 32, 32, 32, 32, 32, alpha);
      }
      penX += 32;
    }
  }
  void TextSmall(const QImage& font, const char* text, float x, float y, int alpha) {
    float penX = x;
    for (const char* c = text; *c; ++c) {
      int gx = -1, gy = 0;
      if (*c >= 'a' && *c <= 'z') { int n = *c - 'a' + 1; gx = n % 16; gy = n / 16; }
      if (*c >= '0' && *c <= '9') { gx = *c - '0'; gy = 2; }
      if (*c == ':') { gx = 13; gy = 1; }
      // Lower half of the colon at cell (13, 1): x 13 x 16 = 208, y 16 + 8 = 24.
      if (*c == '.') { Corner(font, penX, y + 8, 208, 24, 16, 8, 16, 8, alpha); penX += 16; continue; }
      if (gx >= 0) Corner(font, penX, y, gx * 16, gy * 16, 16, 16, 16, 16, alpha);
      penX += 16;
    }
  }
};

// A small cave, in chip numbers, around the ship.
constexpr int kCols = 33, kRows = 25;
// One character a tile, decoded by ChipFor. A row may be shorter than kCols because the drawing
// loop stops at the terminating null. Column 32 starts at x 1024 and row 24 at y 768, so both fall
// outside the canvas and are clipped.
const char* kCave[kRows] = {
    "22222222222222222222222222222222",
    "22222222222222222222222222222222",
    "2222233333SSSS3333332222222222222",
    "22223.......CCC......4222222222222",
    "222Z..........................Y22",
    "22Z.............................Y",
    "22...............................",
    "22...............................",
    "22L..............................",
    "22L..........................bb..",
    "22L.........................b222",
    "22L........................b2222",
    "222q.......................22222",
    "2222q.....................p22222",
    "22222q.....ghHG..........p222222",
    "222222fffff2222fffffffffp2222222",
    "22222222222222222222222222222222",
    "22222222222222222222222222222222",
    "22222222222222222222222222222222",
    "22222222222222222222222222222222",
    "22222222222222222222222222222222",
    "22222222222222222222222222222222",
    "22222222222222222222222222222222",
    "22222222222222222222222222222222",
    "22222222222222222222222222222222",
};

// Unlisted characters give chip 0, like '.', and the caller draws nothing for it, so a mistyped
// character shows up as a hole in the cave.
int ChipFor(char c) {
  switch (c) {
    case '2': return 21;
    case '3': return 19;   // ceiling underside
    case 'S': return 29;   // gentle ceiling
    case 'C': return 7;    // distant stalactites (backdrop)
    case '4': return 51;
    case 'Z': return 35;   // ceiling rising to the right
    case 'Y': return 33;   // ceiling falling to the right
    case 'L': return 34;   // wall open to the right
    case 'q': return 3;    // floor falling to the right
    case 'p': return 1;    // floor rising to the right
    case 'b': return 20;
    case 'f': return 16;   // floor top
    case 'g': return 9;    // gentle rise, low half
    case 'h': return 13;   // gentle rise, high half
    case 'H': return 14;   // gentle fall, high half
    case 'G': return 10;   // gentle fall, low half
    case '.': return 0;
  }
  return 0;
}

QImage MockMission(const QImage& chips, const QImage& ship, const QImage& enemies, const QImage& bar,
                   const QImage& font32, const QImage& font16) {
  Screen s;
  for (int i = 0; i < 260; ++i) {
    const float x = Hash01(i, 0, 5) * 1024, y = Hash01(i, 1, 5) * 768;
    // The star colours are 4 x 4 dots 32 pixels apart on row 64 of the bar sheet: a hash of 0.5
    // picks column 4, source x 128.
    s.Corner(bar, x, y, 32 * static_cast<int>(Hash01(i, 2, 5) * 8), 64, 4, 4, 4, 4, 160);
  }
  // Chips sit 16 to a row: chip 21 is column 5, row 1, so its source is (160, 32). The 16 added to
  // the position turns a tile's corner into the centre that Sprite expects.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols && kCave[r][c]; ++c)
      if (int chip = ChipFor(kCave[r][c])) s.Sprite(chips, c * 32 + 16, r * 32 + 16, (chip % 16) * 32, (chip / 16) * 32, 16);
  // Enemies: a tank with a gun on the mound, a depot, fliers, an item.
  s.Sprite(enemies, 19 * 32 + 16, 14 * 32 + 16, 32, 128, 16);
  // The gun goes over the body and under the damage icon. Guns point up in the sheet, so -40
  // degrees leans this one left, towards the ship.
  s.Sprite(enemies, 19 * 32 + 16, 14 * 32 + 16, 0, 64, 16, -40);
  s.Sprite(enemies, 19 * 32 + 16, 14 * 32 + 16, 160, 0, 16);
  s.Sprite(enemies, 8 * 32 + 16, 14 * 32 + 16, 0, 128, 16);
  s.Sprite(enemies, 8 * 32 + 16, 14 * 32 + 16, 128, 128, 16, 30);
  s.Sprite(enemies, 760, 230, 0, 192, 16, 250);
  s.Sprite(enemies, 680, 300, 160, 160, 16, 20);
  s.Sprite(enemies, 680, 300, 0, 96, 16, 240);
  s.Sprite(enemies, 680, 300, 160, 224, 16);
  s.Sprite(enemies, 300, 330, 64, 0, 16);
  // Enemy shots, player shots, effects.
  s.Sprite(enemies, 600, 330, 0, 32, 16);
  s.Sprite(enemies, 570, 345, 0, 32, 16);
  s.Sprite(ship, 580, 355, 64, 0, 16, 60);
  s.Sprite(ship, 640, 318, 64, 0, 16, 60);
  // Two explosion frames overlaid on the flier: source x 0 is frame 0 and x 96 is frame 3, the
  // later one fainter.
  s.Sprite(ship, 760, 230, 0, 224, 16, 0, 250);
  s.Sprite(ship, 760, 230, 96, 224, 16, 0, 150);
  // Markers on the flier and the target.
  s.Sprite(ship, 680 + 16, 300 + 16, 32, 0, 16);
  s.Sprite(ship, 680 + 48, 300 + 16, 224, 0, 16);
    s.Sprite(ship, 19 * 32 + 64, 14 * 32 - 32, 192, 0, 16);
  // (640, 448) is 16 right of and 16 above the tank's centre at (624, 464), which is its
  // upper-right corner.
  s.Sprite(ship, 19 * 32 + 32, 14 * 32, 32, 0, 16);
  // The ship at the centre, thrusting up-right, its exhaust behind it.
  s.Sprite(ship, 512, 384, 0, 0, 16, 55);
  s.Sprite(ship, 500, 394, 64, 192, 16, 0, 150);
  s.Sprite(ship, 492, 400, 160, 192, 16, 0, 150);
  // Heads-up display.
  const float H = 768, F = 204.8f;
  s.TextLarge(font32, "score     123450", 20, 10, 200, true);
  s.TextLarge(font32, "150\n\n 93", 32, H - 112, 200, true);
  s.TextLarge(font32, "target03A\n\n01:23.45A", 1024 - 256, H - 112, 200, true);
  s.TextSmall(font16, "01:58.20", 1024 - 144, H - 64, 200);
  s.TextSmall(font16, "mission hard", 1024 - 272, H - 80, 200);
  s.TextSmall(font16, "  004", 1024 - 272, H - 64, 200);
  for (int i = 0; i < 4; ++i) {
    s.Corner(bar, 32 * i, H - 138, 128 + 32 * i, 96, 32, 32, 32, 32, 200);
    s.Corner(bar, 32 * i, H - 74, 128 + 32 * i, 128, 32, 32, 32, 32, 200);
  }
  s.Corner(bar, F + 64, H - 96, 160, 0, 448, 32, 32, 32, 160);
  s.Corner(bar, F + 64, H - 64, 96, 32, 448, 32, 32, 32, 160);
  // The two gauges work in opposite ways. Armour covers the full track with a dark piece for the
  // lost share, here 0.3 x 448 = 134.4 pixels from the left. Energy paints the remaining share,
  // 0.8 x 448 = 358.4 pixels, over its track. Both must follow the tracks to be seen.
  s.Corner(bar, F + 64, H - 63, 224, 0, 448 * 0.3f, 30, 32, 32, 160);
  s.Corner(bar, F + 64, H - 94, 224, 33, 448 * 0.8f, 30, 32, 32, 160);
  // Caps and label cells around the track: it starts at F + 64 and is 448 long, so the right cap
  // belongs at F + 512.
  const int upper[][2] = {{128, 0}, {0, 0}, {32, 0}, {64, 0}, {96, 0}};
  const float upperX[] = {F + 512, F - 64, F - 32, F, F + 32};
  for (int i = 0; i < 5; ++i) s.Corner(bar, upperX[i], H - 96, upper[i][0], upper[i][1], 32, 32, 32, 32, 160);
  const int lower[][2] = {{0, 0}, {0, 32}, {32, 32}, {64, 32}, {128, 0}};
  const float lowerX[] = {F - 64, F - 32, F, F + 32, F + 512};
  for (int i = 0; i < 5; ++i) s.Corner(bar, lowerX[i], H - 64, lower[i][0], lower[i][1], 32, 32, 32, 32, 160);
  for (int i = 0; i < 4; ++i) s.Corner(bar, 448 + 32 * i, 448, 0 + 32 * i, 96, 32, 32, 32, 32, 200);
  s.Sprite(ship, 720, 250, 160, 0, 16);
  s.Corner(bar, 712, 258, 0, 96, 16, 16, 32, 32, 160);
  // Painting must be finished before the image is handed out.
  s.painter.end();
  return s.image;
}

QImage MockTitle(const QImage& left, const QImage& right, const QImage& labels, const QImage& bar,
                 const QImage& font16) {
  Screen s;
  for (int i = 0; i < 400; ++i) {
    const float t = Hash01(i, 3, 9);
    s.Corner(bar, t * 1024, Hash01(i, 4, 9) * 768, 32 * (i % 8), 64, 4, 4, 4, 4, 160);
  }
  s.Corner(left, 0, 0, 0, 0, 512, 320, 512, 320);
  s.Corner(right, 512, 0, 0, 0, 512, 320, 512, 320);
  s.Corner(left, 100, 560, 0, 320, 512, 192, 512, 192);
  s.Corner(right, 612, 560, 0, 320, 512, 192, 512, 192);
  s.Corner(labels, 384, 350, 0, 0, 256, 250, 256, 250);
  // Menu rows are 48 apart, so 355 + 48 puts the highlight on the second entry. The brackets below
  // use the same base and move with the row.
  s.painter.fillRect(QRectF(410, 355 + 48, 204, 33), QColor(255, 255, 255, 90));
  using namespace title_sheet;
  for (const auto& [piece, x] : {std::pair{kBracketLeft, 373}, {kBracketMark, 383}, {kBracketRight, 637}})
    s.Corner(labels, x, 355 + 48 - 22, piece.x, piece.y, piece.w, piece.h, piece.w, piece.h, 200);
  s.TextSmall(font16, "stage  load e key", 30, 700, 195);
  s.TextSmall(font16, "replay load r key", 30, 720, 195);
  // The small font has no kana or kanji, so this third key line is a ready-made strip from the
  // label sheet, 20 pixels below the second.
  s.Corner(labels, 30, 740, kLanguageKey.x, kLanguageKey.y, kLanguageKey.w, kLanguageKey.h, kLanguageKey.w,
           kLanguageKey.h, 195);
  s.painter.end();
  return s.image;
}

}  // namespace

// Both screens are composed before either is saved. A failed first save skips the second and
// returns false. The directory has to exist already, since nothing here creates it.
bool WriteMockScreens(const QString& previewDir) {
  const QDir dir(previewDir);
  const QImage mission = MockMission(KeyToAlpha(DrawChipSheet()), KeyToAlpha(DrawShipSheet()),
                                     KeyToAlpha(DrawEnemySheet()), KeyToAlpha(DrawBarSheet()),
                                     KeyToAlpha(DrawLargeFontSheet()), KeyToAlpha(DrawSmallFontSheet()));
  const QImage title = MockTitle(KeyToAlpha(DrawTitleLeftSheet()), KeyToAlpha(DrawTitleRightSheet()),
                                 KeyToAlpha(DrawMenuLabelSheet()), KeyToAlpha(DrawBarSheet()),
                                 KeyToAlpha(DrawSmallFontSheet()));
  return mission.save(dir.filePath("mock_mission.png"), "PNG") && title.save(dir.filePath("mock_title.png"), "PNG");
}

}  // namespace dusk
