// The game's real Qt file dialog, shown on the offscreen platform and answered by a timer.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <cstdlib>
#include <filesystem>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_file_dialogs.h"

namespace dusk::test {
namespace {

namespace fs = std::filesystem;

// Types `name` into the dialog that is open once the event loop runs, and confirms it.
void AnswerNextDialog(const QString& name) {
  QTimer::singleShot(0, [name] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Duskrift リプレイファイル保存"));
    dialog->selectFile(name);
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

TEST(QtFileDialogs, SaveDialogTakesANewNameAndAddsTheSuffix) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  const fs::path folder = fs::temp_directory_path() / ("dusk_dialog_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  ASSERT_NE(EnsureQtApplication(), nullptr);

  FileDialogRequest request;
  request.save = true;
  request.title = "Duskrift リプレイファイル保存";
  request.folder = folder.string();
  request.initialName = "stage003.rpf";
  request.filterName = "リプレイファイル";
  request.suffix = "rpf";
  AnswerNextDialog("my flight");
  QtFileDialogs dialogs;
  const std::string chosen = dialogs.Run(request);
  EXPECT_EQ(fs::path(chosen), folder / "my flight.rpf");

  // Cancelled: nothing chosen.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  EXPECT_EQ(dialogs.Run(request), "");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace dusk::test
