// dusksetup: the configuration program of Duskrift.
#include <QApplication>

#include "platform/qt/app_icon.h"
#include "setup/setup_program.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("dusksetup");
  app.setWindowIcon(dusk::AppIcon());
  return dusk::RunSetupProgram();
}
