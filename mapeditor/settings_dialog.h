#pragma once
// "設定": the player's start cell and the map size. Number fields that take only what the game
// can use: sizes 1 to 256, a start cell inside the map. OK stores them; Cancel, Escape and the
// close box change nothing.

#include <QDialog>

#include "shared/stagemap/stage_map.h"

class QPushButton;
class QSpinBox;

namespace dusk {

class SettingsDialog : public QDialog {
  Q_OBJECT
 public:
  SettingsDialog(StageMap& map, QWidget* parent = nullptr);

  QSpinBox* startXField() const { return startX_; }
  QSpinBox* startYField() const { return startY_; }
  QSpinBox* widthField() const { return width_; }
  QSpinBox* heightField() const { return height_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

  void accept() override;

 private:
  void LimitStartToSize();

  StageMap& map_;
  QSpinBox* startX_;
  QSpinBox* startY_;
  QSpinBox* width_;
  QSpinBox* height_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace dusk
