#pragma once
// "設定": the player's start cell and the map size, as decimal numbers. OK stores whatever the
// fields hold (no range test); Escape or the close box changes nothing.

#include <QDialog>

#include "shared/stagemap/stage_map.h"

class QLineEdit;
class QPushButton;

namespace dusk {

class SettingsDialog : public QDialog {
  Q_OBJECT
 public:
  SettingsDialog(StageMap& map, QWidget* parent = nullptr);

  QLineEdit* startXField() const { return startX_; }
  QLineEdit* startYField() const { return startY_; }
  QLineEdit* widthField() const { return width_; }
  QLineEdit* heightField() const { return height_; }
  QPushButton* okButton() const { return ok_; }

  void accept() override;

 private:
  StageMap& map_;
  QLineEdit* startX_;
  QLineEdit* startY_;
  QLineEdit* width_;
  QLineEdit* height_;
  QPushButton* ok_;
};

}  // namespace dusk
