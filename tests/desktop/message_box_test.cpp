// The game's message boxes on Qt's offscreen platform: the text and caption shown exactly as
// given (Japanese included), the icon asked for, and both Return and Escape close the box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/shell/startup.h"
#include "platform/instance_lock.h"
#include "platform/message_box.h"
#include "platform/qt/qt_application.h"
#include "platform/sdl/sdl_window.h"

namespace dusk {
namespace {

struct SeenBox {
  bool shown = false;
  QString caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  bool stillOpenAfterKey = false;
};

// Waits for the next box, notes what it shows and presses `key` in it. A box that the key did
// not close is closed a second later so that the test ends, and noted as still open.
void AnswerNextBox(Qt::Key key, SeenBox& seen) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, key, &seen] {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    seen.shown = true;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    QTest::keyClick(box.data(), key);
    QTimer::singleShot(1000, [box, &seen] {
      if (!box || !box->isVisible()) return;
      seen.stillOpenAfterKey = true;
      box->done(0);
    });
  });
  poll->start(5);
}

class MessageBoxes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ASSERT_NE(EnsureQtApplication(), nullptr);
  }
};

TEST_F(MessageBoxes, SecondCopyOfTheGameShowsTheAlreadyRunningBoxAndReturnClosesIt) {
  // A working folder of this test's own (the lock lives there), so that no other run holds
  // or sees the lock.
  const std::filesystem::path runtime =
      std::filesystem::temp_directory_path() / ("dusk-box-" + std::to_string(getpid()));
  std::filesystem::create_directories(runtime);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(runtime);
  InstanceLock first;
  ASSERT_TRUE(first.Acquire());

  // The game's own window class, before any SDL window exists (as at start-up).
  SdlWindow window;
  PlatformServices platform;
  platform.window = &window;
  SeenBox seen;
  AnswerNextBox(Qt::Key_Return, seen);
  EXPECT_EQ(RunGame(platform), kAlreadyRunningExitCode);

  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.text,
            QString::fromUtf8("Duskrift設定またはゲーム本体が起動してます。\n"
                              "両方起動することは出来ませんので先に閉じてください。"));
  EXPECT_EQ(seen.caption, QString::fromUtf8("システム情報"));
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_FALSE(seen.stillOpenAfterKey);
  first.Release();
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(runtime);
}

struct BoxCase {
  MessageIcon icon;
  QMessageBox::Icon expectedIcon;
  Qt::Key key;
  const char* caption;
  const char* text;
};

TEST_F(MessageBoxes, ReturnAndEscapeEachCloseEveryKindOfBox) {
  const BoxCase cases[] = {
      {MessageIcon::kError, QMessageBox::Critical, Qt::Key_Escape, "Error",
       "Direct3Dデバイスの生成に失敗しました"},
      {MessageIcon::kWarning, QMessageBox::Warning, Qt::Key_Return, "Duskrift",
       "The replay could not be written."},
      {MessageIcon::kInformation, QMessageBox::Information, Qt::Key_Escape, "情報",
       "リプレイを保存しました。\nreplay/001.rpf"},
      {MessageIcon::kInformation, QMessageBox::Information, Qt::Key_Enter, "Duskrift", "OK"},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.text);
    SeenBox seen;
    AnswerNextBox(c.key, seen);
    EXPECT_TRUE(ShowMessageBox(c.icon, c.caption, c.text));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text, QString::fromUtf8(c.text));
    EXPECT_EQ(seen.caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(seen.icon, c.expectedIcon);
    EXPECT_FALSE(seen.stillOpenAfterKey);
  }
}

}  // namespace
}  // namespace dusk
