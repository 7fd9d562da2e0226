#include "tools/content/pictures/picture_sheets.h"

#include <QFontDatabase>

#include "tools/content/pictures/chip_sheet.h"

namespace dusk {

const std::vector<PictureSheet>& PictureSheets() {
  static const std::vector<PictureSheet> kSheets = {
      {"MAPCHIP.bmp", 512, 512, 32, 32, DrawChipSheet},
  };
  return kSheets;
}

namespace {
QString g_family;
}

bool LoadPictureFonts() {
  const int id = QFontDatabase::addApplicationFont(DUSK_LABEL_FONT_PATH);
  if (id < 0) return false;
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return false;
  g_family = families.first();
  return true;
}

QFont LabelFont(int pixelSize, bool bold) {
  QFont font(g_family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace dusk
