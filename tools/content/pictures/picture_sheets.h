#pragma once
// The list of picture sheets the game loads, with their sizes, and the fonts they are
// lettered with.

#include <QFont>
#include <QImage>

#include <vector>

namespace dusk {

struct PictureSheet {
  const char* fileName;  // as the game asks the archive for it (UTF-8)
  int width, height;
  int cellWidth, cellHeight;  // grid of the review copy
  QImage (*draw)();
};

const std::vector<PictureSheet>& PictureSheets();

// Registers the Debian IPA Gothic font for the Japanese labels; false when it is missing.
bool LoadPictureFonts();
// The lettering font at a pixel size (IPA Gothic).
QFont LabelFont(int pixelSize, bool bold = false);

}  // namespace dusk
