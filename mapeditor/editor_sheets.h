#pragma once
// The three picture sheets of the map window, read from the game's data archive (or loose in
// the data folder) with the colour key made transparent and shrunk once to the sizes the
// window draws them at.

#include <QImage>
#include <QPixmap>
#include <QStringList>

#include "shared/archive/archive_reader.h"

namespace dusk {

inline constexpr unsigned kColourKeyRgb = 0x1F3345;

struct EditorSheets {
  QPixmap chipsSmall;     // "MAPCHIP.bmp" at 256 x 256: 16-pixel chips (view and palette)
  QPixmap chipsFull;      // at 512 x 512: 32-pixel chips (the hovered chip)
  QPixmap enemiesSmall;   // "enemy&item.bmp" at 128 x 128: 16-pixel parts on the map
  QPixmap enemiesFull;    // at 256 x 256: 32-pixel parts in the preview corner
  QPixmap playerMarker;   // the first cell of "自機.bmp" at 16 x 16
  QStringList missing;    // sheets that could not be read; drawn with neutral stand-ins
};

// Reads the sheets through an archive reader with `options` (the game's "data" folder by
// default). A sheet that is missing or unreadable is replaced by a stand-in and named in
// `missing`.
EditorSheets LoadEditorSheets(const ArchiveReaderOptions& options = {});

// A picture with every pixel of the colour key made fully transparent.
QImage WithColourKeyTransparent(const QImage& image);

}  // namespace dusk
