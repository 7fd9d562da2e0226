/*
 * Sets up and fills read-only tables whose first column carries a row's number as text.
 * SetUpReportList must run before rows are appended, since it fixes the columns and empties the
 * table. The number is read back from the cell's text, so it can differ from the row's position in
 * the table.
 */
#include "mapeditor/report_list.h"

#include <QHeaderView>
#include <QTableWidget>
#include <algorithm>

namespace dusk {

void SetUpReportList(QTableWidget* list, std::span<const ListColumn> columns) {
  list->setColumnCount(static_cast<int>(columns.size()));
  list->setRowCount(0);
  list->setShowGrid(true);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab moves on to the next control, as in any dialog, not from cell to cell.
  list->setTabKeyNavigation(false);
  list->verticalHeader()->hide();
  // Rows as tall as the font needs, so no text is cut at any screen resolution.
  list->verticalHeader()->setDefaultSectionSize(list->fontMetrics().height() + 6);
  list->horizontalHeader()->setHighlightSections(false);
  // Without this the style's minimum section width would override narrower widths in the column
  // table.
  list->horizontalHeader()->setMinimumSectionSize(0);
  list->setWordWrap(false);
  QStringList headers;
  for (const ListColumn& column : columns) headers << ColumnHeader(column);
  list->setHorizontalHeaderLabels(headers);
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    list->setColumnWidth(c, columns[c].width);
    list->setColumnHidden(c, columns[c].width == 0);
  }
}

void AppendReportRow(QTableWidget* list, std::span<const QString> texts) {
  int row = list->rowCount();
  list->insertRow(row);
  // Surplus texts are ignored, and columns without a text get no item.
  for (int c = 0; c < static_cast<int>(texts.size()) && c < list->columnCount(); ++c) {
    auto* item = new QTableWidgetItem(texts[c]);
    item->setToolTip(texts[c]);
    list->setItem(row, c, item);
  }
}

int FitColumnsToTexts(QTableWidget* list) {
  int total = 0;
  for (int c = 0; c < list->columnCount(); ++c) {
    // Hidden columns are left out, so they stay hidden and add nothing to the total.
    if (list->isColumnHidden(c)) continue;
    int given = list->columnWidth(c);
    list->resizeColumnToContents(c);
    // The resize may have shrunk the column, so the larger width wins: given 80 with texts needing
    // 60 stays 80, needing 95 becomes 95.
    list->setColumnWidth(c, std::max(given, list->columnWidth(c)));
    total += list->columnWidth(c);
  }
  return total;
}

void SelectRowNear(QTableWidget* list, int row) {
  if (list->rowCount() == 0) return;
  // A negative row selects the first one.
  int target = std::clamp(row, 0, list->rowCount() - 1);
  list->selectRow(target);
  list->scrollToItem(list->item(target, 0));
}

int RowNumber(const QTableWidget* list, int row) {
  const QTableWidgetItem* item = list->item(row, 0);
  bool ok = false;
  // A missing cell and a text that is not a number both end as -1, because `ok` stays or becomes
  // false.
  int number = item ? item->text().trimmed().toInt(&ok) : -1;
  return ok ? number : -1;
}

int SelectedRowNumber(const QTableWidget* list) {
  QList<QTableWidgetItem*> selected = list->selectedItems();
  if (selected.isEmpty()) return -1;
  return RowNumber(list, selected.first()->row());
}

}  // namespace dusk
