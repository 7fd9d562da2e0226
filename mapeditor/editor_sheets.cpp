#include "mapeditor/editor_sheets.h"

#include <QPainter>
#include <cstdio>

namespace dusk {
namespace {

constexpr int kChipSheetPixels = 512;
constexpr int kPartSheetPixels = 256;
constexpr int kSheetCellPixels = 32;

// Reads `name` through the archive as a picture with the colour key made transparent; a null
// image when it cannot be found or read.
QImage ReadSheet(ArchiveReader& reader, const char* name) {
  std::string path = reader.ExtractFile(name);
  QImage image;
  if (reader.found()) image.load(QString::fromStdString(path), "BMP");
  reader.Cleanup();
  return image.isNull() ? image : WithColourKeyTransparent(image);
}

// Stand-in chips: chip 0 (empty) and 255 (the backdrop drawn under every cell) stay clear,
// every other chip is a grey tile whose shade follows its number, so terrain stays visible.
QImage StandInChips() {
  QImage sheet(kChipSheetPixels, kChipSheetPixels, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  QPainter painter(&sheet);
  for (int chip = 1; chip < 255; ++chip) {
    QRect cell((chip % 16) * kSheetCellPixels, (chip / 16) * kSheetCellPixels, kSheetCellPixels,
               kSheetCellPixels);
    int shade = 90 + (chip * 37) % 120;
    painter.fillRect(cell, QColor(shade, shade, shade));
    painter.setPen(QColor(40, 40, 40));
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
  }
  return sheet;
}

// Stand-in parts: an outlined square with a cross in every cell.
QImage StandInParts() {
  QImage sheet(kPartSheetPixels, kPartSheetPixels, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  QPainter painter(&sheet);
  painter.setPen(QPen(QColor(230, 80, 200), 2));
  for (int y = 0; y < kPartSheetPixels; y += kSheetCellPixels) {
    for (int x = 0; x < kPartSheetPixels; x += kSheetCellPixels) {
      QRect cell(x + 4, y + 4, kSheetCellPixels - 8, kSheetCellPixels - 8);
      painter.drawRect(cell);
      painter.drawLine(cell.topLeft(), cell.bottomRight());
      painter.drawLine(cell.topRight(), cell.bottomLeft());
    }
  }
  return sheet;
}

// Stand-in player: a yellow diamond in the first cell.
QImage StandInPlayer() {
  QImage sheet(kSheetCellPixels, kSheetCellPixels, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(Qt::transparent);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(255, 220, 40));
  painter.setPen(Qt::NoPen);
  painter.drawPolygon(QPolygon({QPoint(16, 2), QPoint(30, 16), QPoint(16, 30), QPoint(2, 16)}));
  return sheet;
}

QPixmap Shrunk(const QImage& image, int width, int height) {
  return QPixmap::fromImage(
      image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage ReadOrStandIn(ArchiveReader& reader, const char* name, QImage (*standIn)(),
                     QStringList& missing) {
  QImage image = ReadSheet(reader, name);
  if (!image.isNull()) return image;
  // The editor keeps working without the picture, as it did without a texture.
  std::fprintf(stderr, "duskmap: picture sheet \"%s\" not found in data; drawing a stand-in\n",
               name);
  missing << QString::fromUtf8(name);
  return standIn();
}

}  // namespace

QImage WithColourKeyTransparent(const QImage& image) {
  QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < keyed.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
    for (int x = 0; x < keyed.width(); ++x) {
      if ((line[x] & 0xFFFFFF) == kColourKeyRgb) line[x] = 0;
    }
  }
  // Premultiplied, so that shrinking blends the clear pixels without a dark fringe.
  return keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

EditorSheets LoadEditorSheets(const ArchiveReaderOptions& options) {
  ArchiveReader reader(options);
  EditorSheets sheets;
  QImage chips = ReadOrStandIn(reader, "MAPCHIP.bmp", StandInChips, sheets.missing);
  QImage parts = ReadOrStandIn(reader, "enemy&item.bmp", StandInParts, sheets.missing);
  QImage player = ReadOrStandIn(reader, "自機.bmp", StandInPlayer, sheets.missing);
  sheets.chipsSmall = Shrunk(chips, kChipSheetPixels / 2, kChipSheetPixels / 2);
  sheets.chipsFull = Shrunk(chips, kChipSheetPixels, kChipSheetPixels);
  sheets.enemiesSmall = Shrunk(parts, kPartSheetPixels / 2, kPartSheetPixels / 2);
  sheets.enemiesFull = Shrunk(parts, kPartSheetPixels, kPartSheetPixels);
  sheets.playerMarker = Shrunk(player.copy(0, 0, kSheetCellPixels, kSheetCellPixels), 16, 16);
  return sheets;
}

}  // namespace dusk
