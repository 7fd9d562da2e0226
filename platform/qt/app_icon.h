#pragma once
// The icon of the Qt tools: the pursuit plane over a dusk sky, drawn at start so no picture file is
// needed beside the program.

#include <QIcon>
#include <QPixmap>

namespace dusk {

QPixmap AppIconPixmap(int size);
QIcon AppIcon();

}  // namespace dusk
