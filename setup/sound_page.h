#pragma once
// The "音/効果音/入力設定" page: volumes and mute switches, the sound buffer mode, and which
// joypad and mouse buttons do the game's four jobs.

#include <QWidget>
#include <array>
#include <memory>

#include "shared/records/records_file.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTimer;

namespace dusk {

class AttachedPads;

class SoundPage : public QWidget {
  Q_OBJECT
 public:
  explicit SoundPage(QWidget* parent = nullptr);
  ~SoundPage() override;

  void ShowRecords(const RecordsFile& records);
  void TakeSettings(RecordsFile& records) const;

  QSlider* musicSlider() const { return musicVolume_; }
  QLineEdit* musicReadout() const { return musicReadout_; }
  QCheckBox* musicMuteBox() const { return musicMute_; }
  QComboBox* mouseList(int job) const { return mouseButtons_[job]; }
  QLabel* padNamesLabel() const { return padNames_; }
  // Names the pads attached now (also every second on a timer, as pads come and go).
  void RefreshPadNames();

 private:
  void RefreshReadouts();

  QSlider* musicVolume_;
  QLineEdit* musicReadout_;
  QCheckBox* musicMute_;
  QSlider* effectVolume_;
  QLineEdit* effectReadout_;
  QCheckBox* effectMute_;
  QComboBox* bufferMode_;
  QCheckBox* useJoypad_;
  // In the order thrust, attack, weapon, menu.
  std::array<QComboBox*, 4> padButtons_;
  std::array<QComboBox*, 4> mouseButtons_;
  QTimer* readoutTimer_;
  std::unique_ptr<AttachedPads> attachedPads_;
  QLabel* padNames_;
  QTimer* padTimer_;
};

}  // namespace dusk
