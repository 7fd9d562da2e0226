// duskmap: the stage map editor of Duskrift. Runs in the game's working folder, whose data
// archive holds the picture sheets it draws with.
#include <QApplication>

#include "mapeditor/editor_sheets.h"
#include "mapeditor/main_frame.h"
#include "platform/message_box.h"
#include "platform/working_folder.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("duskmap");
  if (!dusk::EnterWorkingFolder(dusk::ReportInMessageBox)) return 1;
  dusk::CMainFrame window(dusk::LoadEditorSheets());
  window.show();
  return app.exec();
}
