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
  const char* header;  // UTF-8, Japanese; shown through ColumnHeader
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

// A column's heading in the program's language.
QString ColumnHeader(const ListColumn& column);

// "呼ぶ敵番号:%d", or "呼ぶ敵番号:なし" for 0.
QString CalledEnemyButtonText(int calledEnemy);

// A defeat/appearance code as the "倒した後" list and the hover text show it (DefeatCodeText
// in the program's language); empty outside 0..409.
QString DefeatCodeLabel(int code);

}  // namespace dusk
