#pragma once
// Marks a text of a shared table that the Qt tools show translated: Qt's lupdate finds the
// marker and puts the text into the tools' catalogs under `scope`, and the tools look it up
// there with QCoreApplication::translate(scope, text). Here it is the text itself, so that
// shared code needs no Qt (the definition is the same as Qt's own).
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
