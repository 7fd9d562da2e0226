#include "platform/qt/qt_translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dusk {
namespace {

constexpr char kSourceLanguage[] = "ja";
constexpr char kFallbackLanguage[] = "en";
// Marks the translators installed here, so that a second call replaces them.
constexpr char kTranslatorName[] = "dusk-translation";

// Loads one translator owned by the application; false when there is no such file.
bool Install(QCoreApplication& application, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(&application);
  translator->setObjectName(kTranslatorName);
  if (!translator->load(name, folder)) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace

QString InstallTranslations(QCoreApplication& application, const QString& catalog,
                            const QString& code) {
  for (QTranslator* old : application.findChildren<QTranslator*>(kTranslatorName)) {
    QCoreApplication::removeTranslator(old);
    delete old;
  }
  QString used = code;
  if (used != kSourceLanguage && !QFile::exists(":/i18n/" + catalog + "_" + used + ".qm"))
    used = kFallbackLanguage;
  if (used != kSourceLanguage) Install(application, catalog + "_" + used, ":/i18n");
  // Qt's own texts are English in the library itself; any other language needs Debian's
  // catalog (qt6-translations-l10n), without which they stay English.
  if (used != kFallbackLanguage)
    Install(application, "qtbase_" + used, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  // Numbers, dates and the file dialog's columns follow the same language.
  QLocale::setDefault(QLocale(used));
  return used;
}

}  // namespace dusk
