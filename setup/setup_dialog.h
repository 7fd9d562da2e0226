#pragma once
// The configuration program's one dialog: five pages in a tab control, "設定終了" writes the
// settings to "common.dat", "設定せず終了" (also Escape and the close box) writes nothing.

#include <QDialog>

#include "shared/records/records_file.h"

class QPushButton;
class QTabWidget;

namespace dusk {

class BasicPage;
class ScorePage;
class SoundPage;
class StageTimePage;

enum SetupTab { kVersionTab = 0, kBasicTab, kSoundTab, kScoreTab, kStageTimeTab };

class SetupDialog : public QDialog {
  Q_OBJECT
 public:
  // Reads "common.dat" of the working folder (defaults where it is missing or short).
  explicit SetupDialog(QWidget* parent = nullptr);

  QTabWidget* tabs() const { return tabs_; }
  BasicPage* basicPage() const { return basic_; }
  SoundPage* soundPage() const { return sound_; }
  ScorePage* scorePage() const { return score_; }
  StageTimePage* stageTimePage() const { return stageTimes_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

  void accept() override;
  void ShowAboutBox();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void WriteDisplayChoices();

  RecordsFile records_;
  QTabWidget* tabs_;
  BasicPage* basic_;
  SoundPage* sound_;
  ScorePage* score_;
  StageTimePage* stageTimes_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace dusk
