/*
 * Lists the sheets with their sizes, review grids and drawing functions, and supplies the font
 * they are lettered with. A caller walks the table and calls each entry's draw function.
 * LoadPictureFonts has to succeed before that, because LabelFont reads the family name it stores
 * in a variable shared within this namespace.
 */
#include "tools/content/pictures/picture_sheets.h"

#include <QFontDatabase>

#include "tools/content/pictures/bar_sheet.h"
#include "tools/content/pictures/chip_sheet.h"
#include "tools/content/pictures/enemy_sheet.h"
#include "tools/content/pictures/font_sheets.h"
#include "tools/content/pictures/screen_sheets.h"
#include "tools/content/pictures/ship_sheet.h"

namespace dusk {

const std::vector<PictureSheet>& PictureSheets() {
  // Built on the first call and kept until exit, so references to it stay valid.
  static const std::vector<PictureSheet> kSheets = {
      {"font32.bmp", 256, 256, 32, 32, DrawLargeFontSheet},
      {"font16.bmp", 256, 256, 16, 16, DrawSmallFontSheet},
      {"自機.bmp", 256, 256, 32, 32, DrawShipSheet},
      {"MAPCHIP.bmp", 512, 512, 32, 32, DrawChipSheet},
      {"enemy&item.bmp", 256, 256, 32, 32, DrawEnemySheet},
      {"BAR.bmp", 256, 256, 32, 32, DrawBarSheet},
      {"title0.bmp", 512, 512, 64, 64, DrawTitleLeftSheet},
      {"title1.bmp", 512, 512, 64, 64, DrawTitleRightSheet},
      {"tiltemoji.bmp", 512, 512, 32, 32, DrawMenuLabelSheet},
      {"logo.bmp", 512, 512, 32, 32, DrawLogoSheet},
      {"ending.bmp", 512, 512, 64, 60, DrawEndingPictureSheet},
      {"ending2.bmp", 512, 512, 64, 60, DrawEndingTextSheet},
  };
  return kSheets;
}

namespace {
QString g_family;
}

bool LoadPictureFonts() {
  const int id = QFontDatabase::addApplicationFont(DUSK_LABEL_FONT_PATH);
  if (id < 0) return false;
  // Qt reports the family name found inside the font file, so nothing here depends on how the font
  // is named.
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) return false;
  g_family = families.first();
  return true;
}

QFont LabelFont(int pixelSize, bool bold) {
  QFont font(g_family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  // Without hinting or smoothing, glyph pixels are either fully set or clear, which suits the
  // hard-edged art.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

}  // namespace dusk
