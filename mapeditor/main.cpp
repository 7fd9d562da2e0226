// duskmap: the stage map editor of Duskrift. Runs in the game's working folder, whose data
// archive holds the picture sheets it draws with.
#include <QApplication>
#include <string>

#include "mapeditor/editor_sheets.h"
#include "mapeditor/main_frame.h"
#include "platform/message_box.h"
#include "platform/program_start.h"
#include "platform/qt/qt_translations.h"
#include "platform/ui_language.h"
#include "platform/working_folder.h"
#include "shared/cli/standard_options.h"

namespace {

constexpr dusk::ProgramUsage kProgram = {
    "duskmap",
    "usage: duskmap [--lang ja|en] [Qt options such as -platform NAME or -style NAME]\n"
    "       duskmap --help | --version\n"
    "The stage map editor of Duskrift: draws and edits stage maps (.map, with .comment and a\n"
    ".bmp preview) in maps/ of the working folder. --lang chooses the language (else the\n"
    "system locale's).\n",
    "使い方: duskmap [--lang ja|en] [Qt のオプション（-platform NAME、-style NAME など）]\n"
    "        duskmap --help | --version\n"
    "Duskrift のステージマップエディターです。作業フォルダーの maps/ にあるステージマップ\n"
    "（.map と .comment、.bmp のプレビュー）を描き、編集します。--lang は言語を決めます\n"
    "（なければシステムのロケールの言語）。\n"};

}  // namespace

// Arguments are handled in two steps around the QApplication constructor, which removes the
// options Qt itself understands, such as -platform. What is still there afterwards can be reported
// as unknown.
int main(int argc, char** argv) {
  // An answer here ends the program with that exit code before Qt starts, so such a request does
  // not need a display.
  if (const auto answered = dusk::TakeStartOptions(argc, argv, kProgram, dusk::AnswerBeforeQt))
    return *answered;
  const dusk::UiLanguage language = dusk::ChosenUiLanguage();
  QApplication app(argc, argv);
  if (const auto rejected = dusk::RejectLeftoverArguments(argc, argv, kProgram, language))
    return *rejected;
  app.setApplicationName("duskmap");
  // Must come before the window is built: CMainFrame fills its menus with tr() in its constructor,
  // and those texts do not change by themselves later.
  dusk::InstallTranslations(app, "duskmap", QString::fromStdString(dusk::ChosenLanguageCode()));
  // Entered before LoadEditorSheets runs, since the sheets come from this folder's archive;
  // failure ends the program with code 1.
  if (!dusk::EnterWorkingFolder(dusk::ReportInMessageBox)) return 1;
  dusk::CMainFrame window(dusk::LoadEditorSheets());
  window.show();
  return app.exec();
}
