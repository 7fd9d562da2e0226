#include "tools/content/pictures/font_sheets.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "tools/content/pictures/picture_sheets.h"
#include "tools/content/pictures/pixel_art.h"
#include "tools/content/pictures/sheet_io.h"

namespace dusk {
namespace {

constexpr QRgb kFontOutline = 0xFF0A0C14;
// Normal glyphs: white to steel blue; digit set 1 (highlight): warm yellow to orange.
const Ramp kNormal{0x5A6A8C, 0x8CA0C0, 0xC4D2E6, 0xF4F8FF};
const Ramp kHighlight{0xB84A10, 0xE88A18, 0xF8C840, 0xFFF4B0};
constexpr int kSmallCell = 16, kSmallPixels = 14;

struct Glyph {
  QChar character;
  int cellX, cellY;
  bool highlight;
};

// Draws a character centred in the cell at (ox, oy), shaded top (light) to bottom (dark),
// outlined.
void DrawGlyphAt(QImage& sheet, QChar character, int ox, int oy, bool highlight, int cellSize,
                 int fontPixels) {
  QImage mask(cellSize, cellSize, QImage::Format_ARGB32);
  mask.fill(0);
  // Synthetic bold smears the small glyphs (M turns into a blot), so only the large font is bold.
  QFont font = LabelFont(fontPixels, cellSize >= 32);
  // The font's Latin letters are half-width; widen them to fill the square cells. Wide
  // characters (kana, kanji) fill them as they are.
  const bool wide = character.unicode() > 0xFF;
  if (!wide) font.setStretch(cellSize >= 32 ? 150 : 125);
  const QFontMetrics metrics(font);
  const QString text(character.toUpper());
  {
    QPainter p(&mask);
    p.setFont(font);
    p.setPen(Qt::white);
    const int width = metrics.horizontalAdvance(text);
    const int capHeight = metrics.capHeight();
    const int baseline = (cellSize + capHeight) / 2;
    p.drawText(QPointF((cellSize - width) / 2.0, baseline), text);
  }
  const Ramp& ramp = highlight ? kHighlight : kNormal;
  const int border = cellSize / 8;
  for (int y = 0; y < cellSize; ++y) {
    for (int x = 0; x < cellSize; ++x) {
      if (qAlpha(mask.pixel(x, y)) < 128) continue;
      const float shade = 1.0f - static_cast<float>(y - border) / (cellSize - 2 * border);
      const bool topEdge = y == 0 || qAlpha(mask.pixel(x, y - 1)) < 128;
      sheet.setPixel(ox + x, oy + y, topEdge ? ramp.At(3) : ramp.Pick(0.25f + 0.75f * shade, x, y));
    }
  }
  OutlineRegion(sheet, ox, oy, cellSize, cellSize, kFontOutline);
}

// Draws a character at the cell its writer looks it up at.
void DrawGlyph(QImage& sheet, const Glyph& glyph, int cellSize, int fontPixels) {
  DrawGlyphAt(sheet, glyph.character, glyph.cellX * cellSize, glyph.cellY * cellSize,
              glyph.highlight, cellSize, fontPixels);
}

void DrawRule(QImage& sheet, int cellX, int cellY, bool horizontal, bool vertical) {
  // Table rules meet cell to cell: the horizontal at mid-height, the vertical at mid-width.
  const int ox = cellX * 32, oy = cellY * 32;
  for (int i = 0; i < 32; ++i) {
    for (int w = -1; w <= 1; ++w) {
      const QRgb colour = w == -1 ? 0xFFC4D2E6 : (w == 0 ? 0xFF8CA0C0 : 0xFF3A4660);
      if (horizontal) sheet.setPixel(ox + i, oy + 16 + w, colour);
      if (vertical) sheet.setPixel(ox + 16 + w, oy + i, colour);
    }
  }
}

void DrawEndKey(QImage& sheet, int cellX, int cellY) {
  Canvas c(32, 32);
  c.Rect(2, 5, 28, 22, 0xFF8CA0C0, kFontOutline);
  c.Rect(4, 7, 24, 18, 0xFF2A3450);
  const QFont font = LabelFont(11, true);
  const int width = QFontMetrics(font).horizontalAdvance("END");
  c.Text((32 - width) / 2.0f, 20, font, "END", 0xFFF8C840);
  const QImage cell = c.Finish();
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (qAlpha(cell.pixel(x, y)) >= 128) sheet.setPixel(cellX * 32 + x, cellY * 32 + y, cell.pixel(x, y));
}

}  // namespace

QImage DrawLargeFontSheet() {
  QImage sheet(256, 256, QImage::Format_ARGB32);
  sheet.fill(0);
  for (int n = 1; n <= 26; ++n) DrawGlyph(sheet, {QChar('a' + n - 1), n % 8, n / 8, false}, 32, 28);
  for (int n = 0; n <= 9; ++n) {
    DrawGlyph(sheet, {QChar('0' + n), n % 8, n / 8 + 4, false}, 32, 28);
    DrawGlyph(sheet, {QChar('0' + n), n % 8, n / 8 + 6, true}, 32, 28);
  }
  const char* row3 = "[]:!?";
  const int row3Cells[] = {3, 4, 5, 6, 7};
  for (int i = 0; i < 5; ++i) DrawGlyph(sheet, {QChar(row3[i]), row3Cells[i], 3, false}, 32, 28);
  const char* row5 = "/*+-=%";
  for (int i = 0; i < 6; ++i) DrawGlyph(sheet, {QChar(row5[i]), 2 + i, 5, false}, 32, 28);
  // Row 7 after the highlight digits: the name cursor, the end key and the table rules.
  for (int x = 4; x < 28; ++x)
    for (int w = 0; w < 3; ++w) sheet.setPixel(3 * 32 + x, 7 * 32 + 26 + w, w == 0 ? 0xFFF4F8FF : 0xFF8CA0C0);
  OutlineRegion(sheet, 96, 224, 32, 32, kFontOutline);
  DrawEndKey(sheet, 4, 7);
  DrawRule(sheet, 5, 7, true, false);
  DrawRule(sheet, 6, 7, false, true);
  DrawRule(sheet, 7, 7, true, true);
  return FlattenOnKey(sheet);
}

void DrawSmallFontLine(QImage& sheet, int x, int y, const QString& text) {
  for (int i = 0; i < text.size(); ++i)
    DrawGlyphAt(sheet, text[i], x + kSmallCell * i, y, false, kSmallCell, kSmallPixels);
}

QImage DrawSmallFontSheet() {
  QImage sheet(256, 256, QImage::Format_ARGB32);
  sheet.fill(0);
  for (int n = 1; n <= 26; ++n) DrawGlyph(sheet, {QChar('a' + n - 1), n % 16, n / 16, false}, 16, 14);
  for (int n = 0; n <= 9; ++n) DrawGlyph(sheet, {QChar('0' + n), n, 2, false}, 16, 14);
  const char* row1 = "[]:!?";
  const int row1Cells[] = {11, 12, 13, 14, 15};
  for (int i = 0; i < 5; ++i) DrawGlyph(sheet, {QChar(row1[i]), row1Cells[i], 1, false}, 16, 14);
  const char* row2 = "/*+-=%";
  for (int i = 0; i < 6; ++i) DrawGlyph(sheet, {QChar(row2[i]), 10 + i, 2, false}, 16, 14);
  return FlattenOnKey(sheet);
}

}  // namespace dusk
