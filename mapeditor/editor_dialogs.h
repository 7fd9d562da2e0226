#pragma once
// The modal dialogs the map window opens, behind an interface so tests can answer them.

namespace dusk {

enum class EnemyDataResult { kStored, kCancelled, kMove, kDelete };

enum class EnemyListRole {
  kPlace,  // from a click on an empty cell: caption "敵配置", nothing left out
  kPick,   // from the data dialog's called-enemy button: caption "敵番号取得"
};

struct EnemyListChoice {
  enum class Kind { kNothing, kNew, kPlacement };
  Kind kind = Kind::kNothing;
  int index = -1;  // the chosen placement for kPlacement
};

class EditorDialogs {
 public:
  virtual ~EditorDialogs() = default;
  // The enemy data dialog for placement `index` at cell (x, y); `isNew` appends a placement.
  virtual EnemyDataResult RunEnemyData(int index, bool isNew, int x, int y) = 0;
  // The enemy number list; `leaveOut` is a placement not listed, or -1.
  virtual EnemyListChoice RunEnemyList(EnemyListRole role, int leaveOut) = 0;
  // The settings dialog (start cell and map size).
  virtual void RunSettings() = 0;
};

}  // namespace dusk
