#pragma once
// The dialogs' list views: a table in report style with grid lines, whole-row selection and
// tool tips showing each cell's text.

#include <QString>
#include <span>

#include "mapeditor/list_texts.h"

class QTableWidget;

namespace dusk {

// Gives `list` its columns; a column of width 0 is hidden.
void SetUpReportList(QTableWidget* list, std::span<const ListColumn> columns);
void AppendReportRow(QTableWidget* list, std::span<const QString> texts);
// Widens every shown column to its widest text (header included); never narrower than given.
// Returns the width of all shown columns together.
int FitColumnsToTexts(QTableWidget* list);
// The number shown in column 0 of the selected row, or -1 without a selection.
int SelectedRowNumber(const QTableWidget* list);
// Selects row `row`, or the last row when there are fewer, and scrolls it into view.
void SelectRowNear(QTableWidget* list, int row);
// The number shown in column 0 of row `row`.
int RowNumber(const QTableWidget* list, int row);

}  // namespace dusk
