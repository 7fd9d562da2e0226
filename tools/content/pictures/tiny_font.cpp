/*
 * Draws short labels pixel by pixel from glyphs held as strings of fifteen '0' and '1' characters,
 * five rows of three. Lower case is folded to capitals, and a character without a glyph leaves a
 * blank of normal width. Callers centre a label by asking TinyTextWidth first, so its spacing must
 * agree with that of DrawTinyText.
 */
#include "tools/content/pictures/tiny_font.h"

namespace dusk {
namespace {

// Rows of 3 bits, top row first, for each glyph.
const char* GlyphRows(QChar c) {
  switch (c.toUpper().unicode()) {
    case 'A': return "010101111101101";
    case 'B': return "110101110101110";
    case 'C': return "011100100100011";
    case 'D': return "110101101101110";
    case 'E': return "111100110100111";
    case 'F': return "111100110100100";
    case 'G': return "011100101101011";
    case 'H': return "101101111101101";
    case 'I': return "111010010010111";
    case 'K': return "101101110101101";
    case 'L': return "100100100100111";
    case 'M': return "101111111101101";
    case 'N': return "110101101101101";
    case 'O': return "010101101101010";
    case 'P': return "110101110100100";
    case 'R': return "110101110101101";
    case 'S': return "011100010001110";
    case 'T': return "111010010010010";
    case 'U': return "101101101101111";
    case 'Y': return "101101010010010";
    case '!': return "010010010000010";
    case '0': return "111101101101111";
    case '1': return "010110010010111";
    default: return "000000000000000";
  }
}

}  // namespace

int TinyTextWidth(const QString& text, int scale) {
  // Each character takes 3 columns and a 1-column gap, less the gap after the last: "HIT" at scale
  // 2 is (3 * 4 - 1) * 2 = 22.
  return text.isEmpty() ? 0 : (static_cast<int>(text.size()) * 4 - 1) * scale;
}

int DrawTinyText(QImage& image, int x, int y, const QString& text, int scale, QRgb colour) {
  int pen = x;
  for (QChar c : text) {
    const char* rows = GlyphRows(c);
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (rows[row * 3 + col] == '1')
          for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx) {
              const int px = pen + col * scale + dx, py = y + row * scale + dy;
              // Pixels outside the image are skipped, so a label may hang over an edge.
              if (px >= 0 && py >= 0 && px < image.width() && py < image.height()) image.setPixel(px, py, colour);
            }
    pen += 4 * scale;
  }
  return pen - x - scale;
}

}  // namespace dusk
