#include "platform/qt/qt_application.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/qt/app_icon.h"

namespace dusk {
namespace {

bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

bool WaylandPluginInstalled() {
  const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
  return QFileInfo::exists(plugins + "/platforms/libqwayland-generic.so");
}

}  // namespace

bool QtDisplayAvailable() {
  if (EnvironmentSet("QT_QPA_PLATFORM") || EnvironmentSet("DISPLAY")) return true;
  return EnvironmentSet("WAYLAND_DISPLAY") && WaylandPluginInstalled();
}

QApplication* EnsureQtApplication() {
  if (QCoreApplication* existing = QCoreApplication::instance())
    return qobject_cast<QApplication*>(existing);
  if (!QtDisplayAvailable()) return nullptr;
  // QApplication keeps references to these for its whole life.
  static int argc = 1;
  static char* argv[] = {program_invocation_short_name, nullptr};
  // Qt switches the C library to the user's locale; the game formats and parses its numbers
  // in the "C" locale, so the locale it had is put back.
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  // Never deleted: taking Qt down after SDL has closed its own display connection at exit
  // gains nothing and risks a crash on the way out.
  static QApplication* application = new QApplication(argc, argv);
  std::setlocale(LC_ALL, locale.c_str());
  application->setWindowIcon(AppIcon());
  return application;
}

}  // namespace dusk
