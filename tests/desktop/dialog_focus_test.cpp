// The game's file dialogs and message boxes on a real X server without a window manager (run
// under Xvfb): each belongs to the game window, the game has the keyboard focus again once it
// is closed (nobody else would give it back, and the game waits while it has none), and a quit
// request (SIGTERM at logout) closes an open one.

#include <SDL.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/qt/qt_application.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/sdl/sdl_native_window.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_window.h"

namespace dusk {
namespace {

constexpr int kSettleMs = 3000;

enum class Kind { kFileDialog, kMessageBox };

// What a test saw of the dialog while it was open.
struct Seen {
  bool shown = false;
  unsigned long ownerWindow = 0;  // the X11 id of the window it is transient for
  QPoint centre;                  // of the dialog on the screen
  bool stillOpen = false;         // the test had to close it itself
};

// Waits for the next modal dialog, notes what it is transient for, makes it the focus window
// (as a click into it would), then runs `act` on it. A dialog still open `closeAfterMs` later
// is closed and noted as still open.
void OnNextDialog(Seen& seen, std::function<void(QDialog&)> act, int closeAfterMs) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &seen, act, closeAfterMs] {
    QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    seen.shown = true;
    const QWindow* handle = dialog->windowHandle();
    if (handle && handle->transientParent())
      seen.ownerWindow = static_cast<unsigned long>(handle->transientParent()->winId());
    seen.centre = dialog->frameGeometry().center();
    dialog->activateWindow();
    QTimer::singleShot(300, dialog, [dialog, act] { act(*dialog); });
    QTimer::singleShot(closeAfterMs, [dialog, &seen] {
      if (!dialog || !dialog->isVisible()) return;
      seen.stillOpen = true;
      dialog->done(QDialog::Rejected);
    });
  });
  poll->start(20);
}

class DialogsOverTheGame : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (run under xvfb-run)";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    platform_ = std::make_unique<SdlPlatform>();
    ASSERT_TRUE(platform_->ok());
    services_ = platform_->services();
    window_ = dynamic_cast<SdlWindow*>(services_.window);
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Open("Duskrift", {320, 240}, false));
    ASSERT_NE(EnsureQtApplication(), nullptr);
    // Without a window manager a new window has no focus: the game starts with it.
    window_->TakeFocusBack();
    ASSERT_TRUE(PumpUntil([this] { return window_->IsActive(); }));
  }
  void TearDown() override {
    platform_.reset();
    SDL_Quit();
  }

  // Pumps the game window's events until `done` or kSettleMs.
  bool PumpUntil(const std::function<bool()>& done) {
    for (int waited = 0; waited < kSettleMs; waited += 10) {
      window_->PumpEvents();
      if (done()) return true;
      SDL_Delay(10);
    }
    return false;
  }

  void Open(Kind kind) {
    if (kind == Kind::kFileDialog) {
      FileDialogRequest request;
      request.title = "Duskrift リプレイファイル読み込み";
      request.folder = std::filesystem::temp_directory_path().string();
      request.filterName = "リプレイファイル";
      request.suffix = "rpf";
      EXPECT_EQ(services_.dialogs->Run(request), "");
    } else {
      window_->ShowMessage(MessageIcon::kWarning, "Duskrift", "The replay could not be saved.");
    }
  }

  std::unique_ptr<SdlPlatform> platform_;
  PlatformServices services_;
  SdlWindow* window_ = nullptr;
};

TEST_P(DialogsOverTheGame, BelongToTheGameWindowWhichHasTheFocusAgainAfterwards) {
  Seen seen;
  bool gameActiveWhileOpen = true;
  OnNextDialog(
      seen,
      [this, &gameActiveWhileOpen](QDialog& dialog) {
        window_->PumpEvents();
        gameActiveWhileOpen = window_->IsActive();
        dialog.done(QDialog::Rejected);
      },
      kSettleMs);
  Open(GetParam());
  ASSERT_TRUE(seen.shown);
  EXPECT_FALSE(gameActiveWhileOpen) << "the dialog never had the focus: nothing was tried";
  EXPECT_FALSE(seen.stillOpen);
  EXPECT_EQ(seen.ownerWindow, X11WindowOf(window_->handle()));
  // Centred over the game window, not in the screen's corner.
  int x = 0, y = 0, width = 0, height = 0;
  SDL_GetWindowPosition(window_->handle(), &x, &y);
  SDL_GetWindowSize(window_->handle(), &width, &height);
  EXPECT_NEAR(seen.centre.x(), x + width / 2, 2);
  EXPECT_NEAR(seen.centre.y(), y + height / 2, 2);
  EXPECT_TRUE(PumpUntil([this] { return window_->IsActive(); }))
      << "the game window never had the keyboard focus back";
}

TEST_P(DialogsOverTheGame, AQuitRequestClosesThemAndReachesTheGame) {
  Seen seen;
  OnNextDialog(seen, [](QDialog&) { std::raise(SIGTERM); }, kSettleMs);
  Open(GetParam());
  ASSERT_TRUE(seen.shown);
  EXPECT_FALSE(seen.stillOpen) << "the dialog stayed open after SIGTERM";
  EXPECT_TRUE(PumpUntil([this] { return window_->TakeCloseRequests() > 0; }));
}

INSTANTIATE_TEST_SUITE_P(Both, DialogsOverTheGame,
                         ::testing::Values(Kind::kFileDialog, Kind::kMessageBox),
                         [](const auto& info) {
                           return info.param == Kind::kFileDialog ? "FileDialog" : "MessageBox";
                         });

}  // namespace
}  // namespace dusk
