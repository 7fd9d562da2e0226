#pragma once
// The "音/効果音/入力設定" page: volumes and mute switches, the sound buffer mode, and which
// joypad and mouse buttons do the game's four jobs. A button given two jobs is shown as a
// warning on the page.

#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>

#include "shared/records/records_file.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QSpinBox;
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
  QSpinBox* musicNumber() const { return musicNumber_; }
  QCheckBox* musicMuteBox() const { return musicMute_; }
  QCheckBox* joypadBox() const { return useJoypad_; }
  QComboBox* padList(int job) const { return padButtons_[job]; }
  QComboBox* mouseList(int job) const { return mouseButtons_[job]; }
  QLabel* padNamesLabel() const { return padNames_; }
  // Names the pads attached now (also every second on a timer, as pads come and go).
  void RefreshPadNames();
  QLabel* duplicateWarning() const { return duplicateWarning_; }

  // One line per button that has more than one job, e.g. "マウス設定: 左クリック（加速/ｷｬﾝｾﾙ、
  // 攻撃/決定）". The joypad's buttons count only while the joypad is in use.
  QStringList DuplicateMappings() const;

 private:
  void RefreshDuplicateWarning();

  QSlider* musicVolume_;
  QSpinBox* musicNumber_;
  QCheckBox* musicMute_;
  QSlider* effectVolume_;
  QSpinBox* effectNumber_;
  QCheckBox* effectMute_;
  QComboBox* bufferMode_;
  QCheckBox* useJoypad_;
  // In the order thrust, attack, weapon, menu.
  std::array<QComboBox*, 4> padButtons_;
  std::array<QComboBox*, 4> mouseButtons_;
  std::unique_ptr<AttachedPads> attachedPads_;
  QLabel* padNames_;
  QTimer* padTimer_;
  QLabel* duplicateWarning_;
};

}  // namespace dusk
