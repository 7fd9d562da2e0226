#include "platform/qt/modal_guard.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace dusk {
namespace {

constexpr int kQuitPollMs = 100;

// Centres the dialog over the game window as it shows (its size is final then). Qt would
// centre it over its transient parent, but knows nothing of a foreign window's place and puts
// it in the screen's corner.
class CentreOverOwner final : public QObject {
 public:
  CentreOverOwner(QDialog& dialog, const ModalOwner& owner)
      : QObject(&dialog), dialog_(dialog), owner_(owner.x, owner.y, owner.width, owner.height) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::Show) {
      const QSize size = dialog_.frameGeometry().size();
      dialog_.move(owner_.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    return false;
  }

 private:
  QDialog& dialog_;
  QRect owner_;
};

}  // namespace

ModalGuard::ModalGuard(QDialog& dialog, ModalOwner owner)
    : dialog_(dialog), owner_(std::move(owner)) {
  // Only Qt's X11 platform can stand a QWindow in for a window of another toolkit.
  if (owner_.x11Window != 0 && QGuiApplication::platformName() == QLatin1String("xcb")) {
    gameWindow_ = QWindow::fromWinId(static_cast<WId>(owner_.x11Window));
    dialog_.winId();  // makes the dialog's native window, whose owner is set next
    if (gameWindow_ && dialog_.windowHandle())
      dialog_.windowHandle()->setTransientParent(gameWindow_);
  }
  if (owner_.width > 0 && owner_.height > 0) {
    centring_ = new CentreOverOwner(dialog_, owner_);
    dialog_.installEventFilter(centring_);
  }
  if (owner_.quitRequested) {
    quitPoll_ = new QTimer(&dialog_);
    QObject::connect(quitPoll_, &QTimer::timeout, &dialog_, [this] {
      if (!owner_.quitRequested()) return;
      closedByQuit_ = true;
      dialog_.done(QDialog::Rejected);
    });
    quitPoll_->start(kQuitPollMs);
  }
}

ModalGuard::~ModalGuard() {
  delete quitPoll_;
  delete centring_;
  if (gameWindow_) {
    if (dialog_.windowHandle()) dialog_.windowHandle()->setTransientParent(nullptr);
    delete gameWindow_;  // a foreign window: the game's own window is not touched
  }
  if (owner_.afterClose) owner_.afterClose();
}

}  // namespace dusk
