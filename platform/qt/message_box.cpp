/*
 * Reports a message on standard error and then in a modal Qt box. ShowMessageBox needs a Qt
 * application before it can build the box, then blocks in exec() until the box closes.
 * ReportInMessageBox takes the same path with no owner.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

#include "platform/qt/modal_guard.h"
#include "platform/qt/qt_application.h"

namespace dusk {
namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kError: return QMessageBox::Critical;
    case MessageIcon::kWarning: return QMessageBox::Warning;
    case MessageIcon::kInformation: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

bool ShowMessageBox(MessageIcon icon, const std::string& caption, const std::string& text,
                    const ModalOwner& owner) {
  // Comes before the Qt check, so the text gets out even when no box can be shown.
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  if (!EnsureQtApplication()) return false;
  QMessageBox box(QtIcon(icon), QString::fromUtf8(caption), QString::fromUtf8(text),
                  QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  // Above every other window, with the keyboard, so that Return answers it at once.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  // Declared after the box, so it is destroyed first, while the box still exists.
  ModalGuard guard(box, owner);
  box.show();
  box.raise();
  box.activateWindow();
  box.exec();
  return true;
}

void ReportInMessageBox(const std::string& text) {
  ShowMessageBox(MessageIcon::kError, "Duskrift", text);
}

}  // namespace dusk
