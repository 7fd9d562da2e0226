#pragma once
// What of an enemy name the comment file cannot hold: it stores Shift-JIS, so characters such
// as "é", "☃" or an emoji have no form there.

#include <QString>

namespace dusk {

// The characters of `text` without a Shift-JIS form, each once, in the order they first
// appear; empty when the whole text can be stored.
QString UnstorableCharacters(const QString& text);

}  // namespace dusk
