// The configuration dialog as a user drives it: what it shows for a records file, and exactly
// what "設定終了", "設定せず終了" and Enter write, and the warnings before a doubtful write.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSpinBox>
#include <QTabBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <functional>

#include <sys/resource.h>

#include "platform/instance_lock.h"
#include "platform/ui_language.h"
#include "setup/basic_page.h"
#include "setup/score_page.h"
#include "setup/setup_dialog.h"
#include "setup/setup_program.h"
#include "setup/version_page.h"
#include "setup/sound_page.h"
#include "setup/stage_time_page.h"
#include "setup/version_page.h"
#include "shared/records/records_io.h"
#include "tests/ui_texts/ui_text_checks.h"

namespace dusk {
namespace {

QByteArray Bytes(const RecordsFile& records) {
  return QByteArray(reinterpret_cast<const char*>(&records), sizeof records);
}

QByteArray ReadCommonDat() {
  QFile file(kRecordsFileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteCommonDat(const QByteArray& bytes) {
  QFile file(kRecordsFileName);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// A records block unlike the defaults in the parts the dialog must pass through untouched.
RecordsFile PlayedRecords() {
  RecordsFile records = DefaultRecords();
  records.ranking[0] = {987654, 4};
  std::memcpy(records.rankingNames[0].data(), "abc123", 6);
  records.missionsOpen = 17;
  records.difficultiesOpen = 4;
  records.difficulty = 4;
  records.bestTimes[0][0] = 216000;
  records.bestTimes[25][4] = 59;
  records.starLevel = 2;
  return records;
}

// Runs `action`, answering every message box that comes up meanwhile; returns their texts.
QStringList AnswerBoxes(const std::function<void()>& action) {
  QStringList texts;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&texts] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texts << box->text();
      box->accept();
    }
  });
  timer.start();
  action();
  return texts;
}

// The page's check box with this text (the first, when two share it).
QCheckBox* BoxNamed(QWidget* page, const char* text) {
  for (QCheckBox* box : page->findChildren<QCheckBox*>())
    if (box->text() == QString::fromUtf8(text)) return box;
  return nullptr;
}

// The sound page's controls that have no accessor of their own, found by what they hold.
struct SoundControls {
  QSlider* effectSlider = nullptr;
  QCheckBox* effectMute = nullptr;
  QComboBox* bufferMode = nullptr;
  QCheckBox* useJoypad = nullptr;
  QList<QComboBox*> padLists;  // thrust, attack, weapon, menu
};

SoundControls FindSoundControls(SoundPage* page) {
  SoundControls c;
  for (QSlider* slider : page->findChildren<QSlider*>())
    if (slider != page->musicSlider()) c.effectSlider = slider;
  for (QCheckBox* box : page->findChildren<QCheckBox*>())
    if (box != page->musicMuteBox() && box->text() == QString::fromUtf8("ミュート"))
      c.effectMute = box;
  for (QComboBox* list : page->findChildren<QComboBox*>()) {
    if (list->itemText(0) == QString::fromUtf8("自動判別")) c.bufferMode = list;
    if (list->itemText(0) == QString::fromUtf8("ボタン1")) c.padLists.append(list);
  }
  c.useJoypad = BoxNamed(page, "ジョイパッドを使う");
  return c;
}

// What a reader of `code` would find wrong in one window: texts of the other language and
// texts cut by their widget, each line naming the window.
QStringList Problems(const QWidget* window, const QString& name, const QString& code) {
  static const QStringList englishOnly =
      EnglishOnlyTexts(DUSK_SOURCE_DIR "/setup/translations/dusksetup_en.ts");
  return LanguageAndFitProblems(window, name, code, englishOnly);
}

// Runs `action`; every message box that comes up meanwhile is checked, then answered.
QStringList CheckBoxesDuring(const QString& code, const std::function<void()>& action) {
  QStringList problems;
  QTimer timer;
  timer.setInterval(20);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      problems << Problems(box, "box \"" + box->text().left(20) + "\"", code);
      problems << "(box seen)";
      box->accept();
    }
  });
  timer.start();
  action();
  return problems;
}

}  // namespace

class SetupDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // The source language unless a test says otherwise, whatever the machine's locale.
    UseLanguage("dusksetup", "ja");
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
  }
  void cleanup() { dir_.reset(); }

  void showsDefaultsWithoutRecordsFile() {
    SetupDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Duskrift 設定"));
    QCOMPARE(dialog.tabs()->currentIndex(), int(kBasicTab));
    QCOMPARE(dialog.tabs()->tabText(kBasicTab), QString("基本/画面設定"));
    BasicPage* basic = dialog.basicPage();
    QCOMPARE(basic->deviceList()->currentIndex(), 0);
    QCOMPARE(basic->starList()->currentText(), QString("普通"));
    QCOMPARE(basic->difficultyList()->currentText(), QString("普通(NORMAL)"));
    QCOMPARE(basic->languageList()->currentText(), QString("日本語"));
    SoundPage* sound = dialog.soundPage();
    QCOMPARE(sound->musicSlider()->value(), 8);
    QVERIFY(!sound->musicMuteBox()->isChecked());
    QCOMPARE(sound->mouseList(0)->currentText(), QString("右クリック"));
    QCOMPARE(sound->mouseList(2)->currentText(), QString("ホイール"));
    QVERIFY(!QFile::exists(kRecordsFileName));  // opening writes nothing
  }

  void okWritesDefaultsByteForByteWhenThereWasNoFile() {
    SetupDialog dialog;
    dialog.okButton()->click();
    QCOMPARE(ReadCommonDat(), Bytes(DefaultRecords()));
  }

  void okWritesChangedSettingsAndPassesRecordsThrough() {
    RecordsFile stored = PlayedRecords();
    WriteCommonDat(Bytes(stored));
    SetupDialog dialog;
    dialog.basicPage()->starList()->setCurrentIndex(3);
    dialog.soundPage()->musicMuteBox()->setChecked(true);
    dialog.soundPage()->musicSlider()->setValue(3);
    dialog.soundPage()->mouseList(1)->setCurrentIndex(4);
    dialog.okButton()->click();

    RecordsFile expected = stored;
    expected.starLevel = 3;
    expected.musicOn = 0;
    expected.musicVolume = 3;
    expected.mouseAttackButton = 4;
    QCOMPARE(ReadCommonDat(), Bytes(expected));
  }

  // Every control of both settings pages set away from the stored value, OK, and a fresh
  // dialog: the file holds exactly those values (everything else passed through), and the
  // fresh dialog shows them all again.
  void everyControlRoundTripsThroughOkAndAFreshRead() {
    const char* kTrueColor = "フルスクリーン時32bitモードにする";
    const char* kIntegerScale = "フルスクリーン時整数倍で拡大する";
    const char* kSse = "SSEを使う";
    const char* k3DNow = "3D Now!!を使う";
    const char* kAutoSave = "各ステージの最速クリア時にリプレイデータを自動保存する";
    const RecordsFile stored = PlayedRecords();
    WriteCommonDat(Bytes(stored));
    {
      SetupDialog dialog;
      BasicPage* basic = dialog.basicPage();
      basic->deviceList()->setCurrentIndex(1);
      basic->screenList()->setCurrentIndex(1);
      basic->starList()->setCurrentIndex(0);
      BoxNamed(basic, kTrueColor)->setChecked(true);
      BoxNamed(basic, kIntegerScale)->setChecked(true);
      basic->resolutionList()->setCurrentIndex(2);
      basic->difficultyList()->setCurrentIndex(1);
      basic->languageList()->setCurrentIndex(1);
      BoxNamed(basic, kSse)->setChecked(false);
      BoxNamed(basic, k3DNow)->setChecked(false);
      BoxNamed(basic, kAutoSave)->setChecked(true);
      SoundPage* sound = dialog.soundPage();
      SoundControls c = FindSoundControls(sound);
      QCOMPARE(c.padLists.size(), 4);
      sound->musicSlider()->setValue(3);
      sound->musicMuteBox()->setChecked(true);
      c.effectSlider->setValue(5);
      c.effectMute->setChecked(true);
      c.bufferMode->setCurrentIndex(2);
      c.useJoypad->setChecked(true);
      for (int job = 0; job < 4; ++job) {
        c.padLists[job]->setCurrentIndex(12 + job);
        sound->mouseList(job)->setCurrentIndex(3 + job);
      }
      dialog.okButton()->click();
    }

    RecordsFile expected = stored;
    expected.renderDevice = 1;
    expected.fullScreen = 1;
    expected.starLevel = 0;
    expected.trueColor = 1;
    expected.integerScale = 1;
    expected.screenSize = 2;
    expected.difficulty = 1;
    expected.menuLanguage = 1;
    expected.useSse = 0;
    expected.use3DNow = 0;
    expected.autoSaveBestReplay = 1;
    expected.musicVolume = 3;
    expected.musicOn = 0;
    expected.effectVolume = 5;
    expected.effectsOn = 0;
    expected.soundBufferMode = 2;
    expected.useJoypad = 1;
    expected.padAccelButton = 12, expected.padAttackButton = 13;
    expected.padWeaponButton = 14, expected.padMenuButton = 15;
    expected.mouseAccelButton = 3, expected.mouseAttackButton = 4;
    expected.mouseWeaponButton = 5, expected.mouseMenuButton = 6;
    QCOMPARE(ReadCommonDat(), Bytes(expected));

    SetupDialog fresh;
    BasicPage* basic = fresh.basicPage();
    QCOMPARE(basic->deviceList()->currentIndex(), 1);
    QCOMPARE(basic->screenList()->currentIndex(), 1);
    QCOMPARE(basic->starList()->currentIndex(), 0);
    QVERIFY(BoxNamed(basic, kTrueColor)->isChecked());
    QVERIFY(BoxNamed(basic, kIntegerScale)->isChecked());
    QCOMPARE(basic->resolutionList()->currentIndex(), 2);
    QCOMPARE(basic->difficultyList()->currentIndex(), 1);
    QCOMPARE(basic->languageList()->currentIndex(), 1);
    QVERIFY(!BoxNamed(basic, kSse)->isChecked());
    QVERIFY(!BoxNamed(basic, k3DNow)->isChecked());
    QVERIFY(BoxNamed(basic, kAutoSave)->isChecked());
    SoundPage* sound = fresh.soundPage();
    SoundControls c = FindSoundControls(sound);
    QCOMPARE(sound->musicSlider()->value(), 3);
    QVERIFY(sound->musicMuteBox()->isChecked());
    QCOMPARE(c.effectSlider->value(), 5);
    QVERIFY(c.effectMute->isChecked());
    QCOMPARE(c.bufferMode->currentIndex(), 2);
    QVERIFY(c.useJoypad->isChecked());
    for (int job = 0; job < 4; ++job) {
      QCOMPARE(c.padLists[job]->currentIndex(), 12 + job);
      QCOMPARE(sound->mouseList(job)->currentIndex(), 3 + job);
    }
  }

  void cancelLeavesTheFileAsItWas() {
    QByteArray shortFile(100, '\x07');  // a short, odd file must survive untouched
    WriteCommonDat(shortFile);
    {
      SetupDialog dialog;
      dialog.basicPage()->starList()->setCurrentIndex(0);
      dialog.cancelButton()->click();
    }
    QCOMPARE(ReadCommonDat(), shortFile);

    QVERIFY(QFile::remove(kRecordsFileName));
    SetupDialog dialog;
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!QFile::exists(kRecordsFileName));
  }

  void unlockedDifficultiesDecideEntriesAndColumns_data() {
    QTest::addColumn<int>("difficultiesOpen");
    QTest::addColumn<QString>("lastEntry");
    QTest::addColumn<int>("timeColumns");
    QTest::addColumn<QString>("lastColumn");
    QTest::newRow("hard") << 2 << "難しい(HARD)" << 4 << "Hard";
    QTest::newRow("nightmare") << 3 << "悪夢(NIGHTMARE)" << 5 << "Nightmare";
    QTest::newRow("inferno") << 4 << "地獄(INFERNO)" << 6 << "Inferno";
  }
  void unlockedDifficultiesDecideEntriesAndColumns() {
    QFETCH(int, difficultiesOpen);
    QFETCH(QString, lastEntry);
    QFETCH(int, timeColumns);
    QFETCH(QString, lastColumn);
    RecordsFile records = DefaultRecords();
    records.difficultiesOpen = difficultiesOpen;
    WriteCommonDat(Bytes(records));
    SetupDialog dialog;
    QComboBox* difficulty = dialog.basicPage()->difficultyList();
    QCOMPARE(difficulty->count(), difficultiesOpen + 1);
    QCOMPARE(difficulty->itemText(difficulty->count() - 1), lastEntry);
    QTableWidget* times = dialog.stageTimePage()->timeList();
    QCOMPARE(times->columnCount(), timeColumns);
    QCOMPARE(times->horizontalHeaderItem(timeColumns - 1)->text(), lastColumn);
    QCOMPARE(times->rowCount(), 26);
    QCOMPARE(times->columnWidth(0), 58);
    QCOMPARE(times->columnWidth(1), 68);
  }

  void outOfRangeChoicesShowNoSelectionAndStoreMinusOne() {
    RecordsFile records = DefaultRecords();
    records.difficulty = 3;  // nightmare stored, but only hard is open
    records.screenSize = 9;
    records.mouseMenuButton = -5;
    records.integerScale = 7;  // not whole steps: the game fills the screen, and so says the box
    records.ghostHidden = 5;   // not "hidden": the game shows the ghost, and so says the box
    WriteCommonDat(Bytes(records));
    SetupDialog dialog;
    QCOMPARE(dialog.basicPage()->difficultyList()->currentIndex(), -1);
    QCOMPARE(dialog.basicPage()->resolutionList()->currentIndex(), -1);
    QVERIFY(!dialog.basicPage()->integerScaleBox()->isChecked());
    QVERIFY(dialog.basicPage()->showGhostBox()->isChecked());
    dialog.okButton()->click();
    RecordsFile written;
    QVERIFY(ReadRecords(written) == RecordsReadStatus::kRead);
    QCOMPARE(written.difficulty, -1);
    QCOMPARE(written.screenSize, -1);
    QCOMPARE(written.mouseMenuButton, -1);
    QCOMPARE(written.integerScale, 0);
    QCOMPARE(written.ghostHidden, 0);
  }

  void showsRankingAndTimes() {
    WriteCommonDat(Bytes(PlayedRecords()));
    SetupDialog dialog;
    QStringList lines = dialog.scorePage()->rankingText().split('\n');
    QCOMPARE(lines[0], QString("Rank  Score       Name    Playmode"));
    QCOMPARE(lines[1], QString("  1       987654  ABC123  INFERNO"));
    QCOMPARE(lines[2], QString("  2       190000  AAAAAA  NORMAL"));
    QCOMPARE(lines[20], QString(" 20        10000  AAAAAA  NORMAL"));
    QTableWidget* times = dialog.stageTimePage()->timeList();
    QCOMPARE(times->item(0, 0)->text(), QString("001"));
    QCOMPARE(times->item(0, 1)->text(), QString("60:00.00"));
    QCOMPARE(times->item(0, 2)->text(), QString("--:--.--"));
    QCOMPARE(times->item(25, 5)->text(), QString("00:00.98"));
    QCOMPARE(dialog.basicPage()->difficultyList()->currentText(), QString("地獄(INFERNO)"));
  }

  void volumeNumbersAndSlidersFollowEachOther() {
    SetupDialog dialog;
    dialog.show();
    QSpinBox* number = dialog.soundPage()->musicNumber();
    QCOMPARE(number->value(), 8);
    dialog.soundPage()->musicSlider()->setValue(2);
    QCOMPARE(number->value(), 2);
    // Typing a number moves the slider, and OK stores it.
    number->selectAll();
    QTest::keyClicks(number, "5");
    QCOMPARE(dialog.soundPage()->musicSlider()->value(), 5);
    number->selectAll();
    QTest::keyClicks(number, "9");  // beyond the range: not taken
    QCOMPARE(dialog.soundPage()->musicSlider()->value(), 5);
    dialog.okButton()->click();
    RecordsFile expected = DefaultRecords();
    expected.musicVolume = 5;
    QCOMPARE(ReadCommonDat(), Bytes(expected));
  }

  // Enter on the basic page is the dialog's OK: every page's settings are stored and the
  // dialog closes.
  void enterOnTheBasicPageIsOk() {
    SetupDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.basicPage()->deviceList()->setCurrentIndex(1);
    dialog.basicPage()->difficultyList()->setCurrentIndex(0);
    dialog.basicPage()->trueColorBox()->setChecked(true);
    dialog.soundPage()->musicSlider()->setValue(1);
    dialog.basicPage()->deviceList()->setFocus();
    QTest::keyClick(dialog.basicPage()->deviceList(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    RecordsFile expected = DefaultRecords();
    expected.renderDevice = 1;
    expected.difficulty = 0;
    expected.trueColor = 1;
    expected.musicVolume = 1;
    QCOMPARE(ReadCommonDat(), Bytes(expected));
  }

  // A folder in place of "common.dat" cannot be read, by root either: the dialog says so at
  // once, and "設定終了" says it again and writes nothing.
  void unreadableFileIsReportedAndNeverWrittenOver() {
    UseLanguage("dusksetup", "en");
    QVERIFY(QDir().mkpath(QString(kRecordsFileName) + "/inside"));
    bool stayedOpen = false;
    QStringList shown = AnswerBoxes([&stayedOpen] {
      SetupDialog dialog;
      dialog.show();
      QTest::qWait(200);
      dialog.okButton()->click();
      stayedOpen = dialog.isVisible();
    });
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0].contains("\"common.dat\" cannot be read (Is a directory)"));
    QCOMPARE(shown[1], shown[0]);
    QVERIFY(stayedOpen);
    QVERIFY(QFileInfo(QString(kRecordsFileName) + "/inside").isDir());
  }

  // A write cut short (a file size limit stands in for a full disk) is shown, the dialog and
  // the basic page stay open with the player's choices, and the old file stays whole.
  void failedWriteIsShownAndKeepsTheDialogOpen() {
    UseLanguage("dusksetup", "en");
    const QByteArray stored = Bytes(PlayedRecords());
    WriteCommonDat(stored);
    rlimit previous{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    bool dialogOpen = false;
    bool pageOpen = false;
    int musicVolume = 0;
    QStringList shown = AnswerBoxes([&] {
      SetupDialog dialog;
      dialog.show();
      dialog.soundPage()->musicSlider()->setValue(3);
      const rlimit small{1000, previous.rlim_max};
      ::setrlimit(RLIMIT_FSIZE, &small);
      dialog.okButton()->click();
      QTest::keyClick(dialog.basicPage(), Qt::Key_Return);
      ::setrlimit(RLIMIT_FSIZE, &previous);
      dialogOpen = dialog.isVisible();
      pageOpen = dialog.basicPage()->isVisible();
      musicVolume = dialog.soundPage()->musicSlider()->value();
    });
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(shown.size(), 2);
    for (const QString& text : shown)
      QVERIFY(text.contains("\"common.dat\" could not be written (File too large)"));
    QVERIFY(dialogOpen);
    QVERIFY(pageOpen);
    QCOMPARE(musicVolume, 3);
    QCOMPARE(ReadCommonDat(), stored);
    QCOMPARE(QDir::current().entryList(QDir::Files).size(), 1);  // no temporary left
  }

  // A button with two jobs is shown on the page and asked about on OK; the pad counts only
  // while it is in use.
  void duplicateButtonsAreWarned_data() {
    QTest::addColumn<bool>("useJoypad");
    QTest::addColumn<int>("padAttack");
    QTest::addColumn<int>("mouseMenu");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("defaults") << true << 1 << 2 << QStringList();
    QTest::newRow("pad, in use") << true << 0 << 2
        << QStringList({"ジョイパッド設定: ボタン1（加速/ｷｬﾝｾﾙ、攻撃/決定）"});
    QTest::newRow("pad, not in use") << false << 0 << 2 << QStringList();
    QTest::newRow("mouse") << false << 1 << 0
        << QStringList({"マウス設定: 左クリック（攻撃/決定、ﾒﾆｭｰ/ｷｬﾝｾﾙ）"});
  }
  void duplicateButtonsAreWarned() {
    QFETCH(bool, useJoypad);
    QFETCH(int, padAttack);
    QFETCH(int, mouseMenu);
    QFETCH(QStringList, warnings);
    SetupDialog dialog;
    dialog.show();
    SoundPage* page = dialog.soundPage();
    page->joypadBox()->setChecked(useJoypad);
    page->padList(1)->setCurrentIndex(padAttack);
    page->mouseList(3)->setCurrentIndex(mouseMenu);
    QCOMPARE(page->DuplicateMappings(), warnings);
    QCOMPARE(page->duplicateWarning()->isHidden(), warnings.isEmpty());
    if (warnings.isEmpty()) return;
    QVERIFY(page->duplicateWarning()->text().contains(warnings.first()));

    // OK asks; going back writes nothing and shows the page, keeping them writes.
    for (const char* answer : {"戻って直す", "このまま設定"}) {
      QString asked;
      QTimer::singleShot(0, [&asked, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        asked = box->text();
        for (QAbstractButton* button : box->buttons()) {
          if (button->text() == answer) button->click();
        }
      });
      dialog.okButton()->click();
      QVERIFY(asked.contains(warnings.first()));
      if (QString(answer) == "戻って直す") {
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.tabs()->currentIndex(), int(kSoundTab));
        QVERIFY(!QFile::exists(kRecordsFileName));
      } else {
        QVERIFY(!dialog.isVisible());
        QVERIFY(QFile::exists(kRecordsFileName));
      }
    }
  }

  // The tab bar shows every tab's whole text: the dialog is made wide enough for it.
  void tabTextsAreWhole() {
    SetupDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTabBar* bar = dialog.tabs()->tabBar();
    QCOMPARE(bar->elideMode(), Qt::ElideNone);
    for (int i = 0; i < bar->count(); ++i) {
      int textWidth = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
      QVERIFY2(bar->tabRect(i).width() > textWidth, qPrintable(bar->tabText(i)));
      QVERIFY(bar->rect().contains(bar->tabRect(i)));
    }
  }

  // The version page keeps the dialog's "Version 0.3" and shows the release beside it.
  void versionPageShowsTheRelease() {
    VersionPage page;
    QStringList texts;
    for (QLabel* label : page.findChildren<QLabel*>()) texts << label->text();
    QVERIFY2(texts.contains("Version 0.3"), qPrintable(texts.join('|')));
    const QString release = QString("(Duskrift ") + DUSK_PROJECT_VERSION;
    QVERIFY2(texts.filter(release).size() == 1, qPrintable(texts.join('|')));
  }

  // Every page, the about box and the message boxes, in each language: nothing of the other
  // language, nothing cut. Run again at 1.5x scale (setup.dialog_scaled).
  void everyWindowSpeaksOneLanguageAndFits_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "en";
    QTest::newRow("Japanese") << "ja";
  }
  void everyWindowSpeaksOneLanguageAndFits() {
    QFETCH(QString, code);
    UseLanguage("dusksetup", code);
    // Everything unlocked, so that the longest lists and the widest table are shown.
    WriteCommonDat(Bytes(PlayedRecords()));
    QStringList problems;
    {
      SetupDialog dialog;
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      for (int tab = 0; tab < dialog.tabs()->count(); ++tab) {
        dialog.tabs()->setCurrentIndex(tab);
        problems << Problems(&dialog, "page " + dialog.tabs()->tabText(tab), code);
      }
      AboutBox about(&dialog);
      about.show();
      problems << Problems(&about, "about box", code);
      about.close();
      // The question about a button with two jobs.
      dialog.soundPage()->mouseList(3)->setCurrentIndex(0);
      problems << CheckBoxesDuring(code, [&dialog] { dialog.okButton()->click(); });
    }
    // The box of a settings program started while the game runs.
    InstanceLock otherProgram;
    QVERIFY(otherProgram.Acquire());
    problems << CheckBoxesDuring(code, [] { RunSetupProgram(); });
    otherProgram.Release();
    // The box about a records file that cannot be read.
    QVERIFY(QFile::remove(kRecordsFileName));
    QVERIFY(QDir().mkdir(kRecordsFileName));
    problems << CheckBoxesDuring(code, [] {
      SetupDialog dialog;
      dialog.show();
      QTest::qWait(200);
    });
    QCOMPARE(problems.count("(box seen)"), 3);
    problems.removeAll("(box seen)");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
  }

  // A first start (no "common.dat") takes the menu language from the system: English for any
  // locale but Japanese, and then that byte is the file's only difference from the defaults.
  void firstStartMenuLanguageFollowsTheLocale_data() {
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("menuLanguage");
    QTest::newRow("C") << QByteArray("C") << 1;
    QTest::newRow("en_US") << QByteArray("en_US.UTF-8") << 1;
    QTest::newRow("ja_JP") << QByteArray("ja_JP.UTF-8") << 0;
  }
  void firstStartMenuLanguageFollowsTheLocale() {
    QFETCH(QByteArray, lang);
    QFETCH(int, menuLanguage);
    SetLanguageOverride("");
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) qunsetenv(name);
    const QByteArray oldLang = qgetenv("LANG");
    qputenv("LANG", lang);
    {
      SetupDialog dialog;
      dialog.okButton()->click();
    }
    qputenv("LANG", oldLang);
    RecordsFile expected = DefaultRecords();
    expected.menuLanguage = menuLanguage;
    QCOMPARE(ReadCommonDat(), Bytes(expected));
  }

  void secondInstanceIsRefused() {
    InstanceLock otherProgram;
    QVERIFY(otherProgram.Acquire());
    QString shown;
    QTimer::singleShot(50, [&shown] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        box->accept();
      }
    });
    QCOMPARE(RunSetupProgram(), kSetupRefusedExitCode);
    QVERIFY(shown.startsWith("Duskrift設定またはゲーム本体が起動してます。"));
    QVERIFY(!QFile::exists(kRecordsFileName));
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace dusk

QTEST_MAIN(dusk::SetupDialogTest)
#include "setup_dialog_test.moc"
