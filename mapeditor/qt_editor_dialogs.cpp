/*
 * Builds each dialog on the stack, runs it modally and returns what it holds once exec() ends. The
 * settings dialog returns nothing, as it works on the document's map by reference.
 */
#include "mapeditor/qt_editor_dialogs.h"

#include "mapeditor/editor_document.h"
#include "mapeditor/enemy_data_dialog.h"
#include "mapeditor/enemy_list_dialog.h"
#include "mapeditor/settings_dialog.h"

namespace dusk {

EnemyDataResult QtEditorDialogs::RunEnemyData(int index, bool isNew, int x, int y) {
  // Lets the data dialog open the enemy list in its pick role; an outcome other than a placement
  // becomes nullopt.
  auto pickEnemy = [this](int leaveOut) -> std::optional<int> {
    EnemyListChoice choice = RunEnemyList(EnemyListRole::kPick, leaveOut);
    if (choice.kind != EnemyListChoice::Kind::kPlacement) return std::nullopt;
    return choice.index;
  };
  EnemyDataDialog dialog(link_, index, isNew, x, y, pickEnemy, parent_);
  dialog.exec();
  return dialog.result();
}

EnemyListChoice QtEditorDialogs::RunEnemyList(EnemyListRole role, int leaveOut) {
  EnemyListDialog dialog(link_, role, leaveOut, parent_);
  dialog.exec();
  return dialog.choice();
}

void QtEditorDialogs::RunSettings() {
  SettingsDialog dialog(link_.document.map(), parent_);
  dialog.exec();
}

}  // namespace dusk
