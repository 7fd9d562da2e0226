#pragma once
// Checks of a Qt window as a reader sees it in one language: every text it shows (titles,
// labels, buttons, list entries, table headings and cells, menus, tooltips) is of that
// language, and no label, button, list entry or heading is wider than its widget.

#include <QString>
#include <QStringList>

class QWidget;

namespace dusk {

// Switches the process to `code` as `--lang code` would, with the catalog `catalog`.
void UseLanguage(const QString& catalog, const QString& code);

// Every text the window and its visible children show, tooltips included.
QStringList ShownTexts(const QWidget* window);

// The English translations of a catalog (.ts) that differ from their Japanese source texts:
// a Japanese window must show none of them.
QStringList EnglishOnlyTexts(const QString& tsPath);

// The texts of `texts` that belong to the other language: for English, any with kana or kanji;
// for Japanese, any of `englishOnly`.
QStringList OtherLanguageTexts(const QStringList& texts, const QString& code,
                               const QStringList& englishOnly);

// "widget class: text (needs N, has M)" for every visible text cut by its widget.
QStringList CutTexts(const QWidget* window);

// Both checks over one window, each problem as a line that starts with `name`.
QStringList LanguageAndFitProblems(const QWidget* window, const QString& name,
                                   const QString& code, const QStringList& englishOnly);

}  // namespace dusk
