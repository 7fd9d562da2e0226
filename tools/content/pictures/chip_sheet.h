#pragma once
// MAPCHIP.bmp: 16 x 16 terrain chips of 32 x 32 pixels, each drawn exactly in the solid
// region that tools/content/common/chip_shapes.h gives it.

#include <QImage>

namespace dusk {

QImage DrawChipSheet();  // 512 x 512, flattened on the key colour

}  // namespace dusk
