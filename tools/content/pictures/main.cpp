// dusk_draw_pictures: draws every picture sheet of the game into the content data folder
// (24-bit BMP on the key colour) and its review copy into the preview folder.
//   dusk_draw_pictures <data dir> <preview dir>

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

#include "tools/content/pictures/mock_screens.h"
#include "tools/content/pictures/picture_cells.h"
#include "tools/content/pictures/picture_sheets.h"
#include "tools/content/pictures/sheet_io.h"

namespace {

// The cell table as a Markdown page for reviewers.
bool WriteCellTable(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray text = "# Picture cells\n\n| sheet | x | y | w | h | shows |\n|---|---|---|---|---|---|\n";
  for (const dusk::PictureCell& cell : dusk::PictureCells()) {
    text += QString("| %1 | %2 | %3 | %4 | %5 | %6%7 |\n")
                .arg(QString::fromUtf8(cell.sheet))
                .arg(cell.x)
                .arg(cell.y)
                .arg(cell.w)
                .arg(cell.h)
                .arg(QString::fromUtf8(cell.shows))
                .arg(cell.empty ? " (empty on purpose)" : "")
                .toUtf8();
  }
  return file.write(text) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: dusk_draw_pictures <data dir> <preview dir>\n");
    return 2;
  }
  // Offscreen: the pictures are drawn into images, no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (!dusk::LoadPictureFonts()) {
    std::fprintf(stderr, "dusk_draw_pictures: cannot load the Japanese font\n");
    return 1;
  }
  const QDir data(QString::fromLocal8Bit(argv[1]));
  const QDir preview(QString::fromLocal8Bit(argv[2]));
  QDir().mkpath(data.path());
  QDir().mkpath(preview.path());
  for (const dusk::PictureSheet& sheet : dusk::PictureSheets()) {
    const QImage image = sheet.draw();
    const QString name = QString::fromUtf8(sheet.fileName);
    if (image.width() != sheet.width || image.height() != sheet.height ||
        !dusk::WriteBmp24(image, data.filePath(name))) {
      std::fprintf(stderr, "dusk_draw_pictures: cannot write %s\n", sheet.fileName);
      return 1;
    }
    QString previewName = name;
    previewName.replace(".bmp", ".png");
    if (!dusk::WriteSheetPreview(image, sheet.cellWidth, sheet.cellHeight, preview.filePath(previewName))) {
      std::fprintf(stderr, "dusk_draw_pictures: cannot write the preview of %s\n", sheet.fileName);
      return 1;
    }
  }
  if (!WriteCellTable(preview.filePath("cells.md")) || !dusk::WriteMockScreens(preview.path())) {
    std::fprintf(stderr, "dusk_draw_pictures: cannot write the cell table or the mock screens\n");
    return 1;
  }
  return 0;
}
