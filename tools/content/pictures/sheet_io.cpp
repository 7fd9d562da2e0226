/*
 * Turns drawn sheets into files. FlattenOnKey reduces alpha to a yes-or-no choice, because 24-bit
 * pixels have no room for it, and the key colour then stands for the empty ones. WriteBmp24 builds
 * the whole bitmap in memory before it opens the file. WriteSheetPreview expects a flattened
 * sheet, since it finds empty pixels by the key colour and not by alpha.
 */
#include "tools/content/pictures/sheet_io.h"

#include <QFile>
#include <QFont>
#include <QPainter>

#include <cstdint>
#include <vector>

namespace dusk {
namespace {

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

QImage FlattenOnKey(const QImage& drawn) {
  QImage src = drawn.convertToFormat(QImage::Format_ARGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x) {
      QRgb c = in[x];
      // Alpha 127 becomes the key and 128 stays, so a soft edge turns hard here and no blend with
      // the key colour is left as a fringe.
      if (qAlpha(c) < 128) {
        dst[x] = 0xFF000000u | kKeyRgb;
        continue;
      }
      QRgb rgb = c & 0xFFFFFFu;
      if (rgb == kKeyRgb) rgb += 1;  // 0x1F3346: visually the same, but opaque
      dst[x] = 0xFF000000u | rgb;
    }
  }
  return out;
}

bool WriteBmp24(const QImage& image, const QString& path) {
  const int w = image.width(), h = image.height();
  // Each BMP row is padded to a multiple of 4 bytes: 5 pixels take 15 bytes, and (15 + 3) & ~3
  // gives 16.
  const int rowBytes = (w * 3 + 3) & ~3;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(54 + rowBytes * h);
  bytes.push_back('B');
  bytes.push_back('M');
  // The 54 bytes before the pixels are a 14-byte file header and a 40-byte info header.
  PutLe(bytes, 54 + rowBytes * h, 4);
  PutLe(bytes, 0, 4);
  PutLe(bytes, 54, 4);
  PutLe(bytes, 40, 4);
  PutLe(bytes, w, 4);
  PutLe(bytes, h, 4);
  PutLe(bytes, 1, 2);
  PutLe(bytes, 24, 2);
  PutLe(bytes, 0, 4);
  PutLe(bytes, rowBytes * h, 4);
  PutLe(bytes, 2835, 4);
  PutLe(bytes, 2835, 4);
  PutLe(bytes, 0, 4);
  PutLe(bytes, 0, 4);
  // A positive height in the header means bottom row first, so this order must match it.
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const QRgb c = image.pixel(x, y);
      bytes.push_back(static_cast<std::uint8_t>(qBlue(c)));
      bytes.push_back(static_cast<std::uint8_t>(qGreen(c)));
      bytes.push_back(static_cast<std::uint8_t>(qRed(c)));
    }
    for (int pad = w * 3; pad < rowBytes; ++pad) bytes.push_back(0);
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) ==
         static_cast<qint64>(bytes.size());
}

bool WriteSheetPreview(const QImage& sheet, int cellWidth, int cellHeight, const QString& path) {
  constexpr int kScale = 2;
  QImage big(sheet.width() * kScale, sheet.height() * kScale, QImage::Format_RGB32);
  for (int y = 0; y < big.height(); ++y) {
    for (int x = 0; x < big.width(); ++x) {
      QRgb c = sheet.pixel(x / kScale, y / kScale);
      if ((c & 0xFFFFFFu) == kKeyRgb) {
        const bool light = ((x / 8) + (y / 8)) % 2 == 0;
        c = light ? qRgb(40, 40, 48) : qRgb(28, 28, 34);
      }
      big.setPixel(x, y, c);
    }
  }
  QPainter painter(&big);
  painter.setPen(QColor(255, 255, 255, 70));
  // Both cell sizes must be above zero, as they are the loop steps.
  for (int x = 0; x <= sheet.width(); x += cellWidth)
    painter.drawLine(x * kScale, 0, x * kScale, big.height());
  for (int y = 0; y <= sheet.height(); y += cellHeight)
    painter.drawLine(0, y * kScale, big.width(), y * kScale);
  QFont font("IPAGothic");
  font.setPixelSize(cellWidth >= 32 ? 9 : 7);
  painter.setFont(font);
  painter.setPen(QColor(255, 230, 120, 200));
  for (int y = 0; y < sheet.height(); y += cellHeight)
    for (int x = 0; x < sheet.width(); x += cellWidth)
      painter.drawText(x * kScale + 2, y * kScale + font.pixelSize() + 1,
                       QString("%1,%2").arg(x).arg(y));
  painter.end();
  return big.save(path, "PNG");
}

}  // namespace dusk
