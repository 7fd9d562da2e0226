/*
 * Supplies the headers, widths and cell strings for the part lists and the placement list, plus
 * the labels for called enemies and defeat codes. Texts and columns are matched by position alone,
 * so a column table and its row function must keep the same order. Headers are stored as source
 * literals marked for translation and looked up only when ColumnHeader is called, which lets the
 * tables be compile-time constants. Cell labels come from the shared tables and are translated
 * under those tables' own contexts.
 */
#include "mapeditor/list_texts.h"

#include <QCoreApplication>
#include <string_view>

#include "shared/stagemap/defeat_codes.h"
#include "shared/stagemap/enemy_part_table.h"
#include "shared/stagemap/part_labels.h"

namespace dusk {
namespace {

// The chosen-parts list; the available-parts list differs only in the hidden columns' names.
constexpr std::array<ListColumn, kPartListColumns> kChosenColumns = {{
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "番号"), 40},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "敵種別"), 50},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "コメント"), 200},
    {"x,y", 30},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "表示向"), 50},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "サイズ"), 50},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "当り判定"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "接地反転"), 0},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "回転速度"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "◆"), 20},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "地形横"), 0},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "地形"), 50},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "重力"), 0},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "接地移動"), 0},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "自機追尾"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "地表移動"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "ｼﾞｬﾝﾌﾟ"), 50},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "初期移方"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "速度"), 30},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "加速"), 30},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "最高速度"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "◆"), 20},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "弾番号"), 50},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "攻撃方向"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "連射数"), 50},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "連射間隔"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "攻撃間隔"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "◆"), 20},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "盾種類"), 50},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "盾方向"), 50},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "防御耐性"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "耐久倍率"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "◆"), 20},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "効果音"), 50},
}};

// Derives the second table from the first at compile time, so order and widths cannot drift apart.
// The renamed indices 7, 10, 12 and 13 are all columns of width 0; inserting a column before them
// means changing these numbers too.
constexpr std::array<ListColumn, kPartListColumns> AvailableColumns() {
  std::array<ListColumn, kPartListColumns> columns = kChosenColumns;
  for (int hidden : {7, 10, 12, 13}) columns[hidden].header = "--";
  return columns;
}
constexpr std::array<ListColumn, kPartListColumns> kAvailableColumns = AvailableColumns();

constexpr std::array<ListColumn, kPlacementListColumns> kPlacementColumns = {{
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "番号"), 40},
    {"x", 30},
    {"y", 30},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "敵出現"), 50},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "遅延"), 50},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "パーツ"), 60},
    {QT_TRANSLATE_NOOP("dusk::ListColumns", "コメント"), 500},
}};

// A text of a shared table, in the program's language: the tables hold literals, so each
// view ends in a terminating null.
QString Translated(const char* context, std::string_view text) {
  return QCoreApplication::translate(context, text.data());
}

// Pads to at least two digits: 5 gives "05", while 120 stays "120".
QString Number(int value) { return QString::asprintf("%02d", value); }

// The table's length is deduced, so one helper serves label tables of different sizes. A value of
// 3 gives "03:" followed by its translated label.
template <std::size_t N>
QString Labelled(int value, const std::array<std::string_view, N>& labels) {
  return QString::asprintf("%02d:", value) + Translated("PartLabels", ValueLabel(labels, value));
}

}  // namespace

// Both tables have static storage, so callers may keep the returned reference.
const std::array<ListColumn, kPartListColumns>& PartListColumns(PartListRole role) {
  return role == PartListRole::kChosen ? kChosenColumns : kAvailableColumns;
}

// The empty strings hold the places of the "◆" separators (9, 21, 27, 32) and of the hidden
// columns 10, 12 and 13; hidden column 7 does get a text. Leaving one out would still compile, but
// it would shift all later texts one column to the left and leave the last cell empty.
// PartDetailPane picks its fields by these same indices.
std::array<QString, kPartListColumns> PartRowTexts(const EnemyPart& part) {
  return {
      QString::asprintf("%03d", part.number),
      Translated("PartLabels", ValueLabel(kPartKindLabels, part.kind)),
      Translated("EnemyPartTable", EnemyPartName(part.number)),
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

// The index is not checked here, so it must name an existing placement; EnemyListDialog passes
// those below placementCount. The defeat word is shown as a signed number, so 0xFFFFFFFF reads as
// -1. The mask is written from byte 3 down to byte 0, as one hexadecimal number with its lowest
// byte last: bytes 01, 02, 00, 80 give "80000201".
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

// A header with no translation, such as "x" or "--", comes back unchanged, since translate falls
// back to its source text.
QString ColumnHeader(const ListColumn& column) {
  return QCoreApplication::translate("dusk::ListColumns", column.header);
}

// The number goes in after the translation, so a translated text can place %1 where its grammar
// needs it. It is not padded: enemy 7 shows as "7" here but as "007" in the enemy number list.
QString CalledEnemyButtonText(int calledEnemy) {
  return calledEnemy == 0
             ? QCoreApplication::translate("dusk::ListColumns", "呼ぶ敵番号:なし")
             : QCoreApplication::translate("dusk::ListColumns", "呼ぶ敵番号:%1").arg(calledEnemy);
}

QString DefeatCodeLabel(int code) {
  if (code >= kDefeatFirstTimedCall && code < kDefeatCodeCount) {
    // Each code past the first timed one adds half a second: the first shows 0.00 and the one
    // three further on shows 1.50.
    const double seconds = (code - kDefeatFirstTimedCall) * 0.5;
    return QCoreApplication::translate("DefeatCodes", "%1:%2秒後に表示")
        .arg(code)
        .arg(QString::asprintf("%3.2f", seconds));
  }
  // The fixed texts are marked in the shared table, whose Japanese DefeatCodeText gives.
  return QCoreApplication::translate("DefeatCodes", DefeatCodeText(code).c_str());
}

}  // namespace dusk
