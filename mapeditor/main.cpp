// duskmap: the stage map editor of Duskrift. Runs in the game's working folder, whose data
// archive holds the picture sheets it draws with.
#include <QApplication>

#include "mapeditor/editor_sheets.h"
#include "mapeditor/main_frame.h"
#include "platform/message_box.h"
#include "platform/working_folder.h"
#include "shared/cli/standard_options.h"

namespace {

constexpr dusk::ProgramUsage kProgram = {
    "duskmap",
    "usage: duskmap [Qt options such as -platform NAME or -style NAME] | --help | --version\n"
    "The stage map editor of Duskrift: draws and edits stage maps (.map, with .comment and a\n"
    ".bmp preview) in maps/ of the working folder.\n"};

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = dusk::AnswerBeforeQt(argc, argv, kProgram)) return *answered;
  QApplication app(argc, argv);
  if (const auto rejected = dusk::RejectLeftoverArguments(argc, argv, kProgram)) return *rejected;
  app.setApplicationName("duskmap");
  if (!dusk::EnterWorkingFolder(dusk::ReportInMessageBox)) return 1;
  dusk::CMainFrame window(dusk::LoadEditorSheets());
  window.show();
  return app.exec();
}
