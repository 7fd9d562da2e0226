#include "mapeditor/settings_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "mapeditor/leading_number.h"

namespace dusk {
namespace {

QLineEdit* NumberField(int value) {
  auto* field = new QLineEdit(QString::number(value));
  field->setMinimumWidth(80);
  return field;
}

QGroupBox* PairGroup(const char* title, const char* firstLabel, QLineEdit* first,
                     const char* secondLabel, QLineEdit* second) {
  auto* group = new QGroupBox(QString::fromUtf8(title));
  auto* form = new QFormLayout(group);
  form->addRow(QString::fromUtf8(firstLabel), first);
  form->addRow(QString::fromUtf8(secondLabel), second);
  return group;
}

}  // namespace

SettingsDialog::SettingsDialog(StageMap& map, QWidget* parent)
    : QDialog(parent),
      map_(map),
      startX_(NumberField(map.startX)),
      startY_(NumberField(map.startY)),
      width_(NumberField(map.width)),
      height_(NumberField(map.height)),
      ok_(new QPushButton(QStringLiteral("OK"))) {
  setWindowTitle(QStringLiteral("設定"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PairGroup("自機スタート位置", "X", startX_, "Y", startY_));
  layout->addWidget(PairGroup("マップ最大サイズ", "横(1～256)", width_, "縦(1～256)", height_));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  layout->addLayout(buttons);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &SettingsDialog::accept);
}

void SettingsDialog::accept() {
  map_.startX = LeadingNumber(startX_->text());
  map_.startY = LeadingNumber(startY_->text());
  map_.width = LeadingNumber(width_->text());
  map_.height = LeadingNumber(height_->text());
  QDialog::accept();
}

}  // namespace dusk
