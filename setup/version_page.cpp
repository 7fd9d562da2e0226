/*
 * Builds two fixed views, a page and a dialog, that show the icon beside version text. All the
 * work happens in the constructors, and the widgets get the page or dialog as parent, so Qt
 * deletes them with it.
 */
#include "setup/version_page.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/app_icon.h"
#include "shared/cli/standard_options.h"

namespace dusk {
namespace {

QLabel* IconLabel(QWidget* parent, int size) {
  auto* label = new QLabel(parent);
  label->setPixmap(AppIconPixmap(size));
  return label;
}

}  // namespace

VersionPage::VersionPage(QWidget* parent) : QWidget(parent) {
  auto* title = new QLabel(tr("Duskrift 設定プログラム"), this);
  QFont big = title->font();
  // Scales the label's own font size, so 9 points become 13.5.
  big.setPointSizeF(big.pointSizeF() * 1.5);
  big.setBold(true);
  title->setFont(big);
  auto* credits = new QLabel(
      tr("ゲーム・プログラム・グラフィック・サウンド：Duskrift 開発チーム\n"
      "Game, programming, graphics and sound: the Duskrift team\n\n"
      "この設定プログラムはゲームを終了してから使用してください。"),
      this);

  // Created without a parent; the addLayout call further down hands it to the page's layout, which
  // then owns it.
  auto* heading = new QHBoxLayout;
  heading->addWidget(IconLabel(this, 64));
  auto* texts = new QVBoxLayout;
  texts->addWidget(title);
  // The dialog's own version, and beside it the release it came with (what --version says).
  auto* versions = new QHBoxLayout;
  // This number is a literal that AboutBox repeats, so both must change together; the release text
  // beside it comes from ProjectVersionText.
  versions->addWidget(new QLabel("Version 0.3", this));
  versions->addWidget(
      new QLabel(QString::fromStdString("(Duskrift " + ProjectVersionText() + ")"), this));
  // Takes up the spare width, which keeps the two version texts side by side.
  versions->addStretch();
  texts->addLayout(versions);
  heading->addLayout(texts);
  heading->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(heading);
  layout->addWidget(credits);
  layout->addStretch();
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("dusksetupのﾊﾞｰｼﾞｮﾝ情報"));
  auto* row = new QHBoxLayout;
  row->addWidget(IconLabel(this, 32));
  row->addWidget(new QLabel("dusksetup Version 0.3", this));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  // Without this connection the OK button would not close the dialog.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
}

}  // namespace dusk
