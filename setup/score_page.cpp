#include "setup/score_page.h"

#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

#include "setup/records_texts.h"

namespace dusk {

ScorePage::ScorePage(QWidget* parent) : QWidget(parent) {
  text_ = new QLabel(this);
  text_->setTextFormat(Qt::PlainText);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // The columns line up only in a fixed-pitch font; IPA Gothic also carries the kana.
  QFont font("IPAGothic");
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  text_->setFont(font);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addStretch();
}

void ScorePage::ShowRecords(const RecordsFile& records) {
  text_->setText(QString::fromStdString(RankingText(records)));
}

QString ScorePage::rankingText() const { return text_->text(); }

}  // namespace dusk
