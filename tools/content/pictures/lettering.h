#pragma once
// Lettering for the menu pictures: text drawn as a hard-edged mask, shaded top to bottom with
// a colour ramp and outlined, so that labels match the pixel-art look of the sheets.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "tools/content/pictures/pixel_art.h"

namespace dusk {

enum class Align { Left, Centre, Right };

// Draws `text` inside `area` of `image` (vertically centred), shaded with `ramp` (dark at the
// bottom, light at the top) and outlined `outlineWidth` pixels in `outline`.
void DrawLabel(QImage& image, const QRect& area, const QString& text, const QFont& font, const Ramp& ramp,
               QRgb outline, int outlineWidth = 2, Align align = Align::Centre);

// Common ramps of the menu lettering.
const Ramp& SilverRamp();
const Ramp& GoldRamp();
const Ramp& DuskRamp();
const Ramp& EmberRamp();

}  // namespace dusk
