// A human pilot's limits on their own: the screen taken in a reaction time late and judged in
// straight lines, and the hand that swings the one cursor at a limited speed.

#include <gtest/gtest.h>

#include <cmath>

#include "game/pilot/hand.h"
#include "game/pilot/perception.h"
#include "tests/play/play_fixture.h"

namespace dusk {
namespace {

using test::EmptyMap;

constexpr int32_t kPlainShot = 1;  // bullet 1: a small plain shot

// A mission on an open map with the ship at (ship.x, ship.y) and one plain shot at (x, y)
// moving by (vx, vy) each frame.
struct ShotScene {
  test::PlayFixture f;
  ShotScene(float x, float y, float vx, float vy) {
    f.Start(*EmptyMap(64, 64));
    EnemyShot& shot = f.s().enemyShots.items[0];
    shot = EnemyShot{};
    shot.x = x;
    shot.y = y;
    shot.vx = vx;
    shot.vy = vy;
    shot.bullet = kPlainShot;
    f.s().enemyShots.count = 1;
  }
  PlayState& s() { return f.s(); }
};

TEST(Perception, ActsOnTheScreenAsItWasAReactionTimeAgo) {
  ShotScene scene(0, 0, 2.0f, 0.0f);
  PlayState& s = scene.s();
  s.enemyShots.items[0].x = s.ship.x - 200.0f;
  s.enemyShots.items[0].y = s.ship.y;
  Perception seen;
  ResetPerception(seen, 3);
  for (int frame = 0; frame < 3; ++frame) {
    TakeGlimpse(seen, s);
    EXPECT_EQ(DelayedGlimpse(seen), nullptr) << "frame " << frame;
    s.enemyShots.items[0].x += 2.0f;
  }
  TakeGlimpse(seen, s);  // the shot now stands 6 pixels further on
  const Glimpse* glimpse = DelayedGlimpse(seen);
  ASSERT_NE(glimpse, nullptr);
  ASSERT_EQ(glimpse->things.size(), 1u);
  EXPECT_FLOAT_EQ(glimpse->things[0].x, s.ship.x - 200.0f);
  // A shot fired after the glimpse is not in it, however close it is.
  s.enemyShots.items[1] = s.enemyShots.items[0];
  s.enemyShots.items[1].x = s.ship.x - 20.0f;
  s.enemyShots.count = 2;
  TakeGlimpse(seen, s);
  EXPECT_EQ(DelayedGlimpse(seen)->things.size(), 1u);
  // And none off the screen is seen at all.
  ShotScene far(0, 0, 0, 0);
  far.s().enemyShots.items[0].x = far.s().ship.x + 700.0f;
  far.s().enemyShots.items[0].y = far.s().ship.y;
  ResetPerception(seen, 0);
  TakeGlimpse(seen, far.s());
  EXPECT_TRUE(DelayedGlimpse(seen)->things.empty());
}

TEST(Perception, JudgesEachShotByItsStraightCourseOnce) {
  // The ship stands at (500, 500) for the coming frames; a plain shot seen `delay` = 5 frames
  // ago, carried on in a straight line.
  constexpr int32_t kFrames = 12;
  float trackX[kFrames], trackY[kFrames];
  for (int i = 0; i < kFrames; ++i) {
    trackX[i] = 500.0f;
    trackY[i] = 500.0f;
  }
  struct Case {
    const char* what;
    float x, y, vx, vy;
    float damage;
  };
  const Case cases[] = {
      {"head on, arrives within the frames", 500 - 4 * 17, 500, 4, 0, 1},
      {"head on, still short at the end", 500 - 4 * 40, 500, 4, 0, 0},
      {"passes just outside the margin", 500 - 4 * 17, 500 + 15, 4, 0, 0},
      {"passes inside the margin", 500 - 4 * 17, 500 + 13, 4, 0, 1},
      {"already gone past", 500 + 20, 500, 4, 0, 0},
      {"sits on the ship for many frames, counted once", 500, 500, 0, 0, 1},
  };
  for (const Case& c : cases) {
    Glimpse glimpse;
    SeenThing thing{c.x, c.y, c.vx, c.vy, 8.0f + 6.0f, 1.0f};
    glimpse.things.push_back(thing);
    EXPECT_FLOAT_EQ(SeenDamage(glimpse, 5, trackX, trackY, kFrames, 4096.0f, 4096.0f), c.damage)
        << c.what;
  }
}

float HeadingOfCursor(int32_t x, int32_t y) {
  float heading = std::atan2(static_cast<float>(x - 512), static_cast<float>(y - 384)) *
                  57.29578f;
  return heading < 0.0f ? heading + 360.0f : heading;
}

TEST(Hand, SwingsTheCursorRoundTheShipAtALimitedSpeed) {
  Hand hand;
  int32_t x = 0, y = 0;
  MoveHand(hand, 1024, 768, 512, 384 + 200, 15.0f, 60.0f, x, y);  // placed at once: down
  EXPECT_EQ(x, 512);
  EXPECT_EQ(y, 584);
  // Straight up takes twelve frames of 15 degrees; each frame it turns no more.
  float last = HeadingOfCursor(x, y);
  int frames = 0;
  while (HandOffHeading(hand, 180.0f) > 0.5f && frames < 100) {
    MoveHand(hand, 1024, 768, 512, 384 - 200, 15.0f, 60.0f, x, y);
    const float now = HeadingOfCursor(x, y);
    float turn = std::fabs(now - last);
    if (turn > 180.0f) turn = 360.0f - turn;
    EXPECT_LE(turn, 15.5f) << "frame " << frames;
    last = now;
    ++frames;
  }
  EXPECT_EQ(frames, 12);
  EXPECT_NEAR(y, 384 - 200, 1);
  // In and out by at most the reach a frame, and never off the window.
  MoveHand(hand, 1024, 768, 512, 0, 15.0f, 60.0f, x, y);
  EXPECT_EQ(y, 384 - 260);
  for (int i = 0; i < 10; ++i) MoveHand(hand, 1024, 768, 512, -500, 15.0f, 60.0f, x, y);
  EXPECT_EQ(y, 0);
}

}  // namespace
}  // namespace dusk
