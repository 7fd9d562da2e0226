#pragma once
// 自機.bmp: the pursuit plane, its shots, markers, pointers, warnings and effect rows.

#include <QImage>

namespace dusk {

QImage DrawShipSheet();  // 256 x 256, flattened on the key colour

}  // namespace dusk
