#pragma once
// The enemy data dialog: composes one placement from rows of the part table and sets what
// happens when it is destroyed. Its part set is mirrored into the map window's preview parts
// while it is open; nothing is stored unless it closes with OK.

#include <QDialog>
#include <functional>
#include <optional>

#include "mapeditor/editor_dialogs.h"
#include "mapeditor/map_window_link.h"
#include "shared/stagemap/stage_map.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dusk {

class PartDetailPane;

class EnemyDataDialog : public QDialog {
  Q_OBJECT
 public:
  // Opens the enemy number list to choose the called enemy, leaving out `leaveOut`; returns
  // the chosen placement or nullopt.
  using PickEnemy = std::function<std::optional<int>(int leaveOut)>;

  // `isNew`: a new placement with index placementCount at cell (x, y); otherwise placement
  // `index` (whose own cell is used).
  EnemyDataDialog(MapWindowLink link, int index, bool isNew, int x, int y, PickEnemy pickEnemy,
                  QWidget* parent = nullptr);

  EnemyDataResult result() const { return result_; }
  const PartMask& partMask() const { return partMask_; }
  int calledEnemy() const { return calledEnemy_; }

  QLineEdit* nameField() const { return name_; }
  QLabel* nameWarning() const { return nameWarning_; }
  QCheckBox* hiddenBox() const { return hidden_; }
  QComboBox* defeatList() const { return defeat_; }
  QPushButton* calledEnemyButton() const { return called_; }
  QTableWidget* chosenParts() const { return chosen_; }        // "パーツ設定"
  QTableWidget* availableParts() const { return available_; }  // "パーツ一覧"
  QPushButton* addPartButton() const { return add_; }
  QPushButton* removePartButton() const { return remove_; }
  PartDetailPane* partDetails() const { return details_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* moveButton() const { return move_; }
  QPushButton* deleteButton() const { return delete_; }
  QPushButton* cancelButton() const { return cancel_; }

  // The list actions (double-clicks or the add and remove buttons, and the called-enemy
  // button). Adding or removing selects the row that took the moved row's place, so several
  // parts can be moved one after another from the keyboard.
  void AddSelectedPart();
  void RemoveSelectedPart();
  void ChooseCalledEnemy();

  void accept() override;
  void reject() override;

 protected:
  void moveEvent(QMoveEvent* event) override;

 private:
  void FillPartLists(bool full);
  void SelectionChanged(QTableWidget* list, QTableWidget* other);
  void FitToContents();
  void BuildLayout();
  void CheckName();
  void CloseWith(EnemyDataResult result);

  MapWindowLink link_;
  int index_;
  bool isNew_;
  int x_;
  int y_;
  int calledEnemy_ = 0;
  int storedDefeat_ = 0;
  PartMask partMask_{};
  QString initialName_;
  PickEnemy pickEnemy_;
  EnemyDataResult result_ = EnemyDataResult::kCancelled;

  QLineEdit* name_;
  QLabel* nameWarning_;
  QCheckBox* hidden_;
  QComboBox* defeat_;
  QPushButton* called_;
  QTableWidget* chosen_;
  QTableWidget* available_;
  QPushButton* add_;
  QPushButton* remove_;
  PartDetailPane* details_;
  QPushButton* ok_;
  QPushButton* move_;
  QPushButton* delete_;
  QPushButton* cancel_;
};

}  // namespace dusk
