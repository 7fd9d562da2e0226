// Recorded drawing of a small mission: the order of the layers, the gauges, the blinking
// hit-point bar, the minimap marks, the weapon carousel and the overlays, checked quad by quad
// against the numbers of the design.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/play/flying_text.h"
#include "game/play/results.h"
#include "tests/mission_draw/mission_draw_fixture.h"

namespace dusk::test {
namespace {

constexpr float kSqrt2 = 1.41421356f;

class MissionDraw : public ::testing::Test, public MissionDrawFixture {};

int FirstIndex(const std::vector<QuadView>& quads) {
  return quads.empty() ? 1 << 30 : quads.front().index;
}
int LastIndex(const std::vector<QuadView>& quads) {
  return quads.empty() ? -1 : quads.back().index;
}

TEST_F(MissionDraw, WorldLiesUnderTheHeadsUpDisplay) {
  play().starCount = 3;
  play().stars[0] = Star{300, 200, 2, 3};  // at the camera (640, 480) / 2 = (320, 240): on screen
  play().stars[1] = Star{330, 250, 2, 5};
  // Its field repeats every 480 / 2 rows: copies at y 68 and y 548, on the opaque floor.
  play().stars[2] = Star{300, 404, 2, 1};
  Draw();

  const auto chips = QuadsOf(kTextureMapChips);
  // The floor: row 20 of the window starting at column 4, one design unit per pixel, and
  // the column beyond the screen's width that the right edge shows a part of.
  ASSERT_EQ(chips.size(), 33u);
  for (const QuadView& chip : chips) {
    EXPECT_FLOAT_EQ(chip.CentreY(), 560.0f);
    EXPECT_FLOAT_EQ(chip.Width(), 32.0f);
  }
  // Opaque chips first, without blending; the one with a transparent texel (chip 2 in
  // column 10, at x 208) after them with blending.
  EXPECT_EQ(chips.front().CellX(512), 32);
  EXPECT_EQ(chips.front().quad->blend, BlendMode::kOpaque);
  EXPECT_FLOAT_EQ(chips.front().CentreX(), 16.0f);
  EXPECT_EQ(chips.back().CellX(512), 64);
  EXPECT_EQ(chips.back().quad->blend, BlendMode::kAlpha);
  EXPECT_FLOAT_EQ(chips.back().CentreX(), 208.0f);

  std::vector<QuadView> stars;
  for (const QuadView& q : QuadsOf(kTextureBar))
    if (q.Width() == 4.0f && q.CellY() == 64) stars.push_back(q);
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_FLOAT_EQ(stars[2].Top(), 68.0f);  // the copy on the floor is left out
  // Star (300, 200) at depth 2 sits at 300 - 320 + 512, 200 - 240 + 384.
  EXPECT_FLOAT_EQ(stars[0].Left(), 492.0f);
  EXPECT_FLOAT_EQ(stars[0].Top(), 344.0f);
  EXPECT_EQ(stars[0].CellX(), 96);
  EXPECT_EQ(stars[0].Alpha(), 160);

  // The enemies' part pictures: the ordinary one at (192, 64), the target at (576, 320).
  std::vector<QuadView> parts;
  for (const QuadView& q : QuadsOf(kTextureEnemies))
    if (q.CornerRadius() > 20.0f && q.CornerRadius() < 25.0f && q.CellY() != 0) parts.push_back(q);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_FLOAT_EQ(parts[0].CentreX(), 192.0f);
  EXPECT_FLOAT_EQ(parts[0].CentreY(), 64.0f);
  EXPECT_FLOAT_EQ(parts[1].CentreX(), 576.0f);

  std::vector<QuadView> ship;
  for (const QuadView& q : QuadsOf(kTexturePlayerShip))
    if (q.CentreX() == 512.0f && q.CentreY() == 384.0f && q.CellX() == 0 && q.CellY() == 0)
      ship.push_back(q);
  ASSERT_EQ(ship.size(), 1u);

  const int firstHud = FirstIndex(QuadsOf(kTextureLargeFont));
  EXPECT_LT(LastIndex(stars), FirstIndex(chips));
  EXPECT_LT(LastIndex(chips), parts.front().index);
  EXPECT_LT(parts.back().index, ship.front().index);
  EXPECT_LT(ship.front().index, firstHud);
  EXPECT_LT(firstHud, FirstIndex(QuadsOf(kTextureStageMinimap)));
  // The pointer at (700, 300) comes after everything else of the display.
  const auto pointer = QuadsAt(kTexturePlayerShip, 700 - 16, 300 - 16);
  ASSERT_EQ(pointer.size(), 1u);
  EXPECT_EQ(pointer[0].CellX(), 128);
  EXPECT_GT(pointer[0].index, FirstIndex(QuadsOf(kTextureStageMinimap)));
}

TEST_F(MissionDraw, MarkersFlagTargetsLockedEnemiesAndDamage) {
  play().ship.lockOn[0] = 0;
  play().ship.lockOnCount = 1;
  play().enemies.items[0].hitPoints = 7.5f;  // a quarter of 30: damage icon 3
  Draw();

  // Locked on: the bracket at p + (16, 16) mirrored top to bottom, the tag at p + (48, 16).
  const auto bracket = QuadsAt(kTexturePlayerShip, 192 + 16 - 16, 64 + 16 + 16);
  ASSERT_EQ(bracket.size(), 1u);
  EXPECT_FLOAT_EQ(bracket[0].quad->corners[3].y, 64.0f);
  EXPECT_EQ(QuadsAt(kTexturePlayerShip, 192 + 48 - 16, 64 + 16 - 16).at(0).CellX(), 224);
  // The clear target at (576, 320): its flag pieces.
  EXPECT_EQ(QuadsAt(kTexturePlayerShip, 576 + 16 - 16, 320 - 16 - 16).at(0).CellX(), 32);
  EXPECT_EQ(QuadsAt(kTexturePlayerShip, 576 + 48 - 16, 320 - 48 - 16).at(0).CellX(), 192);
  // Damage icons: 3 for the wounded enemy, 0 for the unhurt target.
  EXPECT_EQ(QuadsAt(kTextureEnemies, 192 - 16, 64 - 16).back().CellX(), 224);
  EXPECT_EQ(QuadsAt(kTextureEnemies, 576 - 16, 320 - 16).back().CellX(), 128);
  // The dormant enemy at (448, 64) shows nothing.
  EXPECT_TRUE(QuadsAt(kTextureEnemies, 448 - 16, 64 - 16).empty());
}

struct GaugeCase {
  int32_t hitPoints, maxHitPoints, energy;
  float hitPointWidth;  // the lost part: 448 x (max - hp) / max
  int hitPointColumn;
  float energyWidth;  // twice 224 x energy / 10000
  int energyColumn;
};

TEST_F(MissionDraw, GaugeLengthsAndColours) {
  const GaugeCase cases[] = {
      {500, 500, 10000, 0, 7, 448, 7}, {250, 500, 7500, 224, 7, 336, 6},
      {50, 500, 5000, 403, 6, 224, 5}, {51, 500, 2500, 402, 7, 112, 4},
      {40, 400, 2501, 403, 6, 112, 5}, {170, 170, 1, 0, 7, 0, 4},
  };
  for (const GaugeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.hitPoints) + "/" + std::to_string(c.maxHitPoints) + " " +
                 std::to_string(c.energy));
    play().ship.hitPoints = c.hitPoints;
    play().ship.maxHitPoints = c.maxHitPoints;
    play().ship.energy = c.energy;
    Draw();
    const auto hitPoint = QuadsAt(kTextureBar, 268.8f, 705.0f);
    ASSERT_EQ(hitPoint.size(), 1u);
    EXPECT_FLOAT_EQ(hitPoint[0].Width(), c.hitPointWidth);
    EXPECT_FLOAT_EQ(hitPoint[0].Height(), 30.0f);
    EXPECT_EQ(hitPoint[0].CellX(), 32 * c.hitPointColumn);
    EXPECT_EQ(hitPoint[0].Alpha(), 160);
    const auto energy = QuadsAt(kTextureBar, 268.8f, 674.0f);
    ASSERT_EQ(energy.size(), 1u);
    EXPECT_FLOAT_EQ(energy[0].Width(), c.energyWidth);
    EXPECT_FLOAT_EQ(energy[0].Height(), 30.0f);
    EXPECT_EQ(energy[0].CellX(), 32 * c.energyColumn);
    EXPECT_EQ(energy[0].CellY(), 33);
  }
}

TEST_F(MissionDraw, LowHitPointBarBlinksThreeFramesInEight) {
  play().ship.hitPoints = 40;
  play().ship.maxHitPoints = 400;
  for (int counter = 0; counter < 8; ++counter) {
    SCOPED_TRACE(counter);
    play().lowHitPointBlink8 = counter;
    Draw();
    EXPECT_EQ(QuadsAt(kTextureBar, 268.8f, 705.0f).size(), counter < 3 ? 1u : 0u);
  }
  // The warning over the ship blinks with the 60-frame counter: 255 - 8 |c - 30|.
  play().lowHitPointBlink60 = 20;
  Draw();
  const auto warning = QuadsAt(kTexturePlayerShip, 512 - 16, 416 - 16);
  ASSERT_EQ(warning.size(), 1u);
  EXPECT_EQ(warning[0].CellX(), 160);
  EXPECT_EQ(warning[0].Alpha(), 175);
}

TEST_F(MissionDraw, MinimapMarksEnemiesAndShip) {
  Draw();
  // The map is 40 x 30: the black backing and the preview in the top right corner.
  const auto backing = Quads(kNoTexture);
  ASSERT_FALSE(backing.empty());
  EXPECT_FLOAT_EQ(backing[0].Left(), 984.0f);
  EXPECT_FLOAT_EQ(backing[0].Width(), 40.0f);
  EXPECT_FLOAT_EQ(backing[0].Height(), 30.0f);
  EXPECT_EQ(backing[0].Alpha(), 128);
  EXPECT_EQ(backing[0].Rgb(), 0u);
  const auto preview = QuadsOf(kTextureStageMinimap);
  ASSERT_EQ(preview.size(), 1u);
  EXPECT_FLOAT_EQ(preview[0].Left(), 984.0f);
  EXPECT_FLOAT_EQ(preview[0].Width(), 256.0f);
  EXPECT_EQ(preview[0].Alpha(), 200);

  std::vector<QuadView> marks;
  for (const QuadView& q : QuadsOf(kTextureEnemies))
    if (q.CornerRadius() < 4.0f) marks.push_back(q);
  // The ordinary enemy (320, 160) and the target (704, 416); the dormant one has no mark.
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NEAR(marks[0].CentreX(), 984 + 10 - 1, 1e-3);
  EXPECT_NEAR(marks[0].CentreY(), 5 - 1, 1e-3);
  EXPECT_NEAR(marks[0].CornerRadius(), 1.5f * kSqrt2, 1e-3);
  EXPECT_EQ(marks[0].Alpha(), 150);
  EXPECT_NEAR(marks[1].CentreX(), 984 + 22 - 1, 1e-3);
  EXPECT_NEAR(marks[1].CentreY(), 13 - 1, 1e-3);
  EXPECT_NEAR(marks[1].CornerRadius(), 2.0f * kSqrt2, 1e-3);
  EXPECT_EQ(marks[1].Alpha(), 255);

  std::vector<QuadView> ship;
  for (const QuadView& q : QuadsOf(kTexturePlayerShip))
    if (q.CornerRadius() < 6.0f) ship.push_back(q);
  ASSERT_EQ(ship.size(), 1u);
  EXPECT_NEAR(ship[0].CentreX(), 984 + 20 - 2, 1e-3);
  EXPECT_NEAR(ship[0].CentreY(), 15 - 2, 1e-3);
  EXPECT_NEAR(ship[0].CornerRadius(), 4.0f * kSqrt2, 1e-3);
}

// A user map saved without a preview: the minimap keeps its backing and marks, and shows no
// picture (no 256-pixel quad at all, textured or white).
TEST_F(MissionDraw, MinimapWithoutAPreviewShowsNoPicture) {
  EXPECT_FALSE(LoadStageTexture(game->renderer, "no-such-preview.bmp"));
  Draw();
  int wide = 0;
  for (const RecordedQuad& quad : device.quads)
    if (quad.corners[1].x - quad.corners[0].x == 256.0f && quad.corners[0].x == 984.0f) ++wide;
  EXPECT_EQ(wide, 0);
  EXPECT_FALSE(Quads(kNoTexture).empty());  // the black backing
  EXPECT_FALSE(QuadsOf(kTexturePlayerShip).empty());
}

struct Icon {
  int x, y;
};
constexpr Icon kIcons[kWeaponCount] = {{0, 96}, {128, 96}, {0, 128}, {128, 128}, {0, 160}};

// Icons of the carousel: bar cells of 32 x 32 at x 448 .. 544, in drawing order.
std::vector<QuadView> CarouselPieces(const MissionDrawFixture& f) {
  std::vector<QuadView> pieces;
  for (const QuadView& q : f.QuadsOf(kTextureBar))
    if (q.Width() == 32.0f && q.Left() >= 448.0f && q.Left() <= 544.0f && q.CellY() >= 96)
      pieces.push_back(q);
  return pieces;
}

TEST_F(MissionDraw, WeaponCarouselForEachSelectorValue) {
  for (int w = 0; w < kWeaponCount; ++w) {
    SCOPED_TRACE(w);
    play().input.weaponSelector = w;
    play().ship.indicator = WeaponIndicator{w, 0, 1, 0, 0};
    Draw();
    const auto pieces = CarouselPieces(*this);
    ASSERT_EQ(pieces.size(), 12u);
    // Offsets -1, 1, 0 in that order; each icon four cells wide.
    const struct {
      int weapon;
      float y;
      int alpha;
    } expected[] = {{(w + 4) % 5, 416, 100}, {(w + 1) % 5, 480, 100}, {w, 448, 200}};
    for (int icon = 0; icon < 3; ++icon)
      for (int i = 0; i < 4; ++i) {
        const QuadView& piece = pieces[icon * 4 + i];
        EXPECT_FLOAT_EQ(piece.Left(), 448.0f + 32 * i);
        EXPECT_FLOAT_EQ(piece.Top(), expected[icon].y);
        EXPECT_EQ(piece.CellX(), kIcons[expected[icon].weapon].x + 32 * i);
        EXPECT_EQ(piece.CellY(), kIcons[expected[icon].weapon].y);
        EXPECT_EQ(piece.Alpha(), expected[icon].alpha);
      }
    // The selected weapon's icon beside the pointer (700, 300), 16 x 16.
    const auto beside = QuadsAt(kTextureBar, 692.0f, 308.0f);
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_FLOAT_EQ(beside[0].Width(), 16.0f);
    EXPECT_EQ(beside[0].CellX(), kIcons[w].x);
    EXPECT_EQ(beside[0].CellY(), kIcons[w].y);
  }
}

TEST_F(MissionDraw, WeaponCarouselSlideStepAndEmptyStock) {
  struct Case {
    int slide, step;
    std::size_t pieces;
    float centreY;
    int centreAlpha;
  };
  const Case cases[] = {
      {0, 0, 12, 448, 200},
      {-8, 0, 12, 480, 168},
      {2, 0, 20, 440, 192},
      {0, 10, 12, 448, 80},
  };
  play().ship.stocks[kWeaponMissile] = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slide * 100 + c.step);
    play().ship.indicator = WeaponIndicator{kWeaponMissile, c.slide, 1, 0, c.step};
    Draw();
    const auto pieces = CarouselPieces(*this);
    ASSERT_EQ(pieces.size(), c.pieces);
    EXPECT_FLOAT_EQ(pieces.back().Top(), c.centreY);
    EXPECT_EQ(pieces.back().Alpha(), c.centreAlpha);
    // The empty missile stock is marked on its icon.
    const auto empty = QuadsAt(kTexturePlayerShip, 464 - 16, c.centreY + 16 - 16);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].CellX(), 224);
    EXPECT_EQ(empty[0].Alpha(), c.centreAlpha);
  }
  play().ship.indicator.active = 0;
  Draw();
  EXPECT_TRUE(CarouselPieces(*this).empty());
}

TEST_F(MissionDraw, CheatNoticesStackAtTheLeft) {
  CheatState& cheats = play().cheats;
  cheats.invincible = cheats.unlimited = cheats.rapidFire = cheats.debugMode = 1;
  DrawOverlays();
  std::vector<float> lines;
  for (const QuadView& q : QuadsOf(kTextureSmallFont))
    if (q.Left() == 20.0f && q.Alpha() == 200) lines.push_back(q.Top());
  EXPECT_EQ(lines, (std::vector<float>{120, 140, 160, 180}));

  cheats = CheatState{};
  DrawOverlays();
  EXPECT_TRUE(QuadsOf(kTextureSmallFont).empty());
}

struct BannerCase {
  int kind, phase, timer, frameCount;
  int fadeAlpha;       // -1: no darkening
  std::size_t glyphs;  // drawn on the back buffer
  int glowPasses;      // drawn from the font (0) or from its sheet after that many glow passes
  int textAlpha;
  float firstTop;
};

// Those of `quads` drawn on the back buffer, not into a render target.
std::vector<QuadView> OnBackBuffer(const std::vector<QuadView>& quads) {
  std::vector<QuadView> drawn;
  for (const QuadView& q : quads)
    if (q.quad->target == kNoTexture) drawn.push_back(q);
  return drawn;
}

void StartBanner(PlayState& play, int kind, int phase, int timer, int frameCount) {
  Banner& banner = play.banner;
  LayOutFlyingText(banner.text, "mission\n  A003A  \n start ", 90, 1.0f);
  banner.active = 1;
  banner.kind = kind;
  banner.phase = phase;
  banner.timer = timer;
  banner.frameCount = frameCount;
}

TEST_F(MissionDraw, BannerPhases) {
  // 21 glyphs a pass: "mission", "  003  " and " start "; laid out from (416, 336). While it
  // glows the text is drawn once, from the font's sheet after as many glow passes.
  const BannerCase cases[] = {
      {kBannerStart, 1, 5, 100, 55, 21, 0, 255, 336},
      {kBannerStart, 2, 3, 100, 55, 21, 3, 255, 336},
      {kBannerStart, 3, 21, 100, 55, 21, 21, 255, 336},
      {kBannerStart, 5, 10, 100, -1, 42, 0, 185, 236},
      {kBannerCompletion, 6, 150, 150, 150, 21, 0, 155, 336},
      {kBannerCompletion, 6, 90, 90, 90, 21, 0, 255, 336},
  };
  for (const BannerCase& c : cases) {
    SCOPED_TRACE(c.phase * 1000 + c.timer);
    StartBanner(play(), c.kind, c.phase, c.timer, c.frameCount);
    DrawOverlays();
    const auto fades = Quads(kNoTexture);
    if (c.fadeAlpha < 0) {
      EXPECT_TRUE(fades.empty());
    } else {
      ASSERT_EQ(fades.size(), 1u);
      EXPECT_EQ(fades[0].Alpha(), c.fadeAlpha);
      EXPECT_FLOAT_EQ(fades[0].Width(), 1024.0f);
    }
    const TextureHandle sheet = c.glowPasses == 0
                                    ? Sheet(kTextureLargeFont)
                                    : game->renderer.glowSheets.levels[c.glowPasses - 1];
    ASSERT_NE(sheet, kNoTexture);
    const auto glyphs = OnBackBuffer(Quads(sheet));
    EXPECT_EQ(glyphs.size(), c.glyphs);
    for (const QuadView& q : glyphs) {
      EXPECT_EQ(q.quad->blend, BlendMode::kAlpha);
      EXPECT_EQ(q.Alpha(), c.textAlpha);
    }
    if (c.glowPasses > 0) {
      EXPECT_TRUE(OnBackBuffer(QuadsOf(kTextureLargeFont)).empty());
    }
    ASSERT_FALSE(glyphs.empty());
    EXPECT_FLOAT_EQ(glyphs.front().Left(), 416.0f);
    EXPECT_FLOAT_EQ(glyphs.front().Top(), c.firstTop);
  }
}

TEST_F(MissionDraw, OpaqueCompletionDarkeningLeavesOutWhatItHides) {
  // The completion banner darkens with alpha = its frame count: opaque from 255 on, when the
  // world, the heads-up display and the cheat notices under it are left out and the screen is
  // cleared to black instead of being covered.
  play().cheats.invincible = 1;
  for (int frameCount : {254, 255, 400}) {
    SCOPED_TRACE(frameCount);
    StartBanner(play(), kBannerCompletion, 6, 150, frameCount);
    const bool opaque = frameCount >= 255;
    Draw();
    EXPECT_EQ(device.quads.empty(), opaque);
    const int clearsBefore = device.clears;
    DrawOverlays();
    EXPECT_EQ(device.clears, clearsBefore + (opaque ? 1 : 0));
    if (opaque) {
      EXPECT_EQ(device.lastClear, 0xFF000000u);
    }
    EXPECT_EQ(Quads(kNoTexture).size(), opaque ? 0u : 1u);  // the fade quad
    EXPECT_EQ(QuadsOf(kTextureSmallFont).empty(), opaque);  // the cheat notice
    EXPECT_FALSE(OnBackBuffer(QuadsOf(kTextureLargeFont)).empty());  // the banner text
  }
}

TEST_F(MissionDraw, GlowWithoutRenderTargetsDrawsEveryPass) {
  device.failRenderTargets = true;
  StartBanner(play(), kBannerStart, 2, 3, 100);
  DrawOverlays();
  std::vector<QuadView> plain, glow;
  for (const QuadView& q : QuadsOf(kTextureLargeFont))
    (q.quad->blend == BlendMode::kSourceOne ? glow : plain).push_back(q);
  ASSERT_EQ(plain.size(), 21u);
  ASSERT_EQ(glow.size(), 3 * plain.size());
  for (const QuadView& q : plain) EXPECT_EQ(q.Alpha(), 255);
  for (std::size_t i = 0; i < glow.size(); ++i) {
    EXPECT_EQ(glow[i].Alpha(), 1);
    EXPECT_FLOAT_EQ(glow[i].Left(), plain[i % plain.size()].Left());
    EXPECT_FLOAT_EQ(glow[i].Top(), plain[i % plain.size()].Top());
  }
  EXPECT_TRUE(std::all_of(plain.begin(), plain.end(), [&](const QuadView& q) {
    return q.index < glow.front().index;
  }));
}

struct OnScreenCase {
  int32_t mission;
  ResultTable table;
  int32_t state, timer;
  float left, right;  // of the drawn glyphs
};

TEST_F(MissionDraw, ResultTablesLieWhollyOnScreen) {
  // Every form of the table at its widest, in each state that draws it laid out (state 2
  // glowing): 32 columns of 32 pixels fill the 1024-pixel width from x 0. The highlight toggles
  // of its mission number and percentages take no room.
  const OnScreenCase cases[] = {
      {3, ResultTable::kFirst, 1, 0, 0, 1024},
      {3, ResultTable::kFirst, 2, 21, 0, 1024},
      {3, ResultTable::kWaiting, 3, 0, 0, 1024},
      {3, ResultTable::kCounting, 4, 0, 0, 1024},
      {3, ResultTable::kFinal, 4, 0, 0, 1024},
      {kUserMission, ResultTable::kFirst, 1, 0, 0, 1024},
      {kUserMission, ResultTable::kFinal, 5, 0, 0, 1024},
  };
  PlayState& p = play();
  ResultSequence& result = p.result;
  for (int i = 0; i < 5; ++i) std::snprintf(result.hitRateTexts[i], 16, "  A100%%A");
  for (int32_t& bonus : result.bonuses) bonus = -20000;
  result.missionClock = 99 * 3600;
  result.energyPercent = result.hitPointPercent = 100;
  p.score = 1234567890;
  for (const OnScreenCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.table) * 1000 + c.state * 10 + (c.mission == kUserMission));
    p.setup.mission = c.mission;
    char text[kFlyingTextCapacity];
    FormatResultTable(p, ResultTable::kFirst, text, sizeof text);
    StartResultSequence(p, text, 0);
    FormatResultTable(p, c.table, text, sizeof text);
    ReplaceFlyingText(result.text, text);
    result.state = c.state;
    result.timer = c.timer;
    DrawOverlays();
    float left = 1e9f, right = -1e9f;
    int glyphs = 0;
    for (const RecordedQuad& q : device.quads) {
      if (q.target != kNoTexture || q.texture == kNoTexture ||
          q.texture == Sheet(kTextureSmallFont))
        continue;
      ++glyphs;
      left = std::min(left, q.corners[0].x);
      right = std::max(right, q.corners[2].x);
    }
    EXPECT_GT(glyphs, 300);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
  }
}

TEST_F(MissionDraw, ResultLettersLandOnScreenAndTheGameOverTextKeepsItsPlace) {
  // Letters land where the table is drawn; the game-over text (27 columns, no toggles) keeps
  // its place at (35 - 27) x 16 = 128.
  PlayState& p = play();
  char table[kFlyingTextCapacity];
  FormatResultTable(p, ResultTable::kFirst, table, sizeof table);
  const struct {
    const char* text;
    int32_t gameOver;
    float left, right;
  } cases[] = {
      {table, 0, 0, 1024},
      {"missions failed !!         \npursuit plane was destroyed\n\n       --game over--       "
       "\n\n                  try again",
       1, 128, 128 + 27 * 32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gameOver);
    StartResultSequence(p, c.text, c.gameOver);
    int frames = 0;
    while (!StepFlyingLetters(p.result.text) && frames < 2000) ++frames;
    float left = 1e9f, right = -1e9f;
    for (int j = 0; j < p.result.text.length; ++j) {
      const FlyingLetter& letter = p.result.text.letters[j];
      if (letter.character == '\n' || letter.character == 'A') continue;
      left = std::min(left, letter.x);
      right = std::max(right, letter.x + 32);
    }
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
  }
}

TEST_F(MissionDraw, NewBestTimeIsAnnouncedOnlyWhenBeaten) {
  ResultSequence& result = play().result;
  LayOutFlyingText(result.text, "table", 30, 0.5f);
  result.active = kResultRunning;
  result.state = 4;
  result.blink = 100;
  play().missionClock = 5000;
  const struct {
    int32_t mission, bestTime, watched;
    bool announced;
  } cases[] = {{3, -1, 0, true},           {3, 5001, 0, true}, {3, 5000, 0, false},
               {kUserMission, -1, 0, false}, {3, -1, 1, false},  {3, 5001, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bestTime << (c.watched ? " watched" : ""));
    play().setup.mission = c.mission;
    play().setup.bestTime = c.bestTime;
    play().setup.watched = c.watched;
    DrawOverlays();
    // "misson time" starts at (536, start y + 515) with alpha 2 x blink.
    const auto first = QuadsAt(kTextureSmallFont, 536.0f, result.text.startY + 515);
    ASSERT_EQ(first.size(), c.announced ? 1u : 0u);
    if (c.announced) {
      EXPECT_EQ(first[0].Alpha(), 200);
    }
  }
}

}  // namespace
}  // namespace dusk::test
