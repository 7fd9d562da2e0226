#include "mapeditor/enemy_data_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <span>

#include "mapeditor/comment_check.h"
#include "mapeditor/editor_document.h"
#include "mapeditor/editor_state.h"
#include "mapeditor/list_texts.h"
#include "mapeditor/part_detail_pane.h"
#include "mapeditor/placement_editing.h"
#include "mapeditor/report_list.h"
#include "shared/stagemap/defeat_codes.h"
#include "shared/stagemap/enemy_part_table.h"

namespace dusk {
namespace {

// Shown in the empty name field; it is a hint, not a name, so nothing has to be deleted.
constexpr const char* kNameHint = QT_TRANSLATE_NOOP(
    "dusk::EnemyDataDialog", "ここには敵の名前や性質などをメモ書きする欄でツール上のみの情報です");
constexpr int kPartListRowsShown = 12;

PartMask Complement(const PartMask& mask) {
  PartMask complement;
  for (int w = 0; w < kPartMaskWords; ++w) complement[w] = ~mask[w];
  return complement;
}

QGroupBox* Framed(const QString& title, QWidget* content) {
  auto* group = new QGroupBox(title);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(content);
  return group;
}

}  // namespace

EnemyDataDialog::EnemyDataDialog(MapWindowLink link, int index, bool isNew, int x, int y,
                                 PickEnemy pickEnemy, QWidget* parent)
    : QDialog(parent),
      link_(link),
      index_(index),
      isNew_(isNew),
      x_(x),
      y_(y),
      pickEnemy_(std::move(pickEnemy)),
      name_(new QLineEdit),
      nameWarning_(new QLabel),
      hidden_(new QCheckBox(tr("初期配置時非表示(倒したら出てくる敵などに設定)"))),
      defeat_(new QComboBox),
      called_(new QPushButton),
      chosen_(new QTableWidget),
      available_(new QTableWidget),
      add_(new QPushButton(tr("▲ 加える(&A)"))),
      remove_(new QPushButton(tr("▼ 外す(&R)"))),
      details_(new PartDetailPane),
      ok_(new QPushButton(QStringLiteral("OK"))),
      move_(new QPushButton(tr("座標移動"))),
      delete_(new QPushButton(tr("削除"))),
      cancel_(new QPushButton(tr("ｷｬﾝｾﾙ"))) {
  BuildLayout();
  for (int code = 0; code < kDefeatCodeCount; ++code) {
    defeat_->addItem(DefeatCodeLabel(code));
  }
  const StageMap& map = link_.document.map();
  name_->setPlaceholderText(tr(kNameHint));
  if (isNew_) {
    defeat_->setCurrentIndex(0);
    hidden_->setChecked(false);
    move_->setEnabled(false);
    delete_->setEnabled(false);
  } else {
    // An existing placement opens with its stored name, so OK keeps it rather than replacing
    // it with the memo text.
    PlacementDraft draft = DraftOf(map, link_.document.comments(), index_);
    x_ = draft.x;
    y_ = draft.y;
    initialName_ = QString::fromStdString(draft.comment.value_or(std::string()));
    // A code beyond the list (only a damaged file has one) shows no entry and is kept on OK
    // unless an entry is chosen.
    storedDefeat_ = draft.onDefeat;
    defeat_->setCurrentIndex(draft.onDefeat < kDefeatCodeCount ? draft.onDefeat : -1);
    hidden_->setChecked(draft.hiddenAtStart);
    partMask_ = draft.partMask;
    calledEnemy_ = draft.calledEnemy;
  }
  name_->setText(initialName_);
  // The lists show each part's number, kind and name; the detail pane the selected part's
  // other columns. All of them side by side would not fit a laptop screen.
  SetUpReportList(chosen_, std::span(PartListColumns(PartListRole::kChosen))
                               .first<kPartListShownColumns>());
  SetUpReportList(available_, std::span(PartListColumns(PartListRole::kAvailable))
                                  .first<kPartListShownColumns>());
  called_->setText(CalledEnemyButtonText(calledEnemy_));
  link_.state.previewMask = partMask_;
  FillPartLists(true);
  SelectionChanged(available_, chosen_);
  FitToContents();
  CheckName();
  const QString number = QString::asprintf("%3d", index_);
  setWindowTitle(isNew_ ? tr("敵データ作成:敵番号:%1").arg(number)
                        : tr("敵データ編集:敵番号:%1").arg(number));

  connect(name_, &QLineEdit::textChanged, this, &EnemyDataDialog::CheckName);
  connect(available_, &QTableWidget::cellDoubleClicked, this, [this] { AddSelectedPart(); });
  connect(chosen_, &QTableWidget::cellDoubleClicked, this, [this] { RemoveSelectedPart(); });
  connect(available_, &QTableWidget::itemSelectionChanged, this,
          [this] { SelectionChanged(available_, chosen_); });
  connect(chosen_, &QTableWidget::itemSelectionChanged, this,
          [this] { SelectionChanged(chosen_, available_); });
  // The buttons hand the focus back to their list, so the arrow keys go on choosing parts.
  connect(add_, &QPushButton::clicked, this, [this] {
    AddSelectedPart();
    available_->setFocus();
  });
  connect(remove_, &QPushButton::clicked, this, [this] {
    RemoveSelectedPart();
    chosen_->setFocus();
  });
  connect(called_, &QPushButton::clicked, this, [this] { ChooseCalledEnemy(); });
  connect(ok_, &QPushButton::clicked, this, &EnemyDataDialog::accept);
  connect(move_, &QPushButton::clicked, this, [this] { CloseWith(EnemyDataResult::kMove); });
  connect(delete_, &QPushButton::clicked, this, [this] { CloseWith(EnemyDataResult::kDelete); });
  connect(cancel_, &QPushButton::clicked, this, &EnemyDataDialog::reject);
}

void EnemyDataDialog::BuildLayout() {
  // The name on a row of its own, so it keeps room for a long text at any dialog width.
  auto* basicColumn = new QWidget;
  auto* basicRows = new QVBoxLayout(basicColumn);
  basicRows->setContentsMargins(0, 0, 0, 0);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(new QLabel(tr("敵名称")));
  nameRow->addWidget(name_, 1);
  basicRows->addLayout(nameRow);
  nameWarning_->setStyleSheet(QStringLiteral("color: #c00000;"));
  nameWarning_->setWordWrap(true);
  basicRows->addWidget(nameWarning_);
  auto* settingsRow = new QHBoxLayout;
  settingsRow->addWidget(hidden_);
  settingsRow->addStretch(1);
  settingsRow->addWidget(new QLabel(tr("倒した後")));
  settingsRow->addWidget(defeat_);
  settingsRow->addWidget(called_);
  basicRows->addLayout(settingsRow);
  // Every code text shows whole, in the box and in its list.
  defeat_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {ok_, move_, delete_, cancel_}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  ok_->setDefault(true);

  // The two part lists one above the other with the buttons that move a part between them;
  // the selected part's details beside them.
  auto* partButtons = new QHBoxLayout;
  partButtons->addWidget(add_);
  partButtons->addWidget(remove_);
  partButtons->addStretch();
  add_->setAutoDefault(false);
  remove_->setAutoDefault(false);
  auto* lists = new QVBoxLayout;
  lists->addWidget(Framed(tr("パーツ設定"), chosen_), 1);
  lists->addLayout(partButtons);
  lists->addWidget(Framed(tr("パーツ一覧"), available_), 2);
  auto* parts = new QHBoxLayout;
  parts->addLayout(lists, 1);
  parts->addWidget(Framed(tr("選んだパーツの詳細"), details_));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Framed(tr("基本設定"), basicColumn));
  layout->addLayout(parts, 1);
  layout->addLayout(buttons);

  QWidget* tabChain[] = {name_, hidden_, defeat_, called_, chosen_, add_,
                         remove_, available_, ok_, move_, delete_, cancel_};
  for (std::size_t i = 1; i < std::size(tabChain); ++i) {
    setTabOrder(tabChain[i - 1], tabChain[i]);
  }
}

// Columns as wide as their widest text over the whole table (both lists alike, so they line
// up and keep their widths as parts move), each list at least as wide as its columns so it
// never scrolls sideways, and the dialog tall enough for a dozen rows where the screen has
// room.
void EnemyDataDialog::FitToContents() {
  int tableWidth = 0;
  for (int c = 0; c < kPartListShownColumns; ++c) {
    int width = chosen_->columnWidth(c);
    for (QTableWidget* list : {chosen_, available_}) {
      list->resizeColumnToContents(c);
      width = std::max(width, list->columnWidth(c));
    }
    for (QTableWidget* list : {chosen_, available_}) list->setColumnWidth(c, width);
    tableWidth += width;
  }
  for (QTableWidget* list : {chosen_, available_}) {
    list->horizontalHeader()->setStretchLastSection(true);
    list->setMinimumWidth(tableWidth + 2 * list->frameWidth() +
                          list->verticalScrollBar()->sizeHint().width());
  }
  int rowHeight = available_->verticalHeader()->defaultSectionSize();
  QSize wanted = sizeHint().expandedTo(
      QSize(0, minimumSizeHint().height() + rowHeight * kPartListRowsShown));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    wanted = wanted.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
  }
  resize(wanted.expandedTo(minimumSizeHint()));
}

void EnemyDataDialog::CheckName() {
  QString unstorable = UnstorableCharacters(name_->text());
  nameWarning_->setText(tr("マップファイルに保存できない文字があります: %1")
                            .arg(unstorable));
  nameWarning_->setVisible(!unstorable.isEmpty());
  ok_->setEnabled(unstorable.isEmpty());
}

void EnemyDataDialog::FillPartLists(bool full) {
  chosen_->setRowCount(0);
  if (full) available_->setRowCount(0);
  PartMask complement = Complement(partMask_);
  for (int row = 0; row < kEnemyPartCount; ++row) {
    bool available = HasPart(complement, row);
    if (available && !full) continue;
    auto texts = PartRowTexts(EnemyPartTable[row]);
    AppendReportRow(available ? available_ : chosen_, texts);
  }
  link_.Redraw();
}

void EnemyDataDialog::AddSelectedPart() {
  int number = SelectedRowNumber(available_);
  if (number < 0 || number >= kEnemyPartCount) return;
  SetPart(partMask_, number);
  int row = available_->selectedItems().first()->row();
  available_->removeRow(row);
  link_.state.previewMask = partMask_;
  FillPartLists(false);
  SelectRowNear(available_, row);
}

void EnemyDataDialog::RemoveSelectedPart() {
  int number = SelectedRowNumber(chosen_);
  if (number < 0 || number >= kEnemyPartCount) return;
  int row = chosen_->selectedItems().first()->row();
  ClearPart(partMask_, number);
  link_.state.previewMask = partMask_;
  FillPartLists(true);
  SelectRowNear(chosen_, row);
}

// One part is the selected one: choosing a row in one list clears the other's selection, the
// detail pane shows that part, and only the button for its list is enabled.
void EnemyDataDialog::SelectionChanged(QTableWidget* list, QTableWidget* other) {
  int number = SelectedRowNumber(list);
  if (number >= 0) {
    other->clearSelection();
    details_->ShowPart(number);
  } else if (SelectedRowNumber(other) < 0) {
    details_->ShowPart(-1);
  }
  add_->setEnabled(SelectedRowNumber(available_) >= 0);
  remove_->setEnabled(SelectedRowNumber(chosen_) >= 0);
}

void EnemyDataDialog::ChooseCalledEnemy() {
  if (!pickEnemy_) return;
  hide();
  std::optional<int> chosen = pickEnemy_(index_);
  if (chosen) {
    calledEnemy_ = *chosen;
    // A chosen 0 shows as 0 here; only a stored 0 reads as "none".
    called_->setText(
        QCoreApplication::translate("dusk::ListColumns", "呼ぶ敵番号:%1").arg(calledEnemy_));
  }
  show();
}

void EnemyDataDialog::accept() {
  if (!UnstorableCharacters(name_->text()).isEmpty()) return;  // the warning says which
  PlacementDraft draft;
  draft.x = x_;
  draft.y = y_;
  draft.calledEnemy = calledEnemy_;
  draft.partMask = partMask_;
  draft.onDefeat = defeat_->currentIndex() >= 0 ? defeat_->currentIndex() : storedDefeat_;
  draft.hiddenAtStart = hidden_->isChecked();
  // An unchanged name keeps the slot's bytes as they are (a text that is not valid Shift-JIS
  // would otherwise come back with "?" in it).
  if (isNew_ || name_->text() != initialName_) draft.comment = name_->text().toStdString();
  StorePlacement(link_.document.map(), link_.document.comments(), index_, draft, isNew_);
  CloseWith(EnemyDataResult::kStored);
}

void EnemyDataDialog::reject() { CloseWith(EnemyDataResult::kCancelled); }

void EnemyDataDialog::CloseWith(EnemyDataResult result) {
  result_ = result;
  QDialog::done(result == EnemyDataResult::kCancelled ? QDialog::Rejected : QDialog::Accepted);
}

void EnemyDataDialog::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  link_.Redraw();
}

}  // namespace dusk
