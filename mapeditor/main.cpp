// duskmap: the stage map editor of Duskrift. Runs in the game's working folder, whose data
// archive holds the picture sheets it draws with.
#include <QApplication>

#include "mapeditor/editor_sheets.h"
#include "mapeditor/main_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("duskmap");
  dusk::CMainFrame window(dusk::LoadEditorSheets());
  window.show();
  return app.exec();
}
