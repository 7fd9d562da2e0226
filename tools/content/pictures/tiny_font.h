#pragma once
// A 3 x 5 pixel capital font for the few words that must fit inside a 32-pixel sprite cell
// (markers and warnings), drawn with each font pixel scaled up.

#include <QImage>
#include <QString>

namespace dusk {

// Draws `text` (A-Z, 0-9, !, space) with its top-left at (x, y), each font pixel `scale`
// sheet pixels, in `colour`; returns the width drawn.
int DrawTinyText(QImage& image, int x, int y, const QString& text, int scale, QRgb colour);
int TinyTextWidth(const QString& text, int scale);

}  // namespace dusk
