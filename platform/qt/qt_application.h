#pragma once
// The one QApplication of a process that is not itself a Qt program (the game): made on first
// use for its message boxes and file dialogs, and kept until the process ends.

class QApplication;

namespace dusk {

// Whether Qt can open a display here: QT_QPA_PLATFORM names one, an X display is set, or a
// Wayland display is set and Qt's Wayland plugin is installed. Qt ends the process when it
// finds none, so this is asked first.
bool QtDisplayAvailable();

// The process's QApplication: the existing one, or one made now. Null when no display is
// available or the existing application object has no widgets.
QApplication* EnsureQtApplication();

}  // namespace dusk
