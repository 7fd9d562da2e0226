#pragma once
// BAR.bmp: the heads-up display's gauges and bars, the five weapon icons (two of which are the
// special-stock frames) and the 4 x 4 backdrop particles.

#include <QImage>

namespace dusk {

QImage DrawBarSheet();  // 256 x 256, flattened on the key colour

}  // namespace dusk
