/*
 * Asks the user for map files and for what to do with unsaved changes, blocking until there is an
 * answer. Loading and saving share one file dialog routine that differs only in its mode, and a
 * cancelled file dialog comes back as nullopt.
 */
#include "mapeditor/qt_editor_prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace dusk {
namespace {

QString MapFilter() {
  return QCoreApplication::translate("dusk::QtEditorPrompts", "面ﾌｧｲﾙ(*.map)");
}
QString Caption() {
  return QCoreApplication::translate("dusk::QtEditorPrompts",
                                     "Duskrift ～彼方の残響～ マップツール");
}

// Shows the dialog for one existing file or, with `forSaving`, for a name that may be new.
std::optional<std::filesystem::path> RunFileDialog(QWidget* parent, bool forSaving,
                                                   const std::filesystem::path& folder) {
  QFileDialog dialog(parent);
  dialog.setNameFilter(MapFilter());
  QString start = QString::fromStdString(folder.string());
  // An empty or vanished folder is skipped, which leaves the dialog at its own starting directory.
  if (!start.isEmpty() && QDir(start).exists()) dialog.setDirectory(QDir(start).absolutePath());
  if (forSaving) {
    // A new name must be accepted, or a new map could never be saved. A name typed without
    // ".map" gets it, so the preview's name ("x.map" -> "x.bmp") stays right.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("map"));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(dialog.selectedFiles().first().toStdString());
}

}  // namespace

std::optional<std::filesystem::path> QtEditorPrompts::AskMapToLoad(
    const std::filesystem::path& folder) {
  return RunFileDialog(parent_, false, folder);
}

std::optional<std::filesystem::path> QtEditorPrompts::AskMapToSave(
    const std::filesystem::path& folder) {
  return RunFileDialog(parent_, true, folder);
}

UnsavedChoice QtEditorPrompts::AskSaveChanges() {
  // QT_TRANSLATE_NOOP only marks a literal for the translation tools; the lookup happens here at
  // run time. Both must name the same context, or the translation is not found.
  auto text = [](const char* source) {
    return QCoreApplication::translate("dusk::QtEditorPrompts", source);
  };
  // Standard buttons are used so that exec() returns a value the switch can test; only their
  // labels are replaced afterwards.
  QMessageBox box(QMessageBox::Question, Caption(),
                  text(QT_TRANSLATE_NOOP("dusk::QtEditorPrompts",
                                         "編集中のマップは保存されていません。保存しますか？")),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
  box.button(QMessageBox::Save)->setText(text(QT_TRANSLATE_NOOP("dusk::QtEditorPrompts", "保存する")));
  box.button(QMessageBox::Discard)
      ->setText(text(QT_TRANSLATE_NOOP("dusk::QtEditorPrompts", "保存しない")));
  box.button(QMessageBox::Cancel)
      ->setText(text(QT_TRANSLATE_NOOP("dusk::QtEditorPrompts", "キャンセル")));
  box.setDefaultButton(QMessageBox::Save);
  switch (box.exec()) {
    case QMessageBox::Save: return UnsavedChoice::kSave;
    case QMessageBox::Discard: return UnsavedChoice::kDiscard;
    // Escape and the close box count as the Cancel button in Qt, so closing the question never
    // discards the map.
    default: return UnsavedChoice::kCancel;
  }
}

void QtEditorPrompts::ShowNotice(const QString& text) {
  QMessageBox::warning(parent_, Caption(), text);
}

}  // namespace dusk
