#pragma once
// Puts a Qt program into the chosen language (platform/ui_language.h): its own catalog,
// compiled into the program as ":/i18n/<catalog>_<code>.qm" (Japanese is the source language
// and needs none), and Qt's own texts (file dialogs, standard buttons) from the system's Qt
// translations where they are installed. A language without a catalog of ours falls back to
// English.

#include <QString>

class QCoreApplication;

namespace dusk {

// Installs the translators for `code` into the application, in place of those of an earlier
// call; returns the code now in use ("ja", "en", or another with a catalog).
QString InstallTranslations(QCoreApplication& application, const QString& catalog,
                            const QString& code);

}  // namespace dusk
