/*
 * Paints the title, menu, logo and ending sheets, 512 x 512 pixels each. Each one starts
 * transparent, gets its rock, planes and shapes, then its lettering through DrawLabel, and leaves
 * through FlattenOnKey. Later steps cover earlier ones, so the order of calls is the layering. The
 * noise seeds are fixed, so the art comes out the same on each run. LoadPictureFonts has to
 * succeed first, since all of these sheets use LabelFont.
 */
#include "tools/content/pictures/screen_sheets.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/content/pictures/font_sheets.h"
#include "tools/content/pictures/lettering.h"
#include "tools/content/pictures/picture_sheets.h"
#include "tools/content/pictures/pixel_art.h"
#include "shared/pictures/screen_layout.h"
#include "tools/content/pictures/sheet_io.h"

namespace dusk {
namespace {

constexpr QRgb kInk = 0xFF120A1C;  // outline of all lettering
const Ramp kCaveRock{0x140E14, 0x22161C, 0x342228, 0x4A3034, 0x664240, 0x86584E};
const Ramp kCrystal{0x221A44, 0x3C3480, 0x5E58AE, 0x88A0E0, 0xC8F0FF};

QRect R(const SheetRect& r) { return QRect(r.x, r.y, r.w, r.h); }

// Paints a rock mass given by `solid` over a rectangle: noisy body, lit where open space lies
// above, dark where it lies below.
void PaintRock(QImage& image, const QRect& area, const std::function<bool(int, int)>& solid, int seed) {
  // The shape is asked about points up to four pixels outside the area, so `solid` must give an
  // answer there as well. What it says beyond the border decides whether the border is shaded like
  // an open edge.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (!solid(x, y)) continue;
      // The body alone lies between 0.25 and 0.75: broad patches of about 9 pixels with finer
      // grain of about 3 on top.
      float v = 0.25f + 0.35f * PeriodicNoise(x / 9.0f, y / 9.0f, 64, seed) +
                0.15f * PeriodicNoise(x / 3.0f, y / 3.0f, 128, seed + 1);
      // These hold the distance to the nearest open pixel in each direction, with 0 meaning none
      // within four.
      int openAbove = 0, openBelow = 0;
      for (int d = 1; d <= 4; ++d) {
        if (!solid(x, y - d) && !openAbove) openAbove = d;
        if (!solid(x, y + d) && !openBelow) openBelow = d;
      }
      // The light fades with depth: +0.5 on the surface, +0.25 one pixel down, +0.125 at the
      // fourth. The shade below fades the same way from -0.3. Pick clamps whatever leaves 0..1.
      if (openAbove) v += 0.5f / openAbove;
      if (openBelow) v -= 0.3f / openBelow;
      if (!solid(x - 1, y) || !solid(x + 1, y)) v -= 0.1f;
      image.setPixel(x, y, kCaveRock.Pick(v, x, y));
    }
  }
}

// The pursuit plane at any size and angle (degrees, 0 = nose up, clockwise).
void PaintPlane(QImage& image, QPointF centre, float scale, float degrees) {
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The shapes below are given in a 32 x 32 box with the nose at the top. Qt applies the last
  // transform to the points first, so the box is centred on the origin, then scaled, turned and
  // moved to `centre`. In another order it would turn about its corner.
  p.translate(centre);
  p.rotate(degrees);
  p.scale(scale, scale);
  p.translate(-16, -16);
  // The pen is scaled along with the shape, so dividing by the scale keeps the outline 2 pixels
  // wide at every size.
  p.setPen(QPen(QColor::fromRgb(0xFF0C1018), 1.0 / scale * 2));
  p.setBrush(QColor::fromRgb(0xFF6A7E9C));
  p.drawPolygon(QPolygonF({{16, 10}, {29, 22}, {29, 26}, {18, 23}, {14, 23}, {3, 26}, {3, 22}}));
  p.setBrush(QColor::fromRgb(0xFF52647E));
  p.drawPolygon(QPolygonF({{16, 22}, {22, 28}, {22, 30}, {10, 30}, {10, 28}}));
  p.setBrush(QColor::fromRgb(0xFFC8D6E6));
  p.drawPolygon(QPolygonF({{16, 1}, {18, 6}, {19, 14}, {19, 27}, {17, 29}, {15, 29}, {13, 27}, {13, 14}, {14, 6}}));
  p.setBrush(QColor::fromRgb(0xFFE04848));
  p.drawPolygon(QPolygonF({{16, 1}, {18, 6}, {14, 6}}));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor::fromRgb(0xFF40B8F0));
  p.drawEllipse(QPointF(16, 12), 1.6, 3.2);
  p.setBrush(QColor::fromRgb(0xFFF8A030));
  p.drawRect(QRectF(14, 29, 4, 3));
  p.setBrush(QColor::fromRgb(0xFFFFF0A0));
  p.drawRect(QRectF(15, 29, 2, 2));
}

// The exhaust trail behind the plane: dots of fading fire along a line.
void PaintTrail(QImage& image, QPointF from, QPointF to, int seed) {
  const Ramp fire{0x5A1A14, 0xB8400E, 0xF8A030, 0xFFF0A0};
  const int steps = 60;
  for (int i = 0; i < steps; ++i) {
    // `from` is the hot, wide end, so it belongs at the plane. t stops at 59/60, just short of
    // `to`.
    const float t = static_cast<float>(i) / steps;
    const QPointF p = from + (to - from) * t;
    // The radius shrinks from 6 to about 1, which the loops of -6 to 6 just cover. A larger start
    // radius would need wider loops.
    const float r = 5.0f * (1 - t) + 1;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx) {
        if (dx * dx + dy * dy > r * r) continue;
        const int x = static_cast<int>(p.x()) + dx, y = static_cast<int>(p.y()) + dy;
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
        // Nothing is dropped at the start, and close to 80 percent of the pixels at the far end.
        // The hash depends on the pixel alone and the limit only falls, so a pixel dropped once is
        // dropped by all later dots too.
        if (Hash01(x, y, seed) > 1.0f - t * 0.8f) continue;
        // Dots overlap and the later, cooler one wins. The first dot runs from 1.0 at its centre
        // to 0.5 at its rim.
        image.setPixel(x, y, fire.Pick(1.0f - t - std::sqrt(float(dx * dx + dy * dy)) / 12.0f, x, y));
      }
  }
}

// A glowing crystal spike standing on (x, base), `h` tall.
void PaintCrystal(QImage& image, int x, int base, int h, int w) {
  for (int y = base - h; y <= base; ++y) {
    // t is 0 at the tip and 1 at the base, so `h` must not be 0.
    const float t = static_cast<float>(y - (base - h)) / h;
    // `w` is the half width. It is reached at t = 0.4, so the top 40 percent forms the point and
    // the rest is a straight shaft.
    const int half = static_cast<int>(w * std::min(1.0f, t * 2.5f));
    for (int dx = -half; dx <= half; ++dx) {
      const int px = x + dx;
      if (px < 0 || px >= image.width() || y < 0 || y >= image.height()) continue;
      // The left face is lit and the right one shaded, and both brighten toward the tip.
      const float v = 0.45f + (dx < 0 ? 0.35f : -0.1f) + (1 - t) * 0.3f;
      image.setPixel(px, y, (std::abs(dx) == half) ? kInk : kCrystal.Pick(v, px, y));
    }
  }
}

// The title picture: 1024 x 320 on top (split over title0 and title1), and a 1024 x 192 band
// of cave floor shown lower down the screen, 100 pixels to the right.
QImage DrawTitleArt() {
  QImage art(1024, 512, QImage::Format_ARGB32);
  art.fill(0);
  // Cave ceiling with stalactites, and side walls.
  auto ceiling = [](int x, int y) {
    // Counting the space above the picture as rock keeps a lit rim off the top row.
    if (y < 0) return true;
    if (y >= 320) return false;
    const float base = 34 + 14 * PeriodicNoise(x / 40.0f, 0, 64, 3) + 10 * PeriodicNoise(x / 11.0f, 0, 128, 4);
    const int spike = x % 70;
    // The integer division gives all 70 columns of one stalactite the same length, up to 60
    // pixels.
    const float spikeLen = 60 * PeriodicNoise(x / 70 * 1.0f, 1, 32, 5);
    // The length drops 2.2 pixels per column away from the centre, so a 44 pixel spike is 40
    // columns wide at its root.
    const float tip = base + std::max(0.0f, spikeLen - std::abs(spike - 35) * 2.2f);
    // The walls are 140 pixels deep at the picture's sides and reach zero 100 columns in, before
    // up to 30 pixels of noise are added.
    const float wall = std::max(0.0f, 140.0f - std::min(x, 1023 - x) * 1.4f) + 30 * PeriodicNoise(0, y / 20.0f, 64, 6);
    // Side walls thin out toward the bottom so the picture ends without a visible edge.
    return y < tip || std::min(x, 1023 - x) < wall * std::pow(1.0f - y / 320.0f, 0.6f);
  };
  PaintRock(art, QRect(0, 0, 1024, 320), ceiling, 21);
  // The floor band.
  auto floor = [](int x, int y) {
    // The band is open above its first row and solid below its last, so the floor gets a lit top
    // and no dark bottom edge.
    if (y < 320) return false;
    if (y >= 512) return true;
    const int by = y - 320;
    // Lower in the middle, under the menu, rising gently toward the sides.
    const float middle = 60.0f * std::clamp((420.0f - std::abs(x + 100 - 512.0f)) / 160.0f, 0.0f, 1.0f);
    // Because the band is shown 100 pixels to the right, column 412 is the middle of the screen.
    // There the floor drops by the full 60 pixels, while at column 0 it drops by only 3. The sum
    // is at most 172 of the 192 rows, so some rock remains in every column.
    const float top = 70 + middle + 30 * PeriodicNoise(x / 50.0f, 0, 64, 7) + 12 * PeriodicNoise(x / 13.0f, 0, 128, 8);
    return by > top;
  };
  PaintRock(art, QRect(0, 320, 1024, 192), floor, 22);
  for (int k = 0; k < 14; ++k) {
    const int x = static_cast<int>(40 + k * 73 + 20 * Hash01(k, 0, 9));
    // Keeps crystals out of the 300 columns on either side of the middle.
    if (std::abs(x + 100 - 512) < 300) continue;
    int base = 511;
    while (base > 330 && floor(x, base - 1)) --base;
    // The loop has climbed from the bottom row to the top of the rock. The foot is set four rows
    // deeper so that the crystal seems to grow out of it.
    PaintCrystal(art, x, base + 4, static_cast<int>(16 + 30 * Hash01(k, 1, 9)), static_cast<int>(3 + 3 * Hash01(k, 2, 9)));
  }
  // The plane climbing out of the rift, trailing fire.
  PaintTrail(art, QPointF(852, 244), QPointF(700, 318), 5);
  // Painted after the trail so that the plane covers its bright end.
  PaintPlane(art, QPointF(870, 232), 2.2f, 62);
  // The logo and its Japanese title.
  QFont logo = LabelFont(132, true);
  // Adds six pixels after each letter, leaving room for the thick outline.
  logo.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  DrawLabel(art, QRect(0, 70, 1024, 150), "DUSKRIFT", logo, DuskRamp(), kInk, 5);
  DrawLabel(art, QRect(0, 214, 1024, 48), "ダスクリフト　―重力洞窟戦―", LabelFont(34, true), SilverRamp(), kInk, 3);
  return art;
}

QImage HalfOfTitle(int half) {
  // Drawn once, on the first call, and shared by both halves, so they meet without a seam. The
  // fonts must be loaded by then, as later calls reuse this picture as it is.
  static const QImage art = DrawTitleArt();
  QImage sheet(512, 512, QImage::Format_ARGB32);
  sheet.fill(0);
  QPainter p(&sheet);
  // The two source parts keep their rows; half 1 just starts at column 512.
  p.drawImage(0, 0, art, half * 512, 0, 512, 320);
  p.drawImage(0, 320, art, half * 512, 320, 512, 192);
  // Painting has to end before the sheet is passed on.
  p.end();
  return FlattenOnKey(sheet);
}

void Bracket(QImage& image, const SheetRect& r, bool left) {
  // The canvas is as large as the sheet, so positions match and the result can be laid over it at
  // 0, 0.
  Canvas c(image.width(), image.height());
  c.SetOrigin(r.x, r.y);
  // Either post stops one pixel short of the rectangle's side, which leaves room for the ink
  // outline.
  const float x = left ? 1 : r.w - 5;
  c.Rect(x, 16, 4, 45, 0xFFF8C840);
  c.Rect(left ? 1 : 1, 16, r.w - 2, 4, 0xFFF8C840);
  c.Rect(left ? 1 : 1, 57, r.w - 2, 4, 0xFFF8C840);
  // The highlight takes the outer half of the post: the left two columns on the left, the right
  // two on the right.
  c.Rect(x + (left ? 0 : 2), 17, 2, 43, 0xFFFFF4B0);
  QImage drawn = c.Finish();
  OutlineRegion(drawn, r.x, r.y, r.w, r.h, kInk);
  // Transparent pixels leave the sheet as it was, so only the bracket and its outline are added.
  QPainter(&image).drawImage(0, 0, drawn);
}

void PlateText(QImage& image, const SheetRect& r, const QString& text, const Ramp& ramp, int pixels = 22) {
  DrawLabel(image, R(r), text, LabelFont(pixels, true), ramp, kInk, 2);
}

}  // namespace

QImage DrawTitleLeftSheet() { return HalfOfTitle(0); }
QImage DrawTitleRightSheet() { return HalfOfTitle(1); }

QImage DrawMenuLabelSheet() {
  using namespace title_sheet;
  QImage sheet(512, 512, QImage::Format_ARGB32);
  sheet.fill(0);
  const char* mainLabels[] = {"スタート", "ミッション選択", "設定", "ランキング", "終了"};
  // Five rows of 48 pixels fill the left 256 columns down to row 239.
  for (int i = 0; i < 5; ++i)
    DrawLabel(sheet, QRect(0, 48 * i, 256, 48), QString::fromUtf8(mainLabels[i]), LabelFont(28, true), SilverRamp(), kInk, 3);
  // Pause window: a framed panel with the four answers in rows of 48.
  {
    Canvas c(512, 512);
    c.SetOrigin(kPauseWindow.x, kPauseWindow.y);
    // Each rectangle covers part of the one before: a dark frame, the panel, then a light top edge
    // and a dark bottom edge.
    c.Rect(0, 0, 192, 192, 0xFF0C1220);
    c.Rect(2, 2, 188, 188, 0xFF18223A);
    c.Rect(2, 2, 188, 2, 0xFF6A80A8);
    c.Rect(2, 188, 188, 2, 0xFF2A3450);
    // Thin rules at 48, 96 and 144 separate the four answers.
    for (int i = 1; i < 4; ++i) c.Rect(12, 48 * i, 168, 1, 0xFF2A3450);
    QImage panel = c.Finish();
    QPainter(&sheet).drawImage(0, 0, panel);
    const char* pauseLabels[] = {"ゲームに戻る", "リタイア", "タイトルへ", "ゲーム終了"};
    for (int i = 0; i < 4; ++i)
      DrawLabel(sheet, QRect(kPauseWindow.x, 48 * i, 192, 48), QString::fromUtf8(pauseLabels[i]), LabelFont(26, true),
                SilverRamp(), kInk, 2);
  }
  Bracket(sheet, kBracketLeft, true);
  Bracket(sheet, kBracketRight, false);
  {
    Canvas c(512, 512);
    c.SetOrigin(kBracketMark.x, kBracketMark.y);
    // The tip sits at 38.5, halfway down the bracket posts, which run from 16 to 61.
    c.Fill(QPolygonF({{2, 30}, {11, 38.5}, {2, 47}}), 0xFFF8C840);
    QImage mark = c.Finish();
    OutlineRegion(mark, kBracketMark.x, kBracketMark.y, kBracketMark.w, kBracketMark.h, kInk);
    QPainter(&sheet).drawImage(0, 0, mark);
  }
  DrawLabel(sheet, R(kMusicLabel), "ＢＧＭ", LabelFont(26, true), SilverRamp(), kInk, 2, Align::Right);
  DrawLabel(sheet, R(kEffectLabel), QString::fromUtf8("効果音"), LabelFont(26, true), SilverRamp(), kInk, 2, Align::Right);
  DrawLabel(sheet, R(kDifficultyLabel), QString::fromUtf8("難易度"), LabelFont(26, true), SilverRamp(), kInk, 2, Align::Right);
  DrawLabel(sheet, R(kLanguageLabel), QString::fromUtf8("言語"), LabelFont(26, true), SilverRamp(), kInk, 2, Align::Right);
  DrawLabel(sheet, R(kGhostLabel), QString::fromUtf8("ゴースト"), LabelFont(26, true), SilverRamp(), kInk, 2, Align::Right);
  PlateText(sheet, kExit, QString::fromUtf8("戻る"), SilverRamp(), 26);
  PlateText(sheet, kOn, "ON", SilverRamp());
  PlateText(sheet, kOff, "OFF", SilverRamp());
  PlateText(sheet, kEasy, "EASY", SilverRamp());
  PlateText(sheet, kNormal, "NORMAL", SilverRamp());
  PlateText(sheet, kHard, "HARD", GoldRamp());
  PlateText(sheet, kJapanese, QString::fromUtf8("日本語"), SilverRamp(), 24);
  PlateText(sheet, kEnglish, "ENGLISH", SilverRamp());
  PlateText(sheet, kMissionSelect, QString::fromUtf8("ミッション選択"), GoldRamp(), 28);
  PlateText(sheet, kRanking, QString::fromUtf8("ランキング"), GoldRamp(), 28);
  PlateText(sheet, kBestTimes, QString::fromUtf8("ベストタイム"), GoldRamp(), 26);
  DrawSmallFontLine(sheet, kLanguageKey.x, kLanguageKey.y, QString::fromUtf8("L: 日本語 / ENGLISH"));
  {
    Canvas c(512, 512);
    // Volume scale: eight rising bars, 32.5 pixels apart like the level boxes.
    c.SetOrigin(kVolumeScale.x, kVolumeScale.y);
    for (int i = 0; i < 8; ++i) {
      // Heights go from 8 to 27.6 and the bars all stand on row 28, so the tallest just fits below
      // the top. The last two are gold.
      const float h = 8 + 2.8f * i;
      c.Rect(4 + 32.5f * i, 28 - h, 22, h, i < 6 ? 0xFF5AC8F0 : 0xFFF8C840);
      c.Rect(4 + 32.5f * i, 28 - h, 22, 2, 0xFFE8F8FF);
    }
    c.SetOrigin(kMarkerBox.x, kMarkerBox.y);
    // Canvas::Rect always fills, so the hollow box is drawn with the painter directly. The Fill
    // calls below set their own brush and pen, so nothing has to be restored.
    c.painter().setBrush(Qt::NoBrush);
    c.painter().setPen(QPen(QColor(0xF8, 0xC8, 0x40), 2));
    c.painter().drawRect(QRectF(2, 2, 76, 28));
    c.SetOrigin(kArrowUp.x, kArrowUp.y);
    c.Fill(QPolygonF({{16, 5}, {28, 25}, {4, 25}}), 0xFFF8C840);
    c.SetOrigin(kArrowDown.x, kArrowDown.y);
    c.Fill(QPolygonF({{16, 27}, {28, 7}, {4, 7}}), 0xFFF8C840);
    QImage pieces = c.Finish();
    // Each piece is outlined within its own rectangle, so no ink spills into a neighbour. The
    // hollow box is inked on its inner side as well.
    for (const SheetRect& r : {kVolumeScale, kMarkerBox, kArrowUp, kArrowDown}) OutlineRegion(pieces, r.x, r.y, r.w, r.h, kInk);
    QPainter(&sheet).drawImage(0, 0, pieces);
  }
  return FlattenOnKey(sheet);
}

QImage DrawLogoSheet() {
  using namespace logo_sheet;
  QImage sheet(512, 512, QImage::Format_ARGB32);
  sheet.fill(0);
  // Emblem: a setting sun behind a ring, crossed by the plane's silhouette.
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 160; ++x) {
      // 79.5 is the true middle of 160 pixels, which keeps the ring symmetric.
      const float dx = x - 79.5f, dy = y - 79.5f;
      const float r = std::sqrt(dx * dx + dy * dy);
      if (r > 78) continue;
      QRgb c = 0;
      // From the outside in: ink down to radius 76, gold to 70, ink again to 66, then the scene.
      // The gold darkens from 0.9 at the top to 0.3 at the bottom.
      if (r > 70) c = r > 76 ? kInk : GoldRamp().Pick(0.9f - (y / 160.0f) * 0.6f, x, y);
      else if (r > 66) c = kInk;
      else {
        const float sky = y / 160.0f;
        c = DuskRamp().Pick(0.2f + sky * 0.7f, x, y);
        // Ground replaces the sky below row 96, and rows 93 to 96 form a bright horizon.
        if (y > 96) c = kCaveRock.Pick(0.3f + 0.2f * PeriodicNoise(x / 6.0f, y / 6.0f, 32, 2), x, y);
        if (y > 92 && y <= 96) c = 0xFFFFF0C0;
      }
      sheet.setPixel(x, y, c);
    }
  }
  PaintPlane(sheet, QPointF(80, 72), 2.4f, 45);
  DrawLabel(sheet, R(kWordLeft), "DUSK", LabelFont(92, true), DuskRamp(), kInk, 4);
  DrawLabel(sheet, R(kWordRight), "RIFT", LabelFont(92, true), DuskRamp(), kInk, 4);
  DrawLabel(sheet, R(kBanner), "TEAM  PRESENTS", LabelFont(28, true), SilverRamp(), kInk, 2);
  DrawLabel(sheet, R(kNightmare), "NIGHTMARE", LabelFont(22, true), EmberRamp(), kInk, 2);
  DrawLabel(sheet, R(kInferno), "INFERNO", LabelFont(22, true), EmberRamp(), kInk, 2);
  DrawLabel(sheet, R(kSubtitle), QString::fromUtf8("ダスクリフト"), LabelFont(36, true), SilverRamp(), kInk, 3);
  // The replay shelf.
  DrawLabel(sheet, R(kShelfHeading), QString::fromUtf8("リプレイ"), LabelFont(28, true), GoldRamp(), kInk, 2);
  // The table keeps only addresses, so the rectangles and the ramps returned by these functions
  // have to outlive the loop below.
  const struct {
    const SheetRect* rect;
    const char* text;
    int pixels;
    const Ramp* ramp;
  } shelfLabels[] = {
      {&kShelfOtherFile, "ほかのファイル…", 20, &SilverRamp()},
      {&kShelfEmpty, "リプレイはまだありません", 20, &SilverRamp()},
      {&kShelfBestNote, "＊ ベストリプレイ", 18, &SilverRamp()},
      {&kShelfDamaged, "破損", 20, &EmberRamp()},
      {&kShelfUserMap, "独自マップ", 20, &SilverRamp()},
      {&kShelfGameOver, "ゲームオーバー", 18, &EmberRamp()},
      {&kShelfUnfinished, "途中終了", 18, &SilverRamp()},
      {&kShelfMission, "ミッション", 18, &GoldRamp()},
      {&kShelfDifficulty, "難易度", 18, &GoldRamp()},
      {&kShelfTime, "タイム", 18, &GoldRamp()},
      {&kShelfScore, "スコア", 18, &GoldRamp()},
      {&kShelfDate, "日付", 18, &GoldRamp()},
  };
  // Shelf labels are aligned left, so texts of different length start at the same edge.
  for (const auto& label : shelfLabels)
    DrawLabel(sheet, R(*label.rect), QString::fromUtf8(label.text), LabelFont(label.pixels, true), *label.ramp, kInk, 2,
              Align::Left);
  return FlattenOnKey(sheet);
}

QImage DrawEndingPictureSheet() {
  QImage sheet(512, 512, QImage::Format_ARGB32);
  sheet.fill(0);
  const Ramp sky{0x1A1030, 0x3A1A50, 0x6A2A60, 0xA84A5A, 0xE0804A, 0xF8C070, 0xFFF0C0};
  // Dawn over the hills, seen from the mouth of the cave.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 512; ++x) {
      // The sky reaches its brightest colours near row 330, around the sun's height, and stays
      // there further down.
      const float t = y / 330.0f;
      QRgb c = sky.Pick(std::min(1.0f, t * 0.95f), x, y);
      const float sun = std::hypot(x - 330.0f, y - 320.0f);
      // A bright disc of radius 40 with a slightly darker rim out to 46.
      if (sun < 46) c = sun < 40 ? 0xFFFFF4D0 : 0xFFF8D890;
      // The hilltops lie between rows 300 and 354. They are tested after the sun, so they hide its
      // lower part.
      const float hill = 300 + 40 * PeriodicNoise(x / 60.0f, 0, 64, 31) + 14 * PeriodicNoise(x / 17.0f, 0, 64, 32);
      if (y > hill) c = Ramp{0x140A1C, 0x24122A, 0x361C36}.Pick(0.2f + 0.5f * PeriodicNoise(x / 9.0f, y / 9.0f, 64, 33), x, y);
      // About 15 pixels in 10,000 become stars, and only above row 165, well clear of the sun and
      // hills.
      if (Hash01(x, y, 7) > 0.9985f && t < 0.5f) c = 0xFFFFFFFF;
      sheet.setPixel(x, y, c);
    }
  }
  // The cave mouth frames the picture.
  auto mouth = [](int x, int y) {
    // Rock continues past the sides and top, so no false edge is shaded there. Row 480 and below
    // is open and kept for the caption.
    if (x < 0 || x >= 512 || y < 0) return true;
    if (y >= 480) return false;
    // Over the top 120 rows the sides close in to form an arch: 160 pixels extra at row 0, 80 at
    // row 60, none from row 120 on.
    const float edge = 54 + 26 * PeriodicNoise(y / 30.0f, 0, 64, 35) + 16 * (y < 120 ? (120 - y) / 12.0f : 0);
    // The last factor is 1 or 0 and keeps a spike in every other 90 pixel column. Each is up to 70
    // long and ends 28 columns from its centre.
    const float top = 40 + 30 * PeriodicNoise(x / 40.0f, 0, 64, 36) + std::max(0.0f, 70 - std::abs(x % 90 - 45) * 2.5f) * (x % 180 < 90);
    return x < edge || x > 511 - edge * 0.8f || y < top;
  };
  PaintRock(sheet, QRect(0, 0, 512, 480), mouth, 37);
  PaintTrail(sheet, QPointF(228, 250), QPointF(120, 380), 11);
  // Plane and trail come after the rock, so the cave mouth cannot cover them.
  PaintPlane(sheet, QPointF(240, 236), 2.6f, 40);
  DrawLabel(sheet, QRect(0, 480, 512, 32), "THE  END", LabelFont(26, true), GoldRamp(), kInk, 2);
  return FlattenOnKey(sheet);
}

QImage DrawEndingTextSheet() {
  QImage sheet(512, 512, QImage::Format_ARGB32);
  sheet.fill(0);
  struct Line {
    const char* text;
    int pixels;
    const Ramp* ramp;
  };
  // Keep one entry per strip: with too few, the remaining entries hold null pointers, which the
  // loop below would dereference; with too many, it does not compile.
  const Line lines[kEndingStripCount] = {
      {"ALL MISSIONS COMPLETE", 34, &GoldRamp()},
      {"全ミッション完了", 34, &GoldRamp()},
      {"THE RIFT IS QUIET AGAIN", 26, &SilverRamp()},
      {"洞窟に静けさが戻った", 26, &SilverRamp()},
      {"PILOT : YOU", 26, &SilverRamp()},
      {"MADE BY THE DUSKRIFT TEAM", 24, &SilverRamp()},
      {"THANK YOU FOR PLAYING", 30, &GoldRamp()},
      {"遊んでくれてありがとう", 30, &GoldRamp()},
  };
  // A line's place in the table decides its strip, so reordering the table moves the text on the
  // sheet.
  for (int i = 0; i < kEndingStripCount; ++i)
    DrawLabel(sheet, QRect(0, i * kEndingStripHeight, 512, kEndingStripHeight), QString::fromUtf8(lines[i].text),
              LabelFont(lines[i].pixels, true), *lines[i].ramp, kInk, 3);
  return FlattenOnKey(sheet);
}

}  // namespace dusk
