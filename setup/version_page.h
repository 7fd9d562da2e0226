#pragma once
// The "Version情報" page and the about box.

#include <QDialog>
#include <QWidget>

namespace dusk {

// The program title, "Version 0.3" with the release's version beside it, the icon, the credits.
class VersionPage : public QWidget {
  Q_OBJECT
 public:
  explicit VersionPage(QWidget* parent = nullptr);
};

// "dusksetupのﾊﾞｰｼﾞｮﾝ情報": the icon, the program's version and an OK button.
class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace dusk
