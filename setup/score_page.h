#pragma once
// The "スコア情報" page: the ranking as a fixed-pitch text, read-only.

#include <QWidget>

#include "shared/records/records_file.h"

class QLabel;

namespace dusk {

class ScorePage : public QWidget {
  Q_OBJECT
 public:
  explicit ScorePage(QWidget* parent = nullptr);
  void ShowRecords(const RecordsFile& records);
  QString rankingText() const;

 private:
  QLabel* text_;
};

}  // namespace dusk
