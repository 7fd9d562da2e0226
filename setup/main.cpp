// dusksetup: the configuration program of Duskrift.
#include <QApplication>

#include "platform/qt/app_icon.h"
#include "platform/message_box.h"
#include "platform/working_folder.h"
#include "setup/setup_program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("dusksetup");
  app.setWindowIcon(dusk::AppIcon(dusk::IconBadge::kSetup));
  if (!dusk::EnterWorkingFolder(dusk::ReportInMessageBox)) return 1;
  return dusk::RunSetupProgram();
}
