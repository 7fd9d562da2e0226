#pragma once
// The labels the map editor shows for the coded columns of an EnemyPart ("%02d:%s" with the
// value and its label). ValueLabel gives the label of a value, empty when it has none.

#include <array>
#include <cstddef>
#include <string_view>

namespace dusk {

// By `kind`. The old label list skipped the durability parts (kind 4), so every later kind
// showed its neighbour's label (durability parts read "ミサイル補給"); each kind now has its own.
inline constexpr std::array<std::string_view, 10> kPartKindLabels = {
    "地上p",          "空中p",          "攻撃p",
    "防御p",          "耐久p",          "ミサイル補給",
    "ホーミング補給", "エネルギー補給", "ダメージ減少（リペア）",
    "なし",
};

// Direction codes (`facing`, `attackDirection`, `shieldDirection`).
inline constexpr std::array<std::string_view, 11> kDirectionLabels = {
    "自機", "左下", "下", "右下", "左", "右回", "右", "左上", "上", "右上", "左回",
};

// `initialDirection`: the direction list with "-" for the two rotating codes.
inline constexpr std::array<std::string_view, 11> kInitialDirectionLabels = {
    "自機", "左下", "下", "右下", "左", "-", "右", "左上", "上", "右上", "-",
};

inline constexpr std::array<std::string_view, 3> kFlipAtStartLabels = {
    "反転なし",
    "スタート時に上に地形があると、キャラを上下反転する。",
    "スタート時に左に地形があると、キャラを左右反転する。",
};

inline constexpr std::array<std::string_view, 3> kTerrainContactLabels = {"貫通", "反転", "停止"};

inline constexpr std::array<std::string_view, 4> kTrackingLabels = {
    "しない", "する", "逃げる", "一定距離",
};

inline constexpr std::array<std::string_view, 3> kSurfaceMoveLabels = {"しない", "地表右", "地表左"};

inline constexpr std::array<std::string_view, 21> kJumpLabels = {
    "しない", "10%",   "20%",   "30%",   "40%",   "50%",   "60%",
    "70%",    "80%",   "90%",   "常",    "10%倍", "20%倍", "30%倍",
    "40%倍",  "50%倍", "60%倍", "70%倍", "80%倍", "90%倍", "常倍",
};

inline constexpr std::array<std::string_view, 4> kAccelerationLabels = {
    "しない", "1倍加速", "2倍加速", "3倍加速",
};

inline constexpr std::array<std::string_view, 10> kMaxSpeedLabels = {
    "無制限", "1.000", "2.000", "3.000", "4.000", "5.000", "6.000", "7.000", "8.000", "9.000",
};

inline constexpr std::array<std::string_view, 4> kShieldKindLabels = {"上", "上下", "上左右", "全方向"};

// `defence`: 3, 5 and 6 combine the classes of 1, 2 and 4.
inline constexpr std::array<std::string_view, 8> kDefenceLabels = {
    "-",
    "マシンガン＆２WAY",
    "ホーミング",
    "マシンガン＆２WAY＆ホーミング",
    "ミサイル＆機雷（爆発",
    "マシンガン＆２WAY＆ミサイル＆機雷（爆発",
    "ホーミング＆ミサイル＆機雷（爆発",
    "全部",
};

inline constexpr std::array<std::string_view, 9> kDurabilityLabels = {
    "1倍", "半分", "2倍", "3倍", "4倍", "5倍", "6倍", "7倍", "8倍",
};

template <std::size_t N>
constexpr std::string_view ValueLabel(const std::array<std::string_view, N>& labels, int value) {
  return value >= 0 && static_cast<std::size_t>(value) < N ? labels[value] : std::string_view{};
}

}  // namespace dusk
