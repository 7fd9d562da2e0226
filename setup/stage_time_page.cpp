/*
 * Sets up a read-only table once in the constructor, then rebuilds all of its cells from the
 * records on each ShowRecords call. The page keeps only the formatted texts, so a changed record
 * shows up only after another call.
 */
#include "setup/stage_time_page.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "setup/records_texts.h"
#include "shared/records/mission_time.h"

namespace dusk {
namespace {

constexpr const char* kColumnTitles[] = {"Mission", "Easy", "Normal", "Hard", "Nightmare",
                                         "Inferno"};
constexpr int kMissionColumnWidth = 58;
constexpr int kTimeColumnWidth = 68;

}  // namespace

StageTimePage::StageTimePage(QWidget* parent) : QWidget(parent) {
  list_ = new QTableWidget(this);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setShowGrid(true);
  list_->verticalHeader()->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
}

void StageTimePage::ShowRecords(const RecordsFile& records) {
  // The last difficulty index sets the width: 2 gives 4 columns, Mission to Hard. It must not
  // exceed 4, because kColumnTitles has six entries.
  int lastDifficulty = LastTimeColumnDifficulty(records.difficultiesOpen);
  int columns = lastDifficulty + 2;  // the mission number, then one per difficulty
  // This drops the old items and headers but keeps the table's dimensions, so both counts are set
  // again afterwards.
  list_->clear();
  list_->setColumnCount(columns);
  list_->setRowCount(kShownMissionCount);
  for (int c = 0; c < columns; ++c) {
    list_->setHorizontalHeaderItem(c, new QTableWidgetItem(kColumnTitles[c]));
    list_->setColumnWidth(c, c == 0 ? kMissionColumnWidth : kTimeColumnWidth);
  }
  for (int mission = 1; mission <= kShownMissionCount; ++mission) {
    // Missions count from 1 but bestTimes from 0, so mission 26 reads row 25.
    int row = mission - 1;
    list_->setItem(row, 0, new QTableWidgetItem(QString::asprintf("%03d", mission)));
    for (int d = 0; d <= lastDifficulty; ++d) {
      QString time = QString::fromStdString(FormatMissionTime(records.bestTimes[row][d]));
      auto* item = new QTableWidgetItem(time);
      item->setToolTip(time);
      list_->setItem(row, d + 1, item);
    }
  }
}

}  // namespace dusk
