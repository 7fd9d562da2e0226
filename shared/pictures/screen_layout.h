#pragma once
// Where the menu and ending pictures lie in the screen sheets (title0/title1, tiltemoji, logo,
// ending/ending2). Rectangles the scenes read by fixed numbers are drawn there; the others are
// this content's own layout, which the scenes take from this table (see cells.md).

namespace dusk {

struct SheetRect {
  int x, y, w, h;
};

namespace title_sheet {  // tiltemoji.bmp (texture 12)
constexpr SheetRect kMainLabels{0, 0, 256, 250};     // drawn at (384, 350); rows of 48
constexpr SheetRect kBracketLeft{268, 90, 10, 77};   // at (373, 246 + highlight y)
constexpr SheetRect kBracketMark{278, 90, 12, 77};   // at (383, 246 + highlight y)
constexpr SheetRect kBracketRight{290, 90, 10, 77};  // at (637, 246 + highlight y)
constexpr SheetRect kPauseWindow{320, 0, 192, 192};  // drawn at (416, 264) in four pieces
constexpr SheetRect kMusicLabel{0, 256, 192, 32};       // at (200, 350)
constexpr SheetRect kEffectLabel{0, 288, 192, 32};      // at (200, 400)
constexpr SheetRect kDifficultyLabel{0, 320, 192, 32};  // at (200, 450)
constexpr SheetRect kLanguageLabel{0, 352, 192, 32};    // at (200, 500)
constexpr SheetRect kExit{192, 256, 128, 32};           // "exit" places (455, 550) etc.
constexpr SheetRect kOff{192, 288, 80, 32};             // at (405, 353) / (405, 403)
constexpr SheetRect kVolumeScale{192, 320, 304, 32};    // at (483, 353) / (483, 403)
constexpr SheetRect kEasy{0, 384, 96, 32};              // at (402, 448)
constexpr SheetRect kNormal{96, 384, 128, 32};          // at (496, 448)
constexpr SheetRect kHard{224, 384, 96, 32};            // at (624, 448)
constexpr SheetRect kJapanese{320, 384, 120, 32};       // at (404, 498)
constexpr SheetRect kEnglish{0, 416, 136, 32};          // at (527, 498)
constexpr SheetRect kMarkerBox{136, 416, 80, 32};       // stretched over the chosen option
constexpr SheetRect kArrowUp{216, 416, 32, 32};         // at (496, 394)
constexpr SheetRect kArrowDown{248, 416, 32, 32};       // at (496, 452)
constexpr SheetRect kMissionSelect{0, 448, 256, 32};    // at (288, 350)
constexpr SheetRect kRanking{256, 448, 224, 32};        // at (400, 20)
constexpr SheetRect kBestTimes{280, 416, 224, 32};      // heading of the best-time page
constexpr SheetRect kGhostLabel{0, 480, 192, 32};       // at (200, 550)
constexpr SheetRect kOn{192, 480, 80, 32};              // at (405, 548)
// The language key of the title's key line, in the small font's lettering.
constexpr SheetRect kLanguageKey{192, 352, 256, 16};    // at (30, 740)
}  // namespace title_sheet

namespace logo_sheet {  // logo.bmp (texture 13)
constexpr SheetRect kEmblem{0, 0, 160, 160};
constexpr SheetRect kWordLeft{0, 160, 256, 96};   // "DUSK": the logo assembles at y 260
constexpr SheetRect kWordRight{256, 160, 256, 96};  // "RIFT"
constexpr SheetRect kBanner{0, 256, 256, 64};     // drawn at (380, 380)
constexpr SheetRect kNightmare{256, 256, 176, 32};  // at (720, 448)
constexpr SheetRect kInferno{256, 288, 120, 32};    // at (900, 448)
constexpr SheetRect kSubtitle{0, 320, 512, 48};     // Japanese title under the logo
// The replay shelf's Japanese labels: heading at (400, 20), the rest left-aligned beside or
// over the small-font rows (column headings 24 high, the others 32).
constexpr SheetRect kShelfHeading{160, 0, 224, 32};
constexpr SheetRect kShelfOtherFile{160, 32, 224, 32};
constexpr SheetRect kShelfEmpty{160, 64, 352, 32};
constexpr SheetRect kShelfBestNote{160, 96, 352, 32};
constexpr SheetRect kShelfDamaged{384, 0, 128, 32};
constexpr SheetRect kShelfUserMap{384, 32, 128, 32};
constexpr SheetRect kShelfMission{0, 368, 128, 24};
constexpr SheetRect kShelfDifficulty{128, 368, 128, 24};
constexpr SheetRect kShelfTime{256, 368, 128, 24};
constexpr SheetRect kShelfScore{384, 368, 128, 24};
constexpr SheetRect kShelfDate{0, 392, 128, 24};
// In a row's time column, what became of a run that did not clear.
constexpr SheetRect kShelfGameOver{128, 392, 160, 32};
constexpr SheetRect kShelfUnfinished{288, 392, 160, 32};
}  // namespace logo_sheet

// ending.bmp: a picture of 512 x 480 cut into eight strips of 60 rows (0, 60 k, 512, 60),
// and "the end" at (0, 480, 512, 32). ending2.bmp: eight text strips (0, 60 k, 512, 60).
constexpr int kEndingStripHeight = 60;
constexpr int kEndingStripCount = 8;

// The ending's row table made for these pictures: {source x, y, width, height, texture}, texture
// 10 = ending.bmp, 11 = ending2.bmp; a 1 x 1 row is a spacer, and the last row is the marker
// where the roll stops. The first 13 rows are the picture page.
struct EndingRow {
  float x, y, w, h;
  int texture;
};
constexpr EndingRow kEndingRows[] = {
    {0, 0, 512, 60, 11},                                                          // ALL MISSIONS COMPLETE
    {0, 0, 1, 1, 10},                                                             // spacer
    {0, 0, 512, 60, 10},   {0, 60, 512, 60, 10},  {0, 120, 512, 60, 10},
    {0, 180, 512, 60, 10}, {0, 240, 512, 60, 10}, {0, 300, 512, 60, 10},
    {0, 360, 512, 60, 10}, {0, 420, 512, 60, 10},                                 // the picture
    {0, 0, 1, 1, 10},                                                             // spacer
    {0, 60, 512, 60, 11},                                                         // 全ミッション完了
    {0, 0, 1, 1, 10},                                                             // end of the page
    {0, 120, 512, 60, 11}, {0, 180, 512, 60, 11}, {0, 0, 1, 1, 10},
    {0, 240, 512, 60, 11}, {0, 300, 512, 60, 11}, {0, 0, 1, 1, 10},
    {0, 360, 512, 60, 11}, {0, 420, 512, 60, 11}, {0, 0, 1, 1, 10},
    {0, 0, 1, 1, 10},      {0, 480, 512, 32, 10},                                 // THE END
    {0, 0, 0, 0, 0},                                                              // marker
};

}  // namespace dusk
