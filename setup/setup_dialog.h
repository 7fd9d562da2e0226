#pragma once
// The configuration program's one dialog: five pages in a tab control, "設定終了" writes the
// settings to "common.dat" (a failed write is shown and the dialog stays open), "設定せず終了"
// (also Escape and the close box) writes nothing.

#include <QDialog>
#include <string>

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
  // Reads "common.dat" of the working folder (defaults where it is missing or short). A file
  // that is there but cannot be read is reported and never written over.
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
  bool SaveRecords();
  void ReportProblem(const std::string& text);
  // True when the button mappings have no duplicates or the user keeps them anyway.
  bool ConfirmDuplicateMappings();

  RecordsFile records_;
  std::string recordsProblem_;  // why "common.dat" could not be read; empty when it could
  QTabWidget* tabs_;
  BasicPage* basic_;
  SoundPage* sound_;
  ScorePage* score_;
  StageTimePage* stageTimes_;
  QPushButton* ok_;
  QPushButton* cancel_;
};

}  // namespace dusk
