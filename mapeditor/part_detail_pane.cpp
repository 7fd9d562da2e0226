#include "mapeditor/part_detail_pane.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "shared/stagemap/enemy_part_table.h"

namespace dusk {

PartDetailPane::PartDetailPane(QWidget* parent) : QWidget(parent) {
  // The row's identity across the top, then the part list's four separated column groups
  // (columns by their index in the part lists) in two columns of boxes.
  auto* identity = new QFormLayout;
  for (int column : {0, 1, 2}) AddField(identity, column);

  auto* left = new QVBoxLayout;
  left->addWidget(Group(tr("表示"), {3, 4, 5, 6, 8}));
  left->addWidget(Group(tr("攻撃"), {22, 23, 24, 25, 26}));
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(Group(tr("移動"), {11, 14, 15, 16, 17, 18, 19, 20}));
  right->addWidget(Group(tr("防御・効果音"), {28, 29, 30, 31, 33}));
  right->addStretch(1);
  auto* groups = new QHBoxLayout;
  groups->addLayout(left);
  groups->addLayout(right, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(identity);
  layout->addLayout(groups, 1);
  ReserveWidestValues();
  ShowPart(-1);
}

QWidget* PartDetailPane::Group(const QString& title, std::initializer_list<int> columns) {
  auto* group = new QGroupBox(title);
  auto* form = new QFormLayout(group);
  for (int column : columns) AddField(form, column);
  return group;
}

void PartDetailPane::AddField(QFormLayout* form, int column) {
  const ListColumn& header = PartListColumns(PartListRole::kChosen)[column];
  names_[column] = new QLabel(ColumnHeader(header));
  values_[column] = new QLabel;
  values_[column]->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow(names_[column], values_[column]);
}

// Each value keeps room for its widest text over the whole table, so every text shows whole
// and the dialog does not change its layout as the selection moves.
void PartDetailPane::ReserveWidestValues() {
  std::array<int, kPartListColumns> widest{};
  for (const EnemyPart& part : EnemyPartTable) {
    auto texts = PartRowTexts(part);
    for (int c = 0; c < kPartListColumns; ++c) {
      if (!values_[c]) continue;
      values_[c]->setText(texts[c]);
      widest[c] = std::max(widest[c], values_[c]->sizeHint().width());
    }
  }
  for (int c = 0; c < kPartListColumns; ++c) {
    if (values_[c]) values_[c]->setMinimumWidth(widest[c]);
  }
}

void PartDetailPane::ShowPart(int number) {
  bool valid = number >= 0 && number < kEnemyPartCount;
  shownPart_ = valid ? number : -1;
  std::array<QString, kPartListColumns> texts{};
  if (valid) texts = PartRowTexts(EnemyPartTable[number]);
  for (int c = 0; c < kPartListColumns; ++c) {
    if (values_[c]) values_[c]->setText(texts[c]);
  }
}

}  // namespace dusk
