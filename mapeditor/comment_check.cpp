/*
 * Tests the text by code points, so an emoji stored as two QChars is tried and reported as one
 * character.
 */
#include "mapeditor/comment_check.h"

#include <QList>

#include "shared/text/shift_jis.h"

namespace dusk {

QString UnstorableCharacters(const QString& text) {
  QString unstorable;
  for (char32_t character : text.toUcs4()) {
    QString one = QString::fromUcs4(&character, 1);
    if (unstorable.contains(one)) continue;
    if (!Utf8ToShiftJis(one.toStdString())) unstorable += one;
  }
  return unstorable;
}

}  // namespace dusk
