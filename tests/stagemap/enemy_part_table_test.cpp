/*
 * Guards the fixed table of enemy parts against accidental edits. Selected rows are compared
 * whole, every row is then checked for its number, kind, name and value ranges, and a few values
 * are matched to what the row's name says. The editor's labels are looked up through the kind
 * stored in the table, which ties the two together. The last test covers the bit mask that records
 * which table rows an enemy carries.
 */
#include "shared/stagemap/enemy_part_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "game/sound/sound_effect_id.h"
#include "shared/stagemap/part_labels.h"
#include "shared/stagemap/stage_map.h"
#include "shared/text/shift_jis.h"

namespace dusk {
namespace {

// Builds a part from column values in table order, for comparing whole rows.
EnemyPart Row(std::initializer_list<std::pair<std::int32_t EnemyPart::*, std::int32_t>> columns,
              int number) {
  // Columns that are not listed stay 0 and are compared as well, so a stray value in an unlisted
  // column of the table fails the row.
  EnemyPart part{};
  part.number = number;
  for (auto [column, value] : columns) part.*column = value;
  return part;
}

// Compares raw bytes, so a column added to EnemyPart is covered without a change here.
bool SameRow(const EnemyPart& a, const EnemyPart& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

using P = EnemyPart;

TEST(EnemyPartTable, TellingRowsAreExactlyAsGiven) {
  struct Case { int row; EnemyPart part; };
  // The kind does not rise with the row number: row 109 has kind 4 and row 113, further down, has
  // kind 3. Row 113 is also the one case here with the 48 size, and row 127 has no size at all.
  const Case cases[] = {
      {0, Row({{&P::cellY, 4}, {&P::facing, 8}, {&P::size, 32}, {&P::hitSize, 32},
               {&P::terrainContact, 2}, {&P::surfaceMove, 1}, {&P::sound, 9}}, 0)},
      {8, Row({{&P::cellX, 1}, {&P::cellY, 5}, {&P::facing, 8}, {&P::size, 32}, {&P::hitSize, 32},
               {&P::terrainContact, 2}, {&P::tracking, 1}, {&P::surfaceMove, 1},
               {&P::initialDirection, 4}, {&P::speed, 1}, {&P::maxSpeed, 1}, {&P::sound, 9}}, 8)},
      {11, Row({{&P::cellX, 2}, {&P::cellY, 5}, {&P::facing, 8}, {&P::size, 32}, {&P::hitSize, 32},
                {&P::terrainContact, 2}, {&P::tracking, 1}, {&P::surfaceMove, 1}, {&P::jump, 15},
                {&P::initialDirection, 4}, {&P::speed, 3}, {&P::maxSpeed, 3}, {&P::sound, 9}}, 11)},
      {16, Row({{&P::kind, 1}, {&P::cellX, 5}, {&P::cellY, 5}, {&P::facing, 10}, {&P::size, 32},
                {&P::hitSize, 32}, {&P::spinSpeed, 15}, {&P::terrainContact, 1}, {&P::tracking, 1},
                {&P::speed, 1}, {&P::acceleration, 1}, {&P::maxSpeed, 5}, {&P::sound, 9}}, 16)},
      {34, Row({{&P::kind, 2}, {&P::cellY, 2}, {&P::size, 32}, {&P::hitSize, 32},
                {&P::bulletNumber, 1}, {&P::burstCount, 2}, {&P::burstInterval, 5},
                {&P::attackInterval, 60}, {&P::sound, 20}}, 34)},
      {48, Row({{&P::kind, 2}, {&P::cellX, 5}, {&P::cellY, 2}, {&P::facing, 5}, {&P::size, 32},
                {&P::hitSize, 32}, {&P::spinSpeed, 5}, {&P::bulletNumber, 18},
                {&P::attackDirection, 5}, {&P::burstCount, 20}, {&P::burstInterval, 1},
                {&P::attackInterval, 90}, {&P::sound, 25}}, 48)},
      {62, Row({{&P::kind, 2}, {&P::cellX, 2}, {&P::cellY, 2}, {&P::size, 32}, {&P::hitSize, 32},
                {&P::bulletNumber, 16}, {&P::burstCount, 1}, {&P::burstInterval, 1},
                {&P::attackInterval, 140}, {&P::sound, 23}}, 62)},
      {89, Row({{&P::kind, 2}, {&P::cellX, 3}, {&P::cellY, 3}, {&P::facing, 5}, {&P::size, 32},
                {&P::hitSize, 32}, {&P::spinSpeed, 5}, {&P::bulletNumber, 40},
                {&P::attackDirection, 5}, {&P::burstCount, 12}, {&P::burstInterval, 2},
                {&P::attackInterval, 100}, {&P::sound, 28}}, 89)},
      {109, Row({{&P::kind, 4}, {&P::cellX, 2}, {&P::cellY, 7}, {&P::facing, 5}, {&P::size, 32},
                 {&P::hitSize, 32}, {&P::spinSpeed, 2}, {&P::shieldDirection, 2},
                 {&P::durability, 2}, {&P::sound, 9}}, 109)},
      {113, Row({{&P::kind, 3}, {&P::cellX, 6}, {&P::cellY, 7}, {&P::facing, 10}, {&P::size, 48},
                 {&P::hitSize, 48}, {&P::spinSpeed, 5}, {&P::initialDirection, 5},
                 {&P::shieldKind, 2}, {&P::shieldDirection, 10}, {&P::defence, 7},
                 {&P::durability, 1}, {&P::sound, 32}}, 113)},
      {119, Row({{&P::kind, 4}, {&P::cellX, 4}, {&P::cellY, 4}, {&P::facing, 10}, {&P::size, 32},
                 {&P::hitSize, 32}, {&P::spinSpeed, 10}, {&P::shieldDirection, 10},
                 {&P::sound, 9}}, 119)},
      {123, Row({{&P::kind, 5}, {&P::facing, 8}, {&P::size, 32}, {&P::hitSize, 32},
                 {&P::terrainContact, 2}, {&P::sound, 9}}, 123)},
      {127, Row({{&P::kind, 9}, {&P::cellX, 7}, {&P::cellY, 7}, {&P::sound, 9}}, 127)},
  };
  for (const Case& c : cases) EXPECT_TRUE(SameRow(EnemyPartTable[c.row], c.part)) << c.row;
}

// Restates the layout of the table by row ranges, independently of the stored kinds. The order of
// the tests matters: rows 108 to 111 and 119 to 122 are taken out first, so the check for 117
// leaves just 112 to 117 as shields. Inserting or moving a row means changing these limits.
int ExpectedKind(int row) {
  if (row <= 12) return kPartGroundBody;
  if (row <= 32) return kPartAirBody;
  if (row <= 107) return kPartAttack;
  if (row <= 111 || (row >= 119 && row <= 122)) return kPartDurability;
  if (row <= 117) return kPartShield;
  if (row == 118 || row == 127) return kPartNothing;
  // Rows 123 to 126 map to four item kinds in a row, so those constants must stay consecutive.
  // With row 123 at kind 5, row 126 gives 5 + 3 = 8.
  return kPartMissileItem + (row - 123);
}

TEST(EnemyPartTable, EveryRowIsNumberedKindedNamedAndInRange) {
  // The list of values in use, not a range: a new spin speed such as 6 fails until it is added
  // here.
  const std::set<int> spinSpeeds = {0, 2, 4, 5, 8, 10, 15, 30};
  std::set<std::string_view> names;
  for (int i = 0; i < kEnemyPartCount; ++i) {
    const EnemyPart& p = EnemyPartTable[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(p.number, i);
    EXPECT_EQ(p.kind, ExpectedKind(i));
    // The insert reports false for a name already in the set, which catches a row copied without
    // renaming it.
    EXPECT_TRUE(names.insert(EnemyPartName(i)).second) << "duplicate name";
    auto sjis = Utf8ToShiftJis(EnemyPartName(i));
    // An assertion rather than an expectation, because the next line dereferences the optional. A
    // name with no Shift-JIS form therefore ends the test, and later rows go unchecked.
    ASSERT_TRUE(sjis.has_value());
    EXPECT_LE(sjis->size(), 255u);

    // The picture sheet is addressed as 8 by 8 cells, so both coordinates run from 0 to 7.
    EXPECT_TRUE(p.cellX >= 0 && p.cellX < 8 && p.cellY >= 0 && p.cellY < 8);
    // Cells (4..7, 0) are the damage icons and row 1 the enemy shots of the same sheet.
    EXPECT_FALSE(p.cellY == 1 || (p.cellY == 0 && p.cellX >= 4));
    // Only a part of kind kPartNothing may have another size, such as the 0 of row 127; the hit
    // size must equal the picture size in either case.
    EXPECT_TRUE(p.size == 32 || p.size == 48 || p.kind == kPartNothing);
    EXPECT_EQ(p.hitSize, p.size);
    EXPECT_TRUE(spinSpeeds.count(p.spinSpeed));
    // These four columns are 0 in the whole table. Giving one of them a value in any row has to be
    // matched by a change here.
    EXPECT_EQ(p.terrainSide, 0);
    EXPECT_EQ(p.gravity, 0);
    EXPECT_EQ(p.groundContactMove, 0);
    EXPECT_EQ(p.reserved, 0);
    EXPECT_LE(p.speed, 6);
    // Every coded value has a label for the editor's lists.
    EXPECT_FALSE(ValueLabel(kPartKindLabels, p.kind).empty());
    EXPECT_FALSE(ValueLabel(kDirectionLabels, p.facing).empty());
    EXPECT_FALSE(ValueLabel(kFlipAtStartLabels, p.flipAtStart).empty());
    EXPECT_FALSE(ValueLabel(kTerrainContactLabels, p.terrainContact).empty());
    EXPECT_FALSE(ValueLabel(kTrackingLabels, p.tracking).empty());
    EXPECT_FALSE(ValueLabel(kSurfaceMoveLabels, p.surfaceMove).empty());
    EXPECT_FALSE(ValueLabel(kJumpLabels, p.jump).empty());
    EXPECT_FALSE(ValueLabel(kInitialDirectionLabels, p.initialDirection).empty());
    EXPECT_FALSE(ValueLabel(kAccelerationLabels, p.acceleration).empty());
    EXPECT_FALSE(ValueLabel(kMaxSpeedLabels, p.maxSpeed).empty());
    EXPECT_FALSE(ValueLabel(kDirectionLabels, p.attackDirection).empty());
    EXPECT_FALSE(ValueLabel(kShieldKindLabels, p.shieldKind).empty());
    EXPECT_FALSE(ValueLabel(kDirectionLabels, p.shieldDirection).empty());
    EXPECT_FALSE(ValueLabel(kDefenceLabels, p.defence).empty());
    EXPECT_FALSE(ValueLabel(kDurabilityLabels, p.durability).empty());

    // A sound must be one of the two silent ids or belong to a listed effect file, so a mistyped
    // id is noticed here.
    bool knownSound = p.sound == 9 || p.sound == 23;  // silent ids: bodies, items, beams
    for (const auto& file : kSoundEffectFiles) knownSound = knownSound || file.id == p.sound;
    EXPECT_TRUE(knownSound) << p.sound;

    // The kind decides whether the attack columns mean anything. An attack part needs a bullet
    // number from 1 to 46, at least one shot in a burst and an interval from 40 to 180; other
    // parts must leave the bullet number at 0, which makes 0 usable as "no bullet".
    if (p.kind == kPartAttack) {
      EXPECT_TRUE(p.bulletNumber >= 1 && p.bulletNumber <= 46);
      EXPECT_GE(p.burstCount, 1);
      EXPECT_GE(p.burstInterval, 1);
      EXPECT_TRUE(p.attackInterval >= 40 && p.attackInterval <= 180);
    } else {
      EXPECT_EQ(p.bulletNumber, 0);
    }
    if (p.kind == kPartGroundBody) {
      EXPECT_EQ(p.surfaceMove, 1);
    }
  }
  // An index on either side of the table gives an empty name instead of reading outside it.
  EXPECT_TRUE(EnemyPartName(-1).empty());
  EXPECT_TRUE(EnemyPartName(128).empty());
}

TEST(EnemyPartTable, FilledRowsFollowTheirNames) {
  // A few rows whose names state a value outright.
  EXPECT_EQ(EnemyPartTable[110].durability, 4);   // "防御：HP4倍"
  EXPECT_EQ(EnemyPartTable[111].durability, 8);   // "防御：HP8倍"
  EXPECT_EQ(EnemyPartTable[108].durability, 1);   // "防御：HP半分" (code 1 = half)
  EXPECT_EQ(EnemyPartTable[27].maxSpeed, 7);      // "飛行：追尾速７"
  EXPECT_EQ(EnemyPartTable[31].tracking, 2);      // "飛行：逃げ速３": flee
  EXPECT_EQ(EnemyPartTable[61].bulletNumber, 17); // "攻撃：レーザー自機"
  EXPECT_EQ(EnemyPartTable[57].attackDirection, kDirLeft);
  EXPECT_EQ(EnemyPartTable[96].burstCount, 8);    // "攻撃：ﾊﾞﾗﾂｷ８連４速"
  EXPECT_EQ(EnemyPartTable[96].bulletNumber, 46);
  EXPECT_EQ(EnemyPartTable[112].shieldKind, 3);   // "防御：全方向(対MG+2W）"
  EXPECT_EQ(EnemyPartTable[112].defence, 1);
  EXPECT_EQ(EnemyPartTable[117].shieldDirection, kDirTowardShip);
  EXPECT_EQ(EnemyPartTable[107].attackDirection, kDirUpRight);  // "向き９"
  EXPECT_EQ(EnemyPartTable[126].kind, kPartRepairItem);
}

TEST(PartLabels, EachKindIsShownWithItsOwnLabel) {
  // The row names say what each row is; the editor's kind label must say the same.
  struct Case {
    int row;
    const char* label;
  };
  // The label is looked up by the row's kind, not its number. If the labels of kinds 3 and 4 were
  // swapped, rows 113 and 109 would show each other's text.
  const Case cases[] = {
      {0, "地上p"},         {16, "空中p"},         {34, "攻撃p"},
      {113, "防御p"},       {109, "耐久p"},        {119, "耐久p"},  // "HP2倍", a picture-only part
      {123, "ミサイル補給"}, {124, "ホーミング補給"}, {125, "エネルギー補給"},
      {126, "ダメージ減少（リペア）"}, {127, "なし"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ValueLabel(kPartKindLabels, EnemyPartTable[c.row].kind), c.label) << "row " << c.row;
  }
}

// Part i lives in word i / 32 at bit i % 32. Part 127 is word 3, bit 31, hence 0x80000000; part 33
// is word 1, bit 1, hence the value 2. Saved maps use the same layout, so changing it would alter
// the meaning of existing files.
TEST(PartMask, BitIOfWordIDiv32SelectsRowI) {
  PartMask mask{};
  SetPart(mask, 127);
  EXPECT_EQ(mask[3], 0x80000000u);
  EXPECT_TRUE(HasPart(mask, 127));
  EXPECT_FALSE(HasPart(mask, 0));
  SetPart(mask, 0);
  SetPart(mask, 33);
  EXPECT_EQ(mask[0], 1u);
  EXPECT_EQ(mask[1], 2u);
  ClearPart(mask, 127);
  EXPECT_EQ(mask[3], 0u);
}

}  // namespace
}  // namespace dusk
