#pragma once
// The program icon: the pursuit plane over a dusk sky, drawn at start so no picture file is
// needed beside the program. The editor's and the settings program's icons carry a badge in
// the lower right corner.

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace dusk {

enum class IconBadge { kNone, kEditor, kSetup };

QImage AppIconImage(int size, IconBadge badge = IconBadge::kNone);
QPixmap AppIconPixmap(int size, IconBadge badge = IconBadge::kNone);
QIcon AppIcon(IconBadge badge = IconBadge::kNone);

}  // namespace dusk
