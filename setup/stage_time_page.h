#pragma once
// The "ステージタイム情報" page: the best time of every mission on every open difficulty.

#include <QWidget>

#include "shared/records/records_file.h"

class QTableWidget;

namespace dusk {

inline constexpr int kShownMissionCount = 26;

class StageTimePage : public QWidget {
  Q_OBJECT
 public:
  explicit StageTimePage(QWidget* parent = nullptr);
  void ShowRecords(const RecordsFile& records);
  QTableWidget* timeList() const { return list_; }

 private:
  QTableWidget* list_;
};

}  // namespace dusk
