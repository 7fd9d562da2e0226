/*
 * Edits the start cell and size of the caller's map, which is written only in accept(). The size
 * fields drive the upper limits of the start fields, both while the dialog is being filled and
 * while the user changes a size.
 */
#include "mapeditor/settings_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dusk {
namespace {

// The field has no parent yet; the layout it is added to hands it to its group box.
QSpinBox* NumberField(int low, int high) {
  auto* field = new QSpinBox;
  field->setRange(low, high);
  field->setMinimumWidth(field->fontMetrics().horizontalAdvance("0000") * 2);
  return field;
}

QGroupBox* PairGroup(const QString& title, const QString& firstLabel, QSpinBox* first,
                     const QString& secondLabel, QSpinBox* second) {
  auto* group = new QGroupBox(title);
  auto* form = new QFormLayout(group);
  form->addRow(firstLabel, first);
  form->addRow(secondLabel, second);
  return group;
}

}  // namespace

// The start fields first allow the largest map's cells, and LimitStartToSize then narrows them to
// the actual size. `map` is kept by reference and must outlive the dialog.
SettingsDialog::SettingsDialog(StageMap& map, QWidget* parent)
    : QDialog(parent),
      map_(map),
      startX_(NumberField(0, kMapMaxCells - 1)),
      startY_(NumberField(0, kMapMaxCells - 1)),
      width_(NumberField(1, kMapMaxCells)),
      height_(NumberField(1, kMapMaxCells)),
      ok_(new QPushButton(QStringLiteral("OK"))),
      cancel_(new QPushButton(tr("キャンセル"))) {
  setWindowTitle(tr("設定"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PairGroup(tr("自機スタート位置"), "X", startX_, "Y", startY_));
  layout->addWidget(PairGroup(tr("マップ最大サイズ"), tr("横(1～256)"), width_, tr("縦(1～256)"), height_));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &SettingsDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &SettingsDialog::reject);

  // Values from a damaged file show at the nearest value the fields allow.
  width_->setValue(map.width);
  height_->setValue(map.height);
  // The limits must be set before the start values, so that a start outside the map is pulled in
  // at once: width 100 with a stored startX of 150 shows 99.
  LimitStartToSize();
  startX_->setValue(map.startX);
  startY_->setValue(map.startY);
  connect(width_, &QSpinBox::valueChanged, this, &SettingsDialog::LimitStartToSize);
  connect(height_, &QSpinBox::valueChanged, this, &SettingsDialog::LimitStartToSize);
}

// The start cell stays inside the map: a smaller map pulls it in.
void SettingsDialog::LimitStartToSize() {
  // setMaximum also lowers a value above the new limit. Widening the map again raises the limit
  // but does not bring the old value back.
  startX_->setMaximum(width_->value() - 1);
  startY_->setMaximum(height_->value() - 1);
}

void SettingsDialog::accept() {
  // A number still being typed counts as typed.
  for (QSpinBox* field : {width_, height_, startX_, startY_}) field->interpretText();
  map_.width = width_->value();
  map_.height = height_->value();
  map_.startX = startX_->value();
  map_.startY = startY_->value();
  QDialog::accept();
}

}  // namespace dusk
