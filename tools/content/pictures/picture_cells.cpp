/*
 * Builds the catalogue that says what each listed rectangle of the picture sheets shows, without
 * drawing or reading a pixel. BuildCells appends the entries sheet by sheet, and PictureCells
 * builds the list once and shares it. The drawing tool walks it in order to write cells.md, so the
 * order here is the order of the table's rows. Most positions are plain numbers that have to be
 * kept in step with the drawing code by hand; the title labels and the logo pieces take theirs
 * from the shared screen layout.
 */
#include "tools/content/pictures/picture_cells.h"

#include "shared/pictures/screen_layout.h"

namespace dusk {
namespace {

// Names of the sheets that many entries refer to; sheets with few entries are spelled out where
// they are used. The table writer decodes these names and the descriptions as UTF-8, so this
// source has to be compiled with UTF-8 string literals for the Japanese to come out right.
constexpr const char* kShip = "自機.bmp";
constexpr const char* kEnemy = "enemy&item.bmp";
constexpr const char* kBar = "BAR.bmp";
constexpr const char* kTitleLabels = "tiltemoji.bmp";
constexpr const char* kLogo = "logo.bmp";

// Turns a layout rectangle into an entry, so that a label moved in the shared layout moves in the
// catalogue too. The empty flag is fixed at false; a cell left blank on purpose has to be written
// out in full with true, as damage icon 0 is.
PictureCell At(const char* sheet, const SheetRect& r, const char* shows) { return {sheet, r.x, r.y, r.w, r.h, shows, false}; }

// Entries are {sheet, x, y, w, h, shows, empty}, in sheet pixels from the top left. The
// descriptions go unescaped into a Markdown table through QString::arg, which sets two rules for
// new text: a vertical bar would split the row into an extra column, and a percent sign followed
// by a digit could be taken for a placeholder by the next arg call. The percent sign in the font
// entries is harmless because a space follows it.
std::vector<PictureCell> BuildCells() {
  std::vector<PictureCell> cells = {
      // 自機.bmp: 32 x 32 cells, everything pointing up (heading 0 is drawn rotated by 180).
      {kShip, 0, 0, 32, 32, "pursuit plane, nose up; also the minimap ship and the editor's start marker", false},
      {kShip, 32, 0, 32, 32, "marker bracket at an enemy's upper-right corner (mirrored for lock-on)", false},
      {kShip, 64, 0, 32, 32, "machine-gun and 2-way shot", false},
      {kShip, 96, 0, 32, 32, "homing-gun shot", false},
      {kShip, 128, 0, 32, 32, "mouse pointer (placed in window pixels)", false},
      {kShip, 160, 0, 32, 32, "mouse pointer over an enemy (placed in window pixels)", false},
      {kShip, 192, 0, 32, 32, "clear-target marker", false},
      {kShip, 224, 0, 32, 32, "lock-on marker", false},
      {kShip, 0, 32, 32, 32, "space mine, light off (blink cycle 0..59)", false},
      {kShip, 32, 32, 32, 32, "space mine, light on (blink cycle 60..118)", false},
      {kShip, 64, 32, 32, 32, "a g missile, short flame (smoke cycle 0..9)", false},
      {kShip, 96, 32, 32, 32, "a g missile, long flame (smoke cycle 10..18)", false},
      {kShip, 128, 32, 32, 32, "off-screen hit marker", false},
      {kShip, 160, 32, 32, 32, "low hit-point warning", false},
      {kShip, 192, 32, 32, 32, "low energy warning", false},
      {kShip, 224, 32, 32, 32, "empty-stock mark (carousel, pointer)", false},
  };
  // The position in this list is the effect's row in the sheet, so the order carries meaning:
  // exhaust is kind 4, at y 64 + 4 x 32 = 192, and explosion is kind 5, at y 224. These are the
  // rows the mock mission samples for the ship's exhaust and the blast on the flier.
  const char* effects[] = {"ship hit spark", "muzzle flash and smoke", "terrain spark",
                           "hit spark and blast puff", "exhaust", "explosion"};
  // Eight frames a row, left to right: frame 3 of the explosion is at (96, 224). The 6 has to
  // match the number of names above; a larger bound would read past the list, a smaller one would
  // leave effects out of the table. Together with the 16 cells listed first, these 48 fill a sheet
  // of 256 x 256.
  for (int kind = 0; kind < 6; ++kind)
    for (int frame = 0; frame < 8; ++frame)
      cells.push_back({kShip, frame * 32, 64 + kind * 32, 32, 32, effects[kind], false});

  // MAPCHIP.bmp: chip n at ((n mod 16) x 32, (n div 16) x 32); shapes in chip_shapes.cpp.
  cells.push_back({"MAPCHIP.bmp", 0, 0, 512, 512,
                   "256 chips; shape, theme and role of each in tools/content/common/chip_shapes.cpp; "
                   "chip 0 empty, 170..254 bedrock, 255 the editor's empty-cell backdrop",
                   false});

  // enemy&item.bmp: the part table's (cellX, cellY) x 32, drawn upright (ground units stand on
  // the cell's bottom edge; guns point up).
  const PictureCell enemyCells[] = {
      {kEnemy, 0, 0, 32, 32, "M supply item (missiles), part 123", false},
      {kEnemy, 32, 0, 32, 32, "H supply item (homing), part 124", false},
      {kEnemy, 64, 0, 32, 32, "E supply item (energy), part 125", false},
      {kEnemy, 96, 0, 32, 32, "D repair item, part 126", false},
      {kEnemy, 128, 0, 32, 32, "damage icon 0: undamaged, nothing drawn", true},
      {kEnemy, 160, 0, 32, 32, "damage icon 1: scratches", false},
      {kEnemy, 192, 0, 32, 32, "damage icon 2: cracks and smoke", false},
      {kEnemy, 224, 0, 32, 32, "damage icon 3: burning", false},
      {kEnemy, 0, 32, 32, 32, "enemy shot class 0: plain bullets 1-4, 19, 27-46", false},
      {kEnemy, 32, 32, 32, 32, "enemy shot class 1: reflecting 5-8 (drawn smaller each bounce)", false},
      {kEnemy, 64, 32, 32, 32, "enemy shot class 3: standing beam segment 13-16; also the minimap enemy dot", false},
      {kEnemy, 96, 32, 32, 32, "enemy shot class 2: twin cannon 9-12 and waves 24-26", false},
      {kEnemy, 128, 32, 32, 32, "enemy shot class 4: laser segment 17", false},
      {kEnemy, 160, 32, 32, 32, "enemy shot class 5: missiles 18 and 20", false},
      {kEnemy, 192, 32, 32, 32, "enemy shot class 6: bombs 21-23", false},
      {kEnemy, 0, 64, 32, 32, "gun: plain shots to the ship, parts 33-39, 55, 56", false},
      {kEnemy, 32, 64, 32, 32, "twin cannon, parts 49-52", false},
      {kEnemy, 64, 64, 32, 32, "heavy beam cannon, parts 62-66", false},
      {kEnemy, 96, 64, 32, 32, "laser emitter, parts 57-61", false},
      {kEnemy, 128, 64, 32, 32, "missile launcher, parts 40-47", false},
      {kEnemy, 160, 64, 32, 32, "rotating missile launcher, part 48", false},
      {kEnemy, 192, 64, 32, 32, "wave emitter, parts 67-69", false},
      {kEnemy, 224, 64, 32, 32, "bomb bay, parts 70-72", false},
      {kEnemy, 0, 96, 32, 32, "3-way gun, parts 73-76", false},
      {kEnemy, 32, 96, 32, 32, "4-way gun, parts 77-80", false},
      {kEnemy, 64, 96, 32, 32, "5-way gun, parts 81-84", false},
      {kEnemy, 96, 96, 32, 32, "8-way gun, parts 85-92", false},
      {kEnemy, 128, 96, 32, 32, "scatter gun, parts 93-96", false},
      {kEnemy, 160, 96, 32, 32, "guided missile launcher, parts 97-99", false},
      {kEnemy, 192, 96, 32, 32, "reflecting-shot gun, parts 53, 54, 100-107", false},
      {kEnemy, 0, 128, 32, 32, "ground: depot, part 0", false},
      {kEnemy, 32, 128, 32, 32, "ground: tank 1, part 1", false},
      {kEnemy, 64, 128, 32, 32, "ground: tank 2, part 2", false},
      {kEnemy, 96, 128, 32, 32, "ground: base, part 3", false},
      {kEnemy, 128, 128, 32, 32, "carries M item (badge), part 119", false},
      {kEnemy, 160, 128, 32, 32, "carries H item (badge), part 120", false},
      {kEnemy, 192, 128, 32, 32, "carries E item (badge), part 121", false},
      {kEnemy, 224, 128, 32, 32, "carries D item (badge), part 122", false},
      {kEnemy, 0, 160, 32, 32, "ground: gun platform, part 4", false},
      {kEnemy, 32, 160, 32, 32, "ground: car, parts 5, 8", false},
      {kEnemy, 64, 160, 32, 32, "ground: jumper, parts 6, 9, 11, 12", false},
      {kEnemy, 96, 160, 32, 32, "ground: hover, parts 7, 10", false},
      {kEnemy, 128, 160, 32, 32, "flier: fixed pod, part 13", false},
      {kEnemy, 160, 160, 32, 32, "flier: spinner, parts 14-16", false},
      {kEnemy, 192, 160, 32, 32, "flier: up-and-down drone, parts 17, 18", false},
      {kEnemy, 224, 160, 32, 32, "flier: side-to-side craft, parts 19, 20", false},
      {kEnemy, 0, 192, 32, 32, "flier: chaser, parts 21-27", false},
      {kEnemy, 32, 192, 32, 32, "flier: interceptor, parts 28-30", false},
      {kEnemy, 64, 192, 32, 32, "flier: runner, parts 31, 32", false},
      {kEnemy, 96, 192, 32, 32, "shield left and right, part 114", false},
      {kEnemy, 128, 192, 32, 32, "shield up and down, part 115", false},
      {kEnemy, 160, 192, 32, 32, "rotating shield up and down, part 116", false},
      {kEnemy, 192, 192, 32, 32, "shield toward the ship, part 117", false},
      {kEnemy, 32, 224, 32, 32, "hit points half: two plates, part 108", false},
      {kEnemy, 64, 224, 32, 32, "hit points x2: three plates, part 109", false},
      {kEnemy, 96, 224, 32, 32, "hit points x4: five plates, part 110", false},
      {kEnemy, 128, 224, 32, 32, "hit points x8: eight gold plates, part 111", false},
      {kEnemy, 160, 224, 32, 32, "shield all round, part 112", false},
      {kEnemy, 192, 224, 32, 32, "rotating shield up, left and right, part 113", false},
      {kEnemy, 224, 224, 32, 32, "nothing (parts 118, 127)", true},
  };
  // The array's length is taken from its initialisers, so a row can be added or removed without
  // touching a count. Two of these entries carry the empty flag, which makes the table add "(empty
  // on purpose)" and tells a reviewer that the blank cell is no omission.
  cells.insert(cells.end(), std::begin(enemyCells), std::end(enemyCells));

  // Widths differ here because some pictures span several cells: a gauge label is three cells, 96
  // pixels, and a weapon icon four, 128 pixels. They are listed as one entry although the mock
  // mission draws them cell by cell, 32 pixels apart. The gauge pieces are listed at their size in
  // the sheet; tracks and bars are stretched only when drawn. The energy bars start at y 33, one
  // row below the armour track's cell, and the mock mission samples its bar from that same row.
  const PictureCell barCells[] = {
      {kBar, 0, 0, 32, 32, "left cap of both gauges", false},
      {kBar, 32, 0, 96, 32, "ENERGY label (three cells at F-32, F, F+32)", false},
      {kBar, 128, 0, 32, 32, "right cap of both gauges", false},
      {kBar, 160, 0, 32, 32, "energy track (stretched to 448 x 32)", false},
      {kBar, 192, 0, 32, 32, "lost armour while below 51 hit points (alarm red)", false},
      {kBar, 224, 0, 32, 32, "lost armour (dark)", false},
      {kBar, 0, 32, 96, 32, "ARMOR label (three cells)", false},
      {kBar, 96, 32, 32, 32, "armour track, full (stretched to 448 x 32)", false},
      {kBar, 128, 33, 32, 32, "energy bar up to 2,500 (red); sampled from y 33", false},
      {kBar, 160, 33, 32, 32, "energy bar up to 5,000 (orange)", false},
      {kBar, 192, 33, 32, 32, "energy bar up to 7,500 (yellow)", false},
      {kBar, 224, 33, 32, 32, "energy bar above 7,500 (cyan)", false},
      {kBar, 0, 96, 128, 32, "machine gun icon (first cell: pointer icon)", false},
      {kBar, 128, 96, 128, 32, "homing gun icon; also the upper special-stock frame", false},
      {kBar, 0, 128, 128, 32, "space mine icon", false},
      {kBar, 128, 128, 128, 32, "a g missile icon; also the lower special-stock frame", false},
      {kBar, 0, 160, 128, 32, "2-way gun icon", false},
  };
  cells.insert(cells.end(), std::begin(barCells), std::end(barCells));
  // Only the 4 x 4 corner of each 32-pixel step is listed, because that is all the backdrop code
  // samples: colour 3 is at (96, 64). Both mock screens take their stars from here.
  for (int k = 0; k < 8; ++k) cells.push_back({kBar, 32 * k, 64, 4, 4, "backdrop particle / star dot, colour k", false});

  // Fonts: the writers' glyph tables.
  cells.push_back({"font32.bmp", 0, 0, 256, 256,
                   "a-z at (n mod 8, n div 8) x 32 (a = 1); digits set 0 rows 4-5, set 1 (highlight) rows 6-7; "
                   "[ ] : ! ? at x 96-224 y 96 ('.' is the lower half of ':'); / * + - = % at x 64-224 y 160; "
                   "_ E(end key) L(horizontal rule) I(vertical rule) X(crossing) at x 96-224 y 224; spaces blank",
                   false});
  // Three rows of 16 pixels hold all the glyphs, hence the height of 48 on a sheet 256 high.
  // Letters count from a = 1, so cell 0 is blank and z, at 26, falls on column 10 of row 1, x 160.
  // The bracket follows in the next cell, at x 176. Digits fill columns 0 to 9 of row 2 and the
  // signs start right after them, at x 160.
  cells.push_back({"font16.bmp", 0, 0, 256, 48,
                   "a-z at (n mod 16, n div 16) x 16; digits at (n x 16, 32); [ ] : ! ? at x 176-240 y 16; "
                   "/ * + - = % at x 160-240 y 32",
                   false});

  // Title set.
  cells.push_back({"title0.bmp", 0, 0, 512, 320, "title picture, left half (drawn at 0, 0)", false});
  // The same rectangle as in title0.bmp but in the other file. Each half is 512 wide, so drawing
  // this one at x 512 makes the two meet without a gap and fill a 1024-pixel screen.
  cells.push_back({"title1.bmp", 0, 0, 512, 320, "title picture, right half (drawn at 512, 0)", false});
  // The band takes the 192 rows left under the title picture, since 320 + 192 = 512.
  cells.push_back({"title0.bmp", 0, 320, 512, 192, "cave floor band, left (drawn at 100, 560)", false});
  // 100 + 512 = 612, so this piece continues the left one. It reaches x 1124, and a screen 1024
  // wide cuts off its last 100 pixels.
  cells.push_back({"title1.bmp", 0, 320, 512, 192, "cave floor band, right (drawn at 612, 560)", false});
  using namespace title_sheet;
  // Unqualified rectangles come from title_sheet through the using directive above, while those of
  // the logo sheet are qualified with logo_sheet. The file name is passed separately from the
  // rectangle, so nothing stops a logo rectangle from being paired with the title label sheet;
  // check both when adding a row. A menu whose labels sit in rows of 48 is one entry for the whole
  // block, not one for each label.
  const PictureCell labelCells[] = {
      At(kTitleLabels, kMainLabels, "main menu labels スタート / ミッション選択 / 設定 / ランキング / 終了, rows of 48"),
      At(kTitleLabels, kPauseWindow, "pause window: ゲームに戻る / リタイア / タイトルへ / ゲーム終了, rows of 48"),
      At(kTitleLabels, kBracketLeft, "highlight bracket, left"),
      At(kTitleLabels, kBracketMark, "highlight bracket, pointer mark"),
      At(kTitleLabels, kBracketRight, "highlight bracket, right"),
      At(kTitleLabels, kMusicLabel, "config label ＢＧＭ"),
      At(kTitleLabels, kEffectLabel, "config label 効果音"),
      At(kTitleLabels, kDifficultyLabel, "config label 難易度"),
      At(kTitleLabels, kLanguageLabel, "config label 言語"),
      At(kTitleLabels, kExit, "exit label 戻る"),
      At(kTitleLabels, kOff, "option OFF"),
      At(kTitleLabels, kGhostLabel, "config label ゴースト (the best run's ghost)"),
      At(kTitleLabels, kOn, "option ON"),
      At(kTitleLabels, kVolumeScale, "volume levels 1-8, 32.5 pixels apart"),
      At(kTitleLabels, kEasy, "option EASY (also the best-time column)"),
      At(kTitleLabels, kNormal, "option NORMAL"),
      At(kTitleLabels, kHard, "option HARD"),
      At(kTitleLabels, kJapanese, "option 日本語"),
      At(kTitleLabels, kEnglish, "option ENGLISH"),
      At(kTitleLabels, kMarkerBox, "marker box on the chosen option (stretchable)"),
      At(kTitleLabels, kArrowUp, "mission select: previous"),
      At(kTitleLabels, kArrowDown, "mission select: next"),
      At(kTitleLabels, kMissionSelect, "heading ミッション選択"),
      At(kTitleLabels, kRanking, "heading ランキング"),
      At(kTitleLabels, kBestTimes, "heading ベストタイム"),
      At(kTitleLabels, kLanguageKey, "title key line L: 日本語 / ENGLISH (small font lettering)"),
      At(kLogo, logo_sheet::kEmblem, "opening emblem (rotates, flies in)"),
      At(kLogo, logo_sheet::kWordLeft, "opening logo piece DUSK"),
      At(kLogo, logo_sheet::kWordRight, "opening logo piece RIFT"),
      At(kLogo, logo_sheet::kBanner, "opening banner (drawn at 380, 380)"),
      At(kLogo, logo_sheet::kNightmare, "option NIGHTMARE (also the best-time column)"),
      At(kLogo, logo_sheet::kInferno, "option INFERNO (also the best-time column)"),
      At(kLogo, logo_sheet::kSubtitle, "Japanese title ダスクリフト"),
      At(kLogo, logo_sheet::kShelfHeading, "replay shelf heading リプレイ"),
      At(kLogo, logo_sheet::kShelfOtherFile, "replay shelf row ほかのファイル… (the file dialog)"),
      At(kLogo, logo_sheet::kShelfEmpty, "replay shelf note リプレイはまだありません"),
      At(kLogo, logo_sheet::kShelfBestNote, "replay shelf note ＊ ベストリプレイ"),
      At(kLogo, logo_sheet::kShelfDamaged, "replay shelf status 破損"),
      At(kLogo, logo_sheet::kShelfUserMap, "replay shelf status 独自マップ"),
      At(kLogo, logo_sheet::kShelfGameOver, "replay shelf outcome ゲームオーバー (time column)"),
      At(kLogo, logo_sheet::kShelfUnfinished, "replay shelf outcome 途中終了 (records end first)"),
      At(kLogo, logo_sheet::kShelfMission, "replay shelf column ミッション"),
      At(kLogo, logo_sheet::kShelfDifficulty, "replay shelf column 難易度"),
      At(kLogo, logo_sheet::kShelfTime, "replay shelf column タイム"),
      At(kLogo, logo_sheet::kShelfScore, "replay shelf column スコア"),
      At(kLogo, logo_sheet::kShelfDate, "replay shelf column 日付"),
  };
  cells.insert(cells.end(), std::begin(labelCells), std::end(labelCells));

  // Ending set: rows of the ending table, 60 pixels apart on screen.
  for (int k = 0; k < kEndingStripCount; ++k)
    cells.push_back({"ending.bmp", 0, k * kEndingStripHeight, 512, kEndingStripHeight,
                     "ending picture strip (page rows 1-8, top to bottom)", false});
  // This position is a plain number and does not follow the strip constants. The strips above end
  // at kEndingStripCount x kEndingStripHeight, which must not exceed 480 or they would overlap
  // this row. The row itself ends at 512.
  cells.push_back({"ending.bmp", 0, 480, 512, 32, "THE END", false});
  // Line k describes the strip at y k x kEndingStripHeight, so the order has to match the picture
  // from top to bottom. If kEndingStripCount grows, new lines are needed here as well: missing
  // initialisers become null pointers, while too many lines fail to compile.
  const char* endingLines[kEndingStripCount] = {
      "ALL MISSIONS COMPLETE", "全ミッション完了", "THE RIFT IS QUIET AGAIN", "洞窟に静けさが戻った",
      "PILOT : YOU", "MADE BY THE DUSKRIFT TEAM", "THANK YOU FOR PLAYING", "遊んでくれてありがとう"};
  for (int k = 0; k < kEndingStripCount; ++k)
    cells.push_back({"ending2.bmp", 0, k * kEndingStripHeight, 512, kEndingStripHeight, endingLines[k], false});
  return cells;
}

}  // namespace

// The list is built on the first call and kept until the program ends, so callers may hold on to
// the reference. It is const because every caller shares the same vector. Initialisation of a
// local static is thread-safe in C++11 and later.
const std::vector<PictureCell>& PictureCells() {
  static const std::vector<PictureCell> kCells = BuildCells();
  return kCells;
}

}  // namespace dusk
