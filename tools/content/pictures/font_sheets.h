#pragma once
// font32.bmp and font16.bmp: the bitmap fonts of the two text writers, each glyph at the
// cell its writer looks it up at.

#include <QImage>
#include <QString>

namespace dusk {

QImage DrawLargeFontSheet();  // 256 x 256, 8 x 8 glyphs of 32 x 32
QImage DrawSmallFontSheet();  // 256 x 256, 16 x 16 glyphs of 16 x 16

// Draws `text` in the small font's lettering into `sheet` from (x, y), one 16 x 16 cell a
// character: a picture of a line the small text writer has no glyphs for (kana, kanji).
void DrawSmallFontLine(QImage& sheet, int x, int y, const QString& text);

}  // namespace dusk
