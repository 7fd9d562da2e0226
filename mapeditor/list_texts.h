#pragma once
// The columns and cell texts of the enemy dialogs' list views: the 34 columns of the two part
// lists, the 7 columns of the enemy number list, and the button text of the called enemy.

#include <QString>
#include <array>

#include "shared/stagemap/enemy_part.h"
#include "shared/stagemap/stage_files.h"
#include "shared/stagemap/stage_map.h"

namespace dusk {

struct ListColumn {
  const char* header;  // UTF-8
  int width;           // 0: hidden
};

inline constexpr int kPartListColumns = 34;
// The part lists show the first columns (number, kind, name); the part detail pane shows the
// selected row's other columns.
inline constexpr int kPartListShownColumns = 3;
inline constexpr int kPlacementListColumns = 7;

enum class PartListRole { kChosen, kAvailable };  // list 1001 ("パーツ設定"), 1002 ("パーツ一覧")

// Column headers and widths; the chosen-parts list names four columns that the other list
// calls "--" (all four are hidden in both).
const std::array<ListColumn, kPartListColumns>& PartListColumns(PartListRole role);
// The 34 cell texts of a part row.
std::array<QString, kPartListColumns> PartRowTexts(const EnemyPart& part);

const std::array<ListColumn, kPlacementListColumns>& PlacementListColumns();
// The 7 cell texts of placement `index`.
std::array<QString, kPlacementListColumns> PlacementRowTexts(const StageMap& map,
                                                             const StageComments& comments,
                                                             int index);

// "呼ぶ敵番号:%d", or "呼ぶ敵番号:なし" for 0.
QString CalledEnemyButtonText(int calledEnemy);

}  // namespace dusk
