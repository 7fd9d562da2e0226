#include "setup/setup_dialog.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdio>

#include "platform/qt/app_icon.h"
#include "platform/ui_language.h"
#include "setup/basic_page.h"
#include "setup/page_controls.h"
#include "setup/score_page.h"
#include "setup/sound_page.h"
#include "setup/stage_time_page.h"
#include "setup/version_page.h"
#include "shared/records/records_io.h"

namespace dusk {

SetupDialog::SetupDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Duskrift 設定"));
  setWindowIcon(AppIcon(IconBadge::kSetup));

  tabs_ = new QTabWidget(this);
  // Every tab text shows whole: the dialog grows to fit the tab bar rather than cutting it.
  tabs_->setElideMode(Qt::ElideNone);
  tabs_->setUsesScrollButtons(false);
  basic_ = new BasicPage;
  sound_ = new SoundPage;
  score_ = new ScorePage;
  stageTimes_ = new StageTimePage;
  tabs_->addTab(new VersionPage, tr("Version情報"));
  tabs_->addTab(basic_, tr("基本/画面設定"));
  tabs_->addTab(sound_, tr("音/効果音/入力設定"));
  tabs_->addTab(score_, tr("スコア情報"));
  tabs_->addTab(stageTimes_, tr("ステージタイム情報"));
  tabs_->setCurrentIndex(kBasicTab);

  ok_ = new QPushButton(tr("設定終了"), this);
  SetPageTooltip(ok_, tr("設定をして設定を終了します。"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(tr("設定せず終了"), this);
  SetPageTooltip(cancel_, tr("設定をせず設定を終了します。"));
  connect(ok_, &QPushButton::clicked, this, &SetupDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &SetupDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);

  int readError = 0;
  const RecordsReadStatus status = ReadRecords(records_, kRecordsFileName, &readError);
  ApplyFirstStartLanguage(records_, status, ChosenUiLanguage());
  if (status == RecordsReadStatus::kUnreadable) {
    recordsProblem_ = RecordsUnreadableMessage(kRecordsFileName, readError, ChosenUiLanguage());
    // Shown once the dialog is up, so the player sees what it is about.
    QTimer::singleShot(0, this, [this] { ReportProblem(recordsProblem_); });
  }
  basic_->ShowRecords(records_);
  sound_->ShowRecords(records_);
  score_->ShowRecords(records_);
  stageTimes_->ShowRecords(records_);
}

void SetupDialog::accept() {
  if (!ConfirmDuplicateMappings()) return;
  // Ranking, best times and the unlock fields go back exactly as they were read.
  basic_->TakeSettings(records_);
  sound_->TakeSettings(records_);
  if (SaveRecords()) QDialog::accept();
}

// A file that could not be read is never written over; a failed write keeps the dialog open
// with the player's choices, so nothing is lost without a word.
bool SetupDialog::SaveRecords() {
  if (!recordsProblem_.empty()) {
    ReportProblem(recordsProblem_);
    return false;
  }
  int error = 0;
  if (WriteRecords(records_, kRecordsFileName, &error)) return true;
  ReportProblem(RecordsUnwritableMessage(kRecordsFileName, error, ChosenUiLanguage()));
  return false;
}

void SetupDialog::ReportProblem(const std::string& text) {
  std::fprintf(stderr, "dusksetup: %s\n", text.c_str());
  QMessageBox::warning(this, tr("Duskrift 設定"), QString::fromStdString(text));
}

// Two jobs on one button both fire at every press in the game; the player is asked before
// such a mapping is stored.
bool SetupDialog::ConfirmDuplicateMappings() {
  QStringList duplicates = sound_->DuplicateMappings();
  if (duplicates.isEmpty()) return true;
  QMessageBox box(QMessageBox::Warning, windowTitle(),
                  tr("同じボタンに複数の操作が割り当てられています。\n%1\n\nこのまま設定しますか？")
                      .arg(duplicates.join("\n")),
                  QMessageBox::NoButton, this);
  QPushButton* keep = box.addButton(tr("このまま設定"), QMessageBox::AcceptRole);
  QPushButton* back = box.addButton(tr("戻って直す"), QMessageBox::RejectRole);
  box.setDefaultButton(back);
  box.exec();
  if (box.clickedButton() == keep) return true;
  tabs_->setCurrentIndex(kSoundTab);
  return false;
}

void SetupDialog::ShowAboutBox() {
  AboutBox about(this);
  about.exec();
}

// Window managers on Linux offer no way to add to a window's system menu, so the about item
// lives in the dialog's context menu.
void SetupDialog::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(tr("dusksetup のﾊﾞｰｼﾞｮﾝ情報(&A)..."), this, &SetupDialog::ShowAboutBox);
  menu.exec(event->globalPos());
}

}  // namespace dusk
