#pragma once
// The 512 x 512 screen sheets of the title and ending sets: the title picture (title0, title1),
// the Japanese menu labels and option pictures (tiltemoji), the opening logo (logo) and the
// ending pictures (ending, ending2). Layout in shared/pictures/screen_layout.h.

#include <QImage>

namespace dusk {

QImage DrawTitleLeftSheet();   // title0.bmp
QImage DrawTitleRightSheet();  // title1.bmp
QImage DrawMenuLabelSheet();   // tiltemoji.bmp
QImage DrawLogoSheet();        // logo.bmp
QImage DrawEndingPictureSheet();  // ending.bmp
QImage DrawEndingTextSheet();     // ending2.bmp

}  // namespace dusk
