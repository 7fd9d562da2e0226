#pragma once
// enemy&item.bmp: every enemy part of the part table at its cell, the damage icons, the supply
// items and the enemy shots.

#include <QImage>

namespace dusk {

QImage DrawEnemySheet();  // 256 x 256, flattened on the key colour

}  // namespace dusk
