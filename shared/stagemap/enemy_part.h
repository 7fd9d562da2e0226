#pragma once
// EnemyPart: one row of the fixed table of enemy parts that placements select by a 128-bit
// set. 31 int32 columns; the column order is the table's (and the editor's list order).

#include <cstddef>
#include <cstdint>

namespace dusk {

inline constexpr int kEnemyPartCount = 128;

enum EnemyPartKind : std::int32_t {
  kPartGroundBody = 0,
  kPartAirBody = 1,
  kPartAttack = 2,
  kPartShield = 3,
  kPartDurability = 4,  // hit-point multiplier; also picture-only decorations
  kPartMissileItem = 5,
  kPartHomingItem = 6,
  kPartEnergyItem = 7,
  kPartRepairItem = 8,
  kPartNothing = 9,
};
inline constexpr int kEnemyPartKindCount = 10;

// Direction codes of `facing`, `initialDirection`, `attackDirection` and `shieldDirection`,
// laid out like a numeric keypad around 5.
enum DirectionCode : std::int32_t {
  kDirTowardShip = 0,
  kDirDownLeft = 1,
  kDirDown = 2,
  kDirDownRight = 3,
  kDirLeft = 4,
  kDirRotateClockwise = 5,
  kDirRight = 6,
  kDirUpLeft = 7,
  kDirUp = 8,
  kDirUpRight = 9,
  kDirRotateCounterClockwise = 10,
};
inline constexpr int kDirectionCodeCount = 11;

struct EnemyPart {
  std::int32_t number = 0;          // the row's own index
  std::int32_t kind = 0;            // EnemyPartKind
  std::int32_t cellX = 0;           // picture cell in the 8 x 8 grid of "enemy&item.bmp"
  std::int32_t cellY = 0;
  std::int32_t facing = 0;          // DirectionCode the picture faces
  std::int32_t size = 0;            // drawn size in pixels (32 or 48; 0 for nothing)
  std::int32_t hitSize = 0;         // collision size in pixels
  std::int32_t flipAtStart = 0;     // 0 none, 1 flip if terrain above, 2 flip if terrain left
  std::int32_t spinSpeed = 0;       // rotation: spinSpeed x 0.6 degrees per frame
  std::int32_t terrainSide = 0;     // 0 in every row
  std::int32_t terrainContact = 0;  // 0 pass through, 1 turn back, 2 stop
  std::int32_t gravity = 0;         // 0 in every row
  std::int32_t groundContactMove = 0;  // 0 in every row
  std::int32_t tracking = 0;        // 0 none, 1 follow the ship, 2 flee, 3 keep a distance
  std::int32_t surfaceMove = 0;     // 0 none, 1 along the ground rightwards, 2 leftwards
  std::int32_t jump = 0;            // 0 none, 1..9 chance, 10 always; 11..20 the same, twice as high
  std::int32_t initialDirection = 0;  // DirectionCode of the first movement
  std::int32_t speed = 0;           // speed step 0..6
  std::int32_t acceleration = 0;    // 0 none, 1..3 times
  std::int32_t maxSpeed = 0;        // 0 unlimited, 1..9
  std::int32_t bulletNumber = 0;    // enemy shot pattern 1..46
  std::int32_t attackDirection = 0;  // DirectionCode of the shots, relative to the body
  std::int32_t burstCount = 0;      // shots per burst
  std::int32_t burstInterval = 0;   // between the shots of a burst
  std::int32_t attackInterval = 0;  // between bursts
  std::int32_t shieldKind = 0;      // 0 front, 1 front and back, 2 front and sides, 3 all round
  std::int32_t shieldDirection = 0;  // DirectionCode of the shield
  std::int32_t defence = 0;         // weapon classes resisted, 0..7
  std::int32_t durability = 0;      // hit-point multiplier code: 0 x1, 1 half, 2..8 x2..x8
  std::int32_t sound = 0;           // sound effect number
  std::int32_t reserved = 0;        // 0 in every row
};

static_assert(sizeof(EnemyPart) == 31 * 4);
static_assert(offsetof(EnemyPart, sound) == 29 * 4);

}  // namespace dusk
