#include "mapeditor/list_texts.h"

#include <string_view>

#include "shared/stagemap/enemy_part_table.h"
#include "shared/stagemap/part_labels.h"

namespace dusk {
namespace {

// The chosen-parts list; the available-parts list differs only in the hidden columns' names.
constexpr std::array<ListColumn, kPartListColumns> kChosenColumns = {{
    {"番号", 40},     {"敵種別", 50},   {"コメント", 200}, {"x,y", 30},       {"表示向", 50},
    {"サイズ", 50},   {"当り判定", 60}, {"接地反転", 0},   {"回転速度", 60},  {"◆", 20},
    {"地形横", 0},    {"地形", 50},     {"重力", 0},       {"接地移動", 0},   {"自機追尾", 60},
    {"地表移動", 60}, {"ｼﾞｬﾝﾌﾟ", 50},   {"初期移方", 60},  {"速度", 30},      {"加速", 30},
    {"最高速度", 60}, {"◆", 20},       {"弾番号", 50},    {"攻撃方向", 60},  {"連射数", 50},
    {"連射間隔", 60}, {"攻撃間隔", 60}, {"◆", 20},         {"盾種類", 50},    {"盾方向", 50},
    {"防御耐性", 60}, {"耐久倍率", 60}, {"◆", 20},         {"効果音", 50},
}};

constexpr std::array<ListColumn, kPartListColumns> AvailableColumns() {
  std::array<ListColumn, kPartListColumns> columns = kChosenColumns;
  for (int hidden : {7, 10, 12, 13}) columns[hidden].header = "--";
  return columns;
}
constexpr std::array<ListColumn, kPartListColumns> kAvailableColumns = AvailableColumns();

constexpr std::array<ListColumn, kPlacementListColumns> kPlacementColumns = {{
    {"番号", 40}, {"x", 30}, {"y", 30}, {"敵出現", 50}, {"遅延", 50}, {"パーツ", 60},
    {"コメント", 500},
}};

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Number(int value) { return QString::asprintf("%02d", value); }

template <std::size_t N>
QString Labelled(int value, const std::array<std::string_view, N>& labels) {
  return QString::asprintf("%02d:", value) + Utf8(ValueLabel(labels, value));
}

}  // namespace

const std::array<ListColumn, kPartListColumns>& PartListColumns(PartListRole role) {
  return role == PartListRole::kChosen ? kChosenColumns : kAvailableColumns;
}

std::array<QString, kPartListColumns> PartRowTexts(const EnemyPart& part) {
  return {
      QString::asprintf("%03d", part.number),
      Utf8(ValueLabel(kPartKindLabels, part.kind)),
      Utf8(EnemyPartName(part.number)),
      QString::asprintf("%d,%d", part.cellX, part.cellY),
      Labelled(part.facing, kDirectionLabels),
      Number(part.size),
      Number(part.hitSize),
      Labelled(part.flipAtStart, kFlipAtStartLabels),
      Number(part.spinSpeed),
      QString(),
      QString(),
      Labelled(part.terrainContact, kTerrainContactLabels),
      QString(),
      QString(),
      Labelled(part.tracking, kTrackingLabels),
      Labelled(part.surfaceMove, kSurfaceMoveLabels),
      Labelled(part.jump, kJumpLabels),
      Labelled(part.initialDirection, kInitialDirectionLabels),
      Number(part.speed),
      Labelled(part.acceleration, kAccelerationLabels),
      Labelled(part.maxSpeed, kMaxSpeedLabels),
      QString(),
      Number(part.bulletNumber),
      Labelled(part.attackDirection, kDirectionLabels),
      Number(part.burstCount),
      Number(part.burstInterval),
      Number(part.attackInterval),
      QString(),
      Labelled(part.shieldKind, kShieldKindLabels),
      Labelled(part.shieldDirection, kDirectionLabels),
      Labelled(part.defence, kDefenceLabels),
      Labelled(part.durability, kDurabilityLabels),
      QString(),
      Number(part.sound),
  };
}

const std::array<ListColumn, kPlacementListColumns>& PlacementListColumns() {
  return kPlacementColumns;
}

std::array<QString, kPlacementListColumns> PlacementRowTexts(const StageMap& map,
                                                             const StageComments& comments,
                                                             int index) {
  const EnemyPlacement& placement = map.placements[index];
  const PartMask& mask = placement.partMask;
  return {
      QString::asprintf("%03d", index),
      QString::asprintf("%2d", placement.x),
      QString::asprintf("%2d", placement.y),
      QString::asprintf("%2d", static_cast<std::int32_t>(DefeatWord(placement))),
      QString::asprintf("%2d", placement.calledEnemy),
      QString::asprintf("%02X%02X%02X%02X", mask[3], mask[2], mask[1], mask[0]),
      QString::fromStdString(CommentText(comments, index)),
  };
}

QString CalledEnemyButtonText(int calledEnemy) {
  return calledEnemy == 0 ? QStringLiteral("呼ぶ敵番号:なし")
                          : QString::asprintf("呼ぶ敵番号:%d", calledEnemy);
}

}  // namespace dusk
