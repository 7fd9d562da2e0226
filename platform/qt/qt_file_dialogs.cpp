#include "platform/qt/qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/modal_guard.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/qt_translations.h"

namespace dusk {

std::string QtFileDialogs::Run(const FileDialogRequest& request) {
  // Without a display there is no dialog to show: the same as cancelling it.
  QApplication* application = EnsureQtApplication();
  if (application == nullptr) return {};
  // Qt's own texts in the game's menu language, which the player may change between dialogs.
  InstallTranslations(*application, "duskrift", QString::fromStdString(request.language));
  const QString filter = QString::fromStdString(request.filterName) + " (*." +
                         QString::fromStdString(request.suffix) + ")";
  QFileDialog dialog(nullptr, QString::fromStdString(request.title),
                     QString::fromStdString(request.folder), filter);
  // Qt's own dialog behaves the same on every desktop and under the offscreen platform; a
  // desktop portal could hand the question to another process and never come back in a test.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QString::fromStdString(request.suffix));
  if (!request.initialName.empty()) dialog.selectFile(QString::fromStdString(request.initialName));
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  ModalGuard guard(dialog, owner ? owner() : ModalOwner{});
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return {};
  return QFileInfo(chosen.first()).absoluteFilePath().toStdString();
}

}  // namespace dusk
