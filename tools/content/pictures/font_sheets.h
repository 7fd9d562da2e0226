#pragma once
// font32.bmp and font16.bmp: the bitmap fonts of the two text writers, each glyph at the
// cell its writer looks it up at.

#include <QImage>

namespace dusk {

QImage DrawLargeFontSheet();  // 256 x 256, 8 x 8 glyphs of 32 x 32
QImage DrawSmallFontSheet();  // 256 x 256, 16 x 16 glyphs of 16 x 16

}  // namespace dusk
