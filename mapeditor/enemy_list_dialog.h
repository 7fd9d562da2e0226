#pragma once
// The enemy number list: every used placement in one list view. A click on a row scrolls the
// map window to that placement and previews its parts; the window's scroll position returns
// to where it was when the list closes.

#include <QDialog>

#include "mapeditor/editor_dialogs.h"
#include "mapeditor/map_window_link.h"

class QPushButton;
class QTableWidget;

namespace dusk {

class EnemyListDialog : public QDialog {
  Q_OBJECT
 public:
  // `leaveOut`: a placement not listed (the pick role's own placement), or -1.
  EnemyListDialog(MapWindowLink link, EnemyListRole role, int leaveOut,
                  QWidget* parent = nullptr);

  EnemyListChoice choice() const { return choice_; }

  QTableWidget* list() const { return list_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* newButton() const { return new_; }
  QPushButton* cancelButton() const { return cancel_; }

  // Row actions: a single click previews, a double click chooses.
  void ShowRow(int row);
  void ChooseRow(int row);

  void accept() override;  // OK: the selected row, or nothing happens without one
  void done(int result) override;

 protected:
  void moveEvent(QMoveEvent* event) override;

 private:
  MapWindowLink link_;
  int savedScrollX_;
  int savedScrollY_;
  EnemyListChoice choice_;
  QTableWidget* list_;
  QPushButton* ok_;
  QPushButton* new_;
  QPushButton* cancel_;
};

}  // namespace dusk
