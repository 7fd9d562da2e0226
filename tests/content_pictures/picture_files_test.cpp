// The built picture sheets: 24-bit bitmaps of the sizes the game's texel arithmetic assumes,
// with every cell that the drawing code reads actually drawn.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <cctype>
#include <map>
#include <string>

#include "game/render/text.h"
#include "shared/pictures/screen_layout.h"
#include "shared/stagemap/enemy_part_table.h"
#include "tools/content/pictures/picture_cells.h"
#include "tools/content/pictures/picture_sheets.h"
#include "tools/content/pictures/sheet_io.h"

namespace dusk {
namespace {

QString DataPath(const char* name) {
  return QString::fromUtf8(DUSK_BINARY_DIR "/content/data/") + QString::fromUtf8(name);
}

const QImage& Sheet(const char* name) {
  static std::map<std::string, QImage> cache;
  auto [it, added] = cache.try_emplace(name);
  if (added) it->second = QImage(DataPath(name), "BMP");
  return it->second;
}

int OpaquePixels(const QImage& sheet, int x, int y, int w, int h) {
  int count = 0;
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) count += (sheet.pixel(px, py) & 0xFFFFFFu) != kKeyRgb;
  return count;
}

TEST(PictureFiles, AreUncompressed24BitBitmapsOfTheirSize) {
  for (const PictureSheet& sheet : PictureSheets()) {
    QFile file(DataPath(sheet.fileName));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sheet.fileName;
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 54) << sheet.fileName;
    auto le = [&](int offset, int size) {
      unsigned value = 0;
      for (int i = size - 1; i >= 0; --i) value = value * 256 + static_cast<unsigned char>(bytes[offset + i]);
      return value;
    };
    EXPECT_EQ(bytes.left(2), QByteArray("BM")) << sheet.fileName;
    EXPECT_EQ(le(18, 4), static_cast<unsigned>(sheet.width)) << sheet.fileName;
    EXPECT_EQ(le(22, 4), static_cast<unsigned>(sheet.height)) << sheet.fileName;
    EXPECT_EQ(le(28, 2), 24u) << sheet.fileName;
    EXPECT_EQ(le(30, 4), 0u) << sheet.fileName;
    EXPECT_EQ(static_cast<unsigned>(bytes.size()), 54u + sheet.width * 3u * sheet.height) << sheet.fileName;
  }
}

TEST(PictureFiles, EveryCellIsDrawnOrEmptyOnPurpose) {
  for (const PictureCell& cell : PictureCells()) {
    const QImage& sheet = Sheet(cell.sheet);
    ASSERT_FALSE(sheet.isNull()) << cell.sheet;
    ASSERT_LE(cell.x + cell.w, sheet.width()) << cell.shows;
    ASSERT_LE(cell.y + cell.h, sheet.height()) << cell.shows;
    const int opaque = OpaquePixels(sheet, cell.x, cell.y, cell.w, cell.h);
    if (cell.empty) EXPECT_EQ(opaque, 0) << cell.sheet << " " << cell.shows;
    else EXPECT_GT(opaque, 0) << cell.sheet << " " << cell.shows;
  }
}

// The title's language key is a picture because the small font has no kanji, but it is lettered
// as the key lines the small text writer draws beside it: every character the font holds is the
// font's glyph pixel for pixel, and the others are drawn in cells of the same size.
TEST(PictureFiles, TheLanguageKeyIsLetteredInTheSmallFont) {
  const QImage& labels = Sheet("tiltemoji.bmp");
  const QImage& font = Sheet("font16.bmp");
  ASSERT_FALSE(labels.isNull() || font.isNull());
  const QString text = QString::fromUtf8("L: 日本語 / ENGLISH");
  const SheetRect& key = title_sheet::kLanguageKey;
  ASSERT_EQ(key.w, 16 * text.size());
  ASSERT_EQ(key.h, 16);
  int fontGlyphs = 0;
  for (int i = 0; i < text.size(); ++i) {
    const int x = key.x + 16 * i;
    const QChar c = text[i];
    SCOPED_TRACE(QString(c).toStdString());
    if (c.unicode() > 0x7F) {
      EXPECT_GT(OpaquePixels(labels, x, key.y, 16, 16), 40);
      continue;
    }
    const GlyphCell glyph = SmallGlyph(static_cast<char>(std::tolower(c.toLatin1())));
    ASSERT_TRUE(glyph.drawn);
    ++fontGlyphs;
    int differing = 0;
    for (int dy = 0; dy < 16; ++dy)
      for (int dx = 0; dx < 16; ++dx)
        differing += labels.pixel(x + dx, key.y + dy) != font.pixel(glyph.gx + dx, glyph.gy + dy);
    EXPECT_EQ(differing, 0);
  }
  EXPECT_EQ(fontGlyphs, 13);  // L, :, spaces, / and ENGLISH
}

TEST(PictureFiles, EveryEnemyPartHasItsPicture) {
  const QImage& sheet = Sheet("enemy&item.bmp");
  ASSERT_FALSE(sheet.isNull());
  for (const EnemyPartEntry& entry : kEnemyPartEntries) {
    const EnemyPart& part = entry.part;
    const int opaque = OpaquePixels(sheet, part.cellX * 32, part.cellY * 32, 32, 32);
    if (part.size == 0) EXPECT_EQ(opaque, 0) << "part " << part.number << " draws nothing";
    else EXPECT_GT(opaque, 40) << "part " << part.number << " has no picture";
  }
}

}  // namespace
}  // namespace dusk
