/*
 * Turns the coded columns of an enemy part into display text. Each table is indexed directly by
 * the stored value, so an entry's position is its meaning: inserting or reordering entries
 * relabels existing data. ValueLabel does the bounds-checked lookup for a table of whatever
 * length. QT_TRANSLATE_NOOP only marks the text for translation and leaves the literal as it is,
 * so the views hold the source text, and the caller has to translate it under the context
 * "PartLabels".
 */
#pragma once
// The labels the map editor shows for the coded columns of an EnemyPart ("%02d:%s" with the
// value and its label). ValueLabel gives the label of a value, empty when it has none.

#include <array>
#include <cstddef>
#include <string_view>

#include "shared/text/translatable.h"

namespace dusk {

// By `kind`. The old label list skipped the durability parts (kind 4), so every later kind
// showed its neighbour's label (durability parts read "ミサイル補給"); each kind now has its own.
inline constexpr std::array<std::string_view, 10> kPartKindLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "地上p"),
    QT_TRANSLATE_NOOP("PartLabels", "空中p"),
    QT_TRANSLATE_NOOP("PartLabels", "攻撃p"),
    QT_TRANSLATE_NOOP("PartLabels", "防御p"),
    QT_TRANSLATE_NOOP("PartLabels", "耐久p"),
    QT_TRANSLATE_NOOP("PartLabels", "ミサイル補給"),
    QT_TRANSLATE_NOOP("PartLabels", "ホーミング補給"),
    QT_TRANSLATE_NOOP("PartLabels", "エネルギー補給"),
    QT_TRANSLATE_NOOP("PartLabels", "ダメージ減少（リペア）"),
    QT_TRANSLATE_NOOP("PartLabels", "なし"),
};

// Direction codes (`facing`, `attackDirection`, `shieldDirection`).
inline constexpr std::array<std::string_view, 11> kDirectionLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "自機"),
    QT_TRANSLATE_NOOP("PartLabels", "左下"),
    QT_TRANSLATE_NOOP("PartLabels", "下"),
    QT_TRANSLATE_NOOP("PartLabels", "右下"),
    QT_TRANSLATE_NOOP("PartLabels", "左"),
    QT_TRANSLATE_NOOP("PartLabels", "右回"),
    QT_TRANSLATE_NOOP("PartLabels", "右"),
    QT_TRANSLATE_NOOP("PartLabels", "左上"),
    QT_TRANSLATE_NOOP("PartLabels", "上"),
    QT_TRANSLATE_NOOP("PartLabels", "右上"),
    QT_TRANSLATE_NOOP("PartLabels", "左回"),
};

// `initialDirection`: the direction list with "-" for the two rotating codes.
inline constexpr std::array<std::string_view, 11> kInitialDirectionLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "自機"),
    QT_TRANSLATE_NOOP("PartLabels", "左下"),
    QT_TRANSLATE_NOOP("PartLabels", "下"),
    QT_TRANSLATE_NOOP("PartLabels", "右下"),
    QT_TRANSLATE_NOOP("PartLabels", "左"),
    QT_TRANSLATE_NOOP("PartLabels", "-"),
    QT_TRANSLATE_NOOP("PartLabels", "右"),
    QT_TRANSLATE_NOOP("PartLabels", "左上"),
    QT_TRANSLATE_NOOP("PartLabels", "上"),
    QT_TRANSLATE_NOOP("PartLabels", "右上"),
    QT_TRANSLATE_NOOP("PartLabels", "-"),
};

// By `flipAtStart`. Value 1 turns the picture upside down when there is terrain above at the
// start, value 2 mirrors it left to right when there is terrain on the left.
inline constexpr std::array<std::string_view, 3> kFlipAtStartLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "反転なし"),
    QT_TRANSLATE_NOOP("PartLabels", "スタート時に上に地形があると、キャラを上下反転する。"),
    QT_TRANSLATE_NOOP("PartLabels", "スタート時に左に地形があると、キャラを左右反転する。"),
};

// By `terrainContact`: pass through, turn back, stop. As in the other tables, the array size is
// written out: too many entries do not compile, but too few leave empty labels at the end.
inline constexpr std::array<std::string_view, 3> kTerrainContactLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "貫通"),
    QT_TRANSLATE_NOOP("PartLabels", "反転"),
    QT_TRANSLATE_NOOP("PartLabels", "停止"),
};

// By `tracking`: none, follow the ship, flee, keep a distance. The first text also opens the
// surface, jump and acceleration tables; with the same context and source text they share one
// translation, which has to suit all four.
inline constexpr std::array<std::string_view, 4> kTrackingLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "しない"),
    QT_TRANSLATE_NOOP("PartLabels", "する"),
    QT_TRANSLATE_NOOP("PartLabels", "逃げる"),
    QT_TRANSLATE_NOOP("PartLabels", "一定距離"),
};

// By `surfaceMove`: none, along the ground to the right, along the ground to the left.
inline constexpr std::array<std::string_view, 3> kSurfaceMoveLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "しない"),
    QT_TRANSLATE_NOOP("PartLabels", "地表右"),
    QT_TRANSLATE_NOOP("PartLabels", "地表左"),
};

// By `jump`. Values 1..9 are a chance of value x 10%, and 10 means always. Values 11..20 repeat
// that run for the double-height jump, marked by a trailing "倍": 3 reads "30%", 13 reads "30%倍". A
// change to one run needs the same change ten entries further on.
inline constexpr std::array<std::string_view, 21> kJumpLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "しない"),
    QT_TRANSLATE_NOOP("PartLabels", "10%"),
    QT_TRANSLATE_NOOP("PartLabels", "20%"),
    QT_TRANSLATE_NOOP("PartLabels", "30%"),
    QT_TRANSLATE_NOOP("PartLabels", "40%"),
    QT_TRANSLATE_NOOP("PartLabels", "50%"),
    QT_TRANSLATE_NOOP("PartLabels", "60%"),
    QT_TRANSLATE_NOOP("PartLabels", "70%"),
    QT_TRANSLATE_NOOP("PartLabels", "80%"),
    QT_TRANSLATE_NOOP("PartLabels", "90%"),
    QT_TRANSLATE_NOOP("PartLabels", "常"),
    QT_TRANSLATE_NOOP("PartLabels", "10%倍"),
    QT_TRANSLATE_NOOP("PartLabels", "20%倍"),
    QT_TRANSLATE_NOOP("PartLabels", "30%倍"),
    QT_TRANSLATE_NOOP("PartLabels", "40%倍"),
    QT_TRANSLATE_NOOP("PartLabels", "50%倍"),
    QT_TRANSLATE_NOOP("PartLabels", "60%倍"),
    QT_TRANSLATE_NOOP("PartLabels", "70%倍"),
    QT_TRANSLATE_NOOP("PartLabels", "80%倍"),
    QT_TRANSLATE_NOOP("PartLabels", "90%倍"),
    QT_TRANSLATE_NOOP("PartLabels", "常倍"),
};

// By `acceleration`: 0 is none, and 1..3 are the multiplier named in the text.
inline constexpr std::array<std::string_view, 4> kAccelerationLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "しない"),
    QT_TRANSLATE_NOOP("PartLabels", "1倍加速"),
    QT_TRANSLATE_NOOP("PartLabels", "2倍加速"),
    QT_TRANSLATE_NOOP("PartLabels", "3倍加速"),
};

// By `maxSpeed`. From 1 on the text is the value itself with three decimals, while 0 means no
// limit, not a standstill.
inline constexpr std::array<std::string_view, 10> kMaxSpeedLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "無制限"),
    QT_TRANSLATE_NOOP("PartLabels", "1.000"),
    QT_TRANSLATE_NOOP("PartLabels", "2.000"),
    QT_TRANSLATE_NOOP("PartLabels", "3.000"),
    QT_TRANSLATE_NOOP("PartLabels", "4.000"),
    QT_TRANSLATE_NOOP("PartLabels", "5.000"),
    QT_TRANSLATE_NOOP("PartLabels", "6.000"),
    QT_TRANSLATE_NOOP("PartLabels", "7.000"),
    QT_TRANSLATE_NOOP("PartLabels", "8.000"),
    QT_TRANSLATE_NOOP("PartLabels", "9.000"),
};

// By `shieldKind`. "上" stands for the front here, so value 1 is front and back and value 2 is
// front and both sides. The first text is also the "up" entry of the direction tables and shares
// its translation.
inline constexpr std::array<std::string_view, 4> kShieldKindLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "上"),
    QT_TRANSLATE_NOOP("PartLabels", "上下"),
    QT_TRANSLATE_NOOP("PartLabels", "上左右"),
    QT_TRANSLATE_NOOP("PartLabels", "全方向"),
};

// `defence`: 3, 5 and 6 combine the classes of 1, 2 and 4.
inline constexpr std::array<std::string_view, 8> kDefenceLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "-"),
    QT_TRANSLATE_NOOP("PartLabels", "マシンガン＆２WAY"),
    QT_TRANSLATE_NOOP("PartLabels", "ホーミング"),
    QT_TRANSLATE_NOOP("PartLabels", "マシンガン＆２WAY＆ホーミング"),
    QT_TRANSLATE_NOOP("PartLabels", "ミサイル＆機雷（爆発"),
    QT_TRANSLATE_NOOP("PartLabels", "マシンガン＆２WAY＆ミサイル＆機雷（爆発"),
    QT_TRANSLATE_NOOP("PartLabels", "ホーミング＆ミサイル＆機雷（爆発"),
    QT_TRANSLATE_NOOP("PartLabels", "全部"),
};

// By `durability`. Codes 0 and 1 break the pattern: 0 is the normal x1 and 1 is half. From 2 on
// the code equals the multiplier, so 2 reads "2倍" and 8 reads "8倍".
inline constexpr std::array<std::string_view, 9> kDurabilityLabels = {
    QT_TRANSLATE_NOOP("PartLabels", "1倍"),
    QT_TRANSLATE_NOOP("PartLabels", "半分"),
    QT_TRANSLATE_NOOP("PartLabels", "2倍"),
    QT_TRANSLATE_NOOP("PartLabels", "3倍"),
    QT_TRANSLATE_NOOP("PartLabels", "4倍"),
    QT_TRANSLATE_NOOP("PartLabels", "5倍"),
    QT_TRANSLATE_NOOP("PartLabels", "6倍"),
    QT_TRANSLATE_NOOP("PartLabels", "7倍"),
    QT_TRANSLATE_NOOP("PartLabels", "8倍"),
};

// N is deduced from the table, so the bound follows the table's size.
template <std::size_t N>
constexpr std::string_view ValueLabel(const std::array<std::string_view, N>& labels, int value) {
  // For the three-entry `flipAtStart` table, 2 gives the last label, while 3 and -1 give an empty
  // view. That view's data() is null, so it must not go straight to a "%s"; a real label points
  // into a zero-terminated literal that lives as long as the program.
  return value >= 0 && static_cast<std::size_t>(value) < N ? labels[value] : std::string_view{};
}

}  // namespace dusk
