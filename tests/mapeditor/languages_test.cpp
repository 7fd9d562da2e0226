// duskmap's windows and dialogs in each language: the main window with its menus, the enemy
// data dialog with every part's details, the enemy number list, the settings dialog, the
// question before unsaved work is dropped, a notice, and Qt's own file dialog. None shows a
// text of the other language or a text cut by its widget (run again at 1.5x scale).
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "mapeditor/editor_document.h"
#include "mapeditor/editor_sheets.h"
#include "mapeditor/enemy_data_dialog.h"
#include "mapeditor/enemy_list_dialog.h"
#include "mapeditor/main_frame.h"
#include "mapeditor/part_detail_pane.h"
#include "mapeditor/placement_editing.h"
#include "mapeditor/qt_editor_prompts.h"
#include "mapeditor/settings_dialog.h"
#include "tests/mapeditor/editor_fakes.h"
#include "tests/ui_texts/ui_text_checks.h"

namespace dusk {
namespace {

QStringList Problems(const QWidget* window, const QString& name, const QString& code) {
  static const QStringList englishOnly =
      EnglishOnlyTexts(DUSK_SOURCE_DIR "/mapeditor/translations/duskmap_en.ts");
  return LanguageAndFitProblems(window, name, code, englishOnly);
}

// Runs `action`; the modal window that comes up meanwhile is checked, then closed. Returns
// the problems found, or a line saying that no window came.
QStringList CheckModalDuring(const QString& name, const QString& code,
                             const std::function<void()>& action) {
  QStringList problems{name + ": no window came up"};
  QTimer timer;
  timer.setInterval(50);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    problems = Problems(modal, name, code);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
  });
  timer.start();
  action();
  return problems;
}

bool HasJapanese(const QStringList& texts) {
  static const QRegularExpression japanese("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]");
  for (const QString& text : texts)
    if (text.contains(japanese)) return true;
  return false;
}

}  // namespace

class LanguagesTest : public QObject {
  Q_OBJECT

 private:
  EditorDocument document_;
  EditorState state_;
  MapWindowLink link_{document_, state_, [] {}};

 private Q_SLOTS:
  void init() {
    // Three placements with names typed in ASCII: what the player typed is shown as it is.
    StageMap& map = document_.map();
    map.placementCount = 3;
    for (int i = 0; i < 3; ++i) {
      map.placements[i] = {};
      map.placements[i].x = 10 + i;
      map.placements[i].y = 20 + i;
      SetCommentText(document_.comments(), i, "enemy " + std::to_string(i));
    }
    map.placements[1].onDefeat = 409;
    map.placements[1].calledEnemy = 2;
    for (int part : {5, 40, 100, 121}) SetPart(map.placements[2].partMask, part);
  }

  void everyWindowSpeaksOneLanguageAndFits_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "en";
    QTest::newRow("Japanese") << "ja";
  }
  void everyWindowSpeaksOneLanguageAndFits() {
    QFETCH(QString, code);
    UseLanguage("duskmap", code);
    QStringList problems;

    FakePrompts prompts;
    FakeDialogs dialogs;
    {
      CMainFrame window(EditorSheets(), &prompts, &dialogs);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      problems << Problems(&window, "main window", code);
    }
    {
      // Every part's details in turn: the longest label of each column must fit.
      EnemyDataDialog data(link_, 2, false, 7, 8, {});
      data.show();
      QVERIFY(QTest::qWaitForWindowExposed(&data));
      problems << Problems(&data, "enemy data", code);
      for (int part = 0; part < kEnemyPartCount; ++part) {
        data.partDetails()->ShowPart(part);
        for (const QString& cut : CutTexts(&data))
          problems << QString("enemy data, part %1: cut: %2").arg(part).arg(cut);
      }
      data.close();
    }
    {
      EnemyDataDialog created(link_, 3, true, 7, 8, {});
      created.show();
      QVERIFY(QTest::qWaitForWindowExposed(&created));
      problems << Problems(&created, "new enemy", code);
    }
    for (EnemyListRole role : {EnemyListRole::kPlace, EnemyListRole::kPick}) {
      EnemyListDialog list(link_, role, -1);
      list.show();
      QVERIFY(QTest::qWaitForWindowExposed(&list));
      problems << Problems(&list, "number list", code);
    }
    {
      SettingsDialog settings(document_.map());
      settings.show();
      QVERIFY(QTest::qWaitForWindowExposed(&settings));
      problems << Problems(&settings, "settings", code);
    }
    QWidget parent;
    QtEditorPrompts real(&parent);
    problems << CheckModalDuring("unsaved question", code, [&real] { real.AskSaveChanges(); });
    problems << CheckModalDuring("notice", code, [&real] {
      real.ShowNotice(QCoreApplication::translate("dusk::EditorSession", "原因不明"));
    });

    // Qt's own file dialog: in Japanese its texts come from the system's Qt translations
    // where they are installed.
    QStringList fileDialogTexts;
    problems << CheckModalDuring("file dialog", code, [&] {
      QTimer::singleShot(20, [&fileDialogTexts] {
        if (QWidget* modal = QApplication::activeModalWidget())
          fileDialogTexts = ShownTexts(modal);
      });
      real.AskMapToLoad(".");
    });
    const bool qtJapanese = QFile::exists(
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_ja.qm");
    if (code == "ja" && qtJapanese) QVERIFY2(HasJapanese(fileDialogTexts), "still in English");
    if (code == "en") QVERIFY(!HasJapanese(fileDialogTexts));

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
  }

  // The texts that depend on a value, in English: the tables' labels and the codes' texts.
  void valueTextsAreTranslated() {
    UseLanguage("duskmap", "en");
    EnemyDataDialog data(link_, 1, false, 7, 8, {});
    QCOMPARE(data.windowTitle(), QString("Edit Enemy: Number   1"));
    QCOMPARE(data.defeatList()->itemText(0), QString("0:enemy vanishes"));
    QCOMPARE(data.defeatList()->currentText(), QString("409:appears after 199.50 s"));
    QCOMPARE(data.calledEnemyButton()->text(), QString("Called enemy: 2"));
    data.partDetails()->ShowPart(16);
    QCOMPARE(data.partDetails()->valueOf(2)->text(),
             QString("Air: turning left, tracking acceleration 5"));
    QCOMPARE(data.partDetails()->nameOf(4)->text(), QString("Facing"));
    QCOMPARE(data.partDetails()->valueOf(4)->text(), QString("10:Anticlockwise"));
    QCOMPARE(data.partDetails()->valueOf(19)->text(), QString("01:1x acceleration"));
  }

  void cleanup() { UseLanguage("duskmap", "ja"); }
};

}  // namespace dusk

QTEST_MAIN(dusk::LanguagesTest)
#include "languages_test.moc"
