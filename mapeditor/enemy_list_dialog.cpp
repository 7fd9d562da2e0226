/*
 * Fills a table with the map's placements and turns clicks on it into a preview in the map window
 * or a final choice. Choosing a row, asking for a new placement and cancelling all end in done,
 * which puts the scroll position back and drops the choice on rejection, so the caller reads
 * choice() after the dialog has closed. The scroll position and preview mask are shared with the
 * map window through link_, which is why each change to them is followed by Redraw. The map itself
 * is only read here.
 */
#include "mapeditor/enemy_list_dialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "mapeditor/editor_document.h"
#include "mapeditor/editor_state.h"
#include "mapeditor/list_texts.h"
#include "mapeditor/report_list.h"
#include "mapeditor/view_scroll.h"

namespace dusk {

EnemyListDialog::EnemyListDialog(MapWindowLink link, EnemyListRole role, int leaveOut,
                                 QWidget* parent)
    : QDialog(parent),
      link_(link),
      savedScrollX_(link.state.scrollX),
      savedScrollY_(link.state.scrollY),
      list_(new QTableWidget),
      ok_(new QPushButton(QStringLiteral("OK"))),
      new_(new QPushButton(tr("新規作成"))),
      cancel_(new QPushButton(tr("ｷｬﾝｾﾙ"))) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {ok_, new_, cancel_}) {
    // An auto-default button becomes the default one while it has the focus; with that off, Enter
    // stays with OK.
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  ok_->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);

  SetUpReportList(list_, PlacementListColumns());
  const StageMap& map = link_.document.map();
  // Rows and placement numbers part after the skipped one: with leaveOut 2, row 2 holds placement
  // 3. Later lookups therefore go through RowNumber instead of using the row itself.
  for (int i = 0; i < map.placementCount; ++i) {
    if (i == leaveOut) continue;
    auto texts = PlacementRowTexts(map, link_.document.comments(), i);
    AppendReportRow(list_, texts);
  }
  // The comment column's given width (500) is room for long comments; the others fit their
  // texts, and the dialog fits the columns where the screen has room.
  int tableWidth = FitColumnsToTexts(list_);
  QSize wanted(tableWidth + 2 * list_->frameWidth() +
                   list_->verticalScrollBar()->sizeHint().width() + 40,
               480);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    wanted = wanted.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
  }
  resize(wanted);
  setWindowTitle(role == EnemyListRole::kPlace ? tr("敵配置")
                                               : tr("敵番号取得"));
  new_->setEnabled(map.placementCount < kMaxPlacements);

  connect(list_, &QTableWidget::cellClicked, this, [this](int row) { ShowRow(row); });
  // Qt sends cellClicked before cellDoubleClicked, so a double click previews the row first and
  // done then undoes the scrolling.
  connect(list_, &QTableWidget::cellDoubleClicked, this, [this](int row) { ChooseRow(row); });
  connect(ok_, &QPushButton::clicked, this, &EnemyListDialog::accept);
  connect(new_, &QPushButton::clicked, this, [this] {
    choice_ = {EnemyListChoice::Kind::kNew, -1};
    done(QDialog::Accepted);
  });
  connect(cancel_, &QPushButton::clicked, this, &EnemyListDialog::reject);
  link_.Redraw();
}

void EnemyListDialog::ShowRow(int row) {
  int index = RowNumber(list_, row);
  const StageMap& map = link_.document.map();
  // Checked before placements is indexed; a row without a usable number leaves the view and
  // preview as they are.
  if (index < 0 || index >= map.placementCount) return;
  ScrollToShowCell(link_.state, map.placements[index].x, map.placements[index].y);
  link_.state.previewMask = map.placements[index].partMask;
  link_.Redraw();
}

void EnemyListDialog::ChooseRow(int row) {
  int index = RowNumber(list_, row);
  if (index < 0) return;
  choice_ = {EnemyListChoice::Kind::kPlacement, index};
  done(QDialog::Accepted);
}

void EnemyListDialog::accept() {
  QList<QTableWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return;
  ChooseRow(selected.first()->row());
}

// Escape and the close box come here too, through reject, so restoring the scroll position in this
// one place covers every way of closing.
void EnemyListDialog::done(int result) {
  link_.state.scrollX = savedScrollX_;
  link_.state.scrollY = savedScrollY_;
  if (result == QDialog::Rejected) choice_ = {};
  QDialog::done(result);
  link_.Redraw();
}

void EnemyListDialog::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  link_.Redraw();
}

}  // namespace dusk
