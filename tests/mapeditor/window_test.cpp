// The map window as a whole: its menus and their commands, the undo shortcuts, the question
// before unsaved work is dropped, and what the edit area draws for a shipped stage.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <filesystem>

#include "mapeditor/edit_area_drawing.h"
#include "mapeditor/edit_area_widget.h"
#include "mapeditor/main_frame.h"
#include "tests/mapeditor/editor_fakes.h"

namespace dusk {
namespace {

QPoint ViewPixel(int i, int j) { return QPoint(i * 16 + 8, j * 16 + 8); }

QStringList ItemTexts(QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

QAction* FindItem(QMenuBar* bar, const QString& text) {
  for (QAction* top : bar->actions()) {
    for (QAction* item : top->menu()->actions()) {
      if (item->text() == text) return item;
    }
  }
  return nullptr;
}

std::filesystem::path ContentFolder() { return DUSK_CONTENT_GAME_DIR; }

// The window at the size that gives its edit area the usual 1,024 x 768 pixels: the map view
// of 48 x 48 cells and the side panel at x 768.
void ShowAtUsualSize(CMainFrame& window) {
  window.resize(kEditAreaWidth, kEditAreaHeight + window.menuBar()->sizeHint().height());
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCOMPARE(window.editArea()->size(), QSize(kEditAreaWidth, kEditAreaHeight));
}

// Where the enemy preview is drawn while a dialog is open: right of the brush in the panel.
const QRect kPreviewCorner(768 + 200 - 16, 360 - 16, 32, 32);

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private:
  FakePrompts prompts_;
  FakeDialogs dialogs_;
  std::unique_ptr<CMainFrame> window_;

  EditorState& State() { return window_->session().state(); }
  StageMap& Map() { return window_->session().document().map(); }

 private Q_SLOTS:
  void init() {
    prompts_ = FakePrompts();
    dialogs_ = FakeDialogs();
    window_ = std::make_unique<CMainFrame>(EditorSheets(), &prompts_, &dialogs_);
    ShowAtUsualSize(*window_);
  }
  void cleanup() { window_.reset(); }

  void menusCarryTheirCommands() {
    QCOMPARE(window_->windowTitle(), QString("無題 — duskmap"));
    QStringList titles;
    for (QAction* top : window_->menuBar()->actions()) titles << top->text();
    QCOMPARE(titles,
             QStringList({"ファイル(&F)", "編集(&E)", "表示(&V)", "設定(&I)", "配置(&D)"}));
    auto menus = window_->menuBar()->actions();
    QCOMPARE(ItemTexts(menus[0]->menu()),
             QStringList({"新規作成(&N)", "ステージデータ読み込み(ロード)(&L)", "上書き保存(&W)",
                          "ステージデータ書き込み(セーブ)(&S)", "終了(&X)"}));
    QCOMPARE(ItemTexts(menus[1]->menu()).mid(0, 7),
             QStringList({"元に戻す(&U)", "やり直し(&R)", "&1x1", "&2x2", "&4x4", "&8x8",
                          "1&6x16"}));
    QCOMPARE(ItemTexts(menus[3]->menu()), QStringList({"自機初期位置(&J)", "設定画面表示(&C)"}));
    QCOMPARE(ItemTexts(menus[4]->menu()), QStringList({"敵/アイテムの設置(&T)"}));

    const std::pair<const char*, int> sizes[] = {
        {"1&6x16", 16}, {"&8x8", 8}, {"&4x4", 4}, {"&2x2", 2}, {"&1x1", 1}};
    for (auto [text, size] : sizes) {
      FindItem(window_->menuBar(), text)->trigger();
      QCOMPARE(State().brushSize, size);
    }
    FindItem(window_->menuBar(), "自機初期位置(&J)")->trigger();
    QCOMPARE(int(State().editMode), int(kModePickStart));
    FindItem(window_->menuBar(), "敵/アイテムの設置(&T)")->trigger();
    QCOMPARE(int(State().editMode), int(kModePlaceEnemy));
    bool settingsOpened = false;
    dialogs_.settingsAnswer = [&settingsOpened] { settingsOpened = true; };
    FindItem(window_->menuBar(), "設定画面表示(&C)")->trigger();
    QVERIFY(settingsOpened);
  }

  void undoShortcutsAndItems() {
    QVERIFY(!window_->undoAction()->isEnabled());
    State().brush[0][0] = 4;
    QTest::mouseClick(window_->editArea(), Qt::LeftButton, {}, ViewPixel(1, 1));
    QVERIFY(window_->undoAction()->isEnabled());
    QTest::keyClick(window_->editArea(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ChipAt(Map(), 1, 1), 0);
    QVERIFY(!window_->undoAction()->isEnabled());
    QVERIFY(window_->redoAction()->isEnabled());
    QTest::keyClick(window_->editArea(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(ChipAt(Map(), 1, 1), 4);
    window_->undoAction()->trigger();
    QCOMPARE(ChipAt(Map(), 1, 1), 0);
    QTest::keyClick(window_->editArea(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ChipAt(Map(), 1, 1), 4);
  }

  void closingAsksOnlyWithUnsavedChanges() {
    window_->show();
    QVERIFY(window_->close());  // nothing edited: no question
    QCOMPARE(prompts_.unsavedQuestions, 0);

    window_->show();
    QTest::mouseClick(window_->editArea(), Qt::LeftButton, {}, ViewPixel(2, 2));
    prompts_.unsavedChoice = UnsavedChoice::kCancel;
    QTest::keyClick(window_->editArea(), Qt::Key_Escape);
    QCOMPARE(prompts_.unsavedQuestions, 1);
    QVERIFY(window_->isVisible());
    QVERIFY(!State().quit);

    // "Save" with a cancelled file dialog keeps the window open too.
    prompts_.unsavedChoice = UnsavedChoice::kSave;
    QVERIFY(!window_->close());
    QVERIFY(window_->isVisible());

    prompts_.unsavedChoice = UnsavedChoice::kDiscard;
    FindItem(window_->menuBar(), "終了(&X)")->trigger();
    QVERIFY(!window_->isVisible());
    QCOMPARE(prompts_.unsavedQuestions, 3);
  }

  // As a map maker: open a stage with Ctrl+O, zoom with the wheel, fill a rectangle, undo it,
  // fill again, Ctrl+S. The title names the file and marks unsaved changes; the saved file
  // holds the fill, and no file dialog was needed for the save.
  void quickSaveWritesTheOpenFileAndClearsTheMark() {
    QTemporaryDir dir;
    std::filesystem::path path = std::filesystem::path(dir.path().toStdString()) / "stage03.map";
    {
      EditorDocument blank;
      QVERIFY(blank.Save(path).saved());
    }
    prompts_.loadPath = path;
    QWidget* area = window_->editArea();
    QTest::keyClick(area, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(window_->windowTitle(), QString("stage03.map — duskmap"));
    QPoint at = ViewPixel(10, 10);
    QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area, &wheel);
    QCOMPARE(State().cellPixels, 32);  // full size, cell (10, 10) still under the cursor
    QCOMPARE(State().scrollX, 5);
    State().brush[0][0] = 3;
    QTest::mousePress(area, Qt::LeftButton, Qt::AltModifier, QPoint(5 * 32 + 4, 5 * 32 + 4));
    QTest::mouseRelease(area, Qt::LeftButton, Qt::AltModifier, QPoint(7 * 32 + 4, 6 * 32 + 4));
    QCOMPARE(ChipAt(Map(), 12, 11), 3);
    QCOMPARE(window_->windowTitle(), QString("stage03.map* — duskmap"));
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ChipAt(Map(), 12, 11), 0);
    QCOMPARE(window_->windowTitle(), QString("stage03.map — duskmap"));
    QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(window_->windowTitle(), QString("stage03.map* — duskmap"));
    QTest::keyClick(area, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(window_->windowTitle(), QString("stage03.map — duskmap"));
    QCOMPARE(prompts_.foldersOffered.size(), std::size_t(1));  // only the open dialog
    auto saved = std::make_unique<StageMap>();
    QCOMPARE(ReadStageMapFile(path, *saved), long(kStageMapFileSize));
    QCOMPARE(ChipAt(*saved, 10, 10), 3);
    QCOMPARE(ChipAt(*saved, 12, 11), 3);
    QCOMPARE(ChipAt(*saved, 13, 11), 0);

    // Ctrl+N asks about unsaved changes before it starts an untitled map.
    SetChip(Map(), 1, 1, 1);
    window_->session().document().history().Begin();
    SetChip(Map(), 1, 1, 2);
    window_->session().document().history().Commit();
    prompts_.unsavedChoice = UnsavedChoice::kDiscard;
    QTest::keyClick(area, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(prompts_.unsavedQuestions, 1);
    QCOMPARE(window_->windowTitle(), QString("無題 — duskmap"));
    QCOMPARE(ChipAt(Map(), 10, 10), 0);
  }

  // On a 1366 x 768 laptop screen (less a panel bar and the window's caption) the window fits:
  // the edit area is the window's client and holds the whole side panel; the map view takes
  // the rest. The window can be resized.
  void windowFitsALaptopScreen() {
    QVERIFY(window_->minimumSize() != window_->maximumSize());
    QSize laptopClient(1366, 768 - 32 - 32);  // a panel bar and a caption
    QVERIFY(window_->minimumSizeHint().width() <= laptopClient.width());
    QVERIFY(window_->minimumSizeHint().height() <= laptopClient.height());
    window_->resize(laptopClient);
    QTRY_COMPARE(window_->size(), laptopClient);
    QRect area = window_->editArea()->geometry();
    QVERIFY(window_->rect().contains(area));
    QCOMPARE(area.width(), 1366);
    QCOMPARE(State().viewWidth, 1366 - 256);
    QCOMPARE(State().viewHeight, area.height());
    // The last panel text is drawn inside the area.
    int textsBottom = PanelTextsBottom(QFontMetrics(EditAreaFont()));
    QVERIFY(textsBottom <= area.height());
    QImage picture = window_->editArea()->grab().toImage();
    int lit = 0;
    int lastLineTop = textsBottom - 2 * QFontMetrics(EditAreaFont()).lineSpacing();
    for (int y = lastLineTop; y < textsBottom; ++y)
      for (int x = 1366 - 256; x < 1366; ++x) lit += picture.pixelColor(x, y) != QColor(Qt::black);
    QVERIFY(lit > 20);
    // A wider view shows more cells: the arrows stop where the last column is in view.
    for (int i = 0; i < 300; ++i) QTest::keyClick(window_->editArea(), Qt::Key_Right);
    QCOMPARE(State().scrollX, 256 - (1366 - 256) / 16);
  }

  // The brush's outline follows the cursor over the map, the size of the brush.
  void brushOutlineFollowsTheCursor() {
    State().brushSize = 4;
    QTest::mouseMove(window_->editArea(), ViewPixel(10, 10));
    QImage picture = window_->editArea()->grab().toImage();
    QColor outline(255, 224, 0);
    QCOMPARE(picture.pixelColor(160, 170), outline);       // left edge of cell (10, 10)
    QCOMPARE(picture.pixelColor(14 * 16 - 1, 170), outline);  // right edge of cell (13, 10)
    QVERIFY(picture.pixelColor(14 * 16 + 1, 170) != outline);
    QVERIFY(picture.pixelColor(170, 170) != outline);      // inside
  }

  // Sheets come loose from the data folder (or the archive) with the colour key made clear;
  // missing ones are named and replaced by stand-ins.
  void sheetsKeyTheBackdropAndStandInForMissingOnes() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("data"));
    QImage chips(512, 512, QImage::Format_RGB32);
    chips.fill(QColor(0x1F, 0x33, 0x45));
    for (int y = 0; y < 32; ++y)
      for (int x = 32; x < 64; ++x) chips.setPixelColor(x, y, QColor(200, 10, 10));  // chip 1
    QVERIFY(chips.save(dir.path() + "/data/MAPCHIP.bmp", "BMP"));
    ArchiveReaderOptions options;
    options.dataFolder = (dir.path() + "/data").toStdString();
    EditorSheets sheets = LoadEditorSheets(options);
    QCOMPARE(sheets.missing, QStringList({"enemy&item.bmp", "自機.bmp"}));
    QImage full = sheets.chipsFull.toImage();
    QCOMPARE(full.pixelColor(5, 5).alpha(), 0);
    QCOMPARE(full.pixelColor(40, 5), QColor(200, 10, 10));
    QCOMPARE(sheets.chipsSmall.size(), QSize(256, 256));
    QVERIFY(!sheets.enemiesFull.isNull());
    QVERIFY(!sheets.playerMarker.isNull());

    window_ = std::make_unique<CMainFrame>(std::move(sheets), &prompts_, &dialogs_);
    ShowAtUsualSize(*window_);
    SetChip(Map(), 2, 0, 1);
    QImage picture = window_->editArea()->grab().toImage();
    QCOMPARE(picture.pixelColor(40, 8), QColor(200, 10, 10));  // chip 1 on cell (2, 0)
    QCOMPARE(picture.pixelColor(24, 8), QColor(Qt::black));  // chip 0 over a clear backdrop
  }

  // Placements are drawn from their parts, half see-through when hidden at the start; the
  // preview corner shows the dialog's parts only while a dialog is open.
  void placementsAndPreviewCorner() {
    QTemporaryDir empty;
    ArchiveReaderOptions options;
    options.dataFolder = (empty.path() + "/data").toStdString();
    window_ = std::make_unique<CMainFrame>(LoadEditorSheets(options), &prompts_, &dialogs_);
    ShowAtUsualSize(*window_);
    Map().placementCount = 2;
    Map().placements[0] = {};
    Map().placements[0].x = 5;
    Map().placements[0].y = 5;
    Map().placements[0].partMask = {1, 0, 0, 0};
    Map().placements[1] = Map().placements[0];
    Map().placements[1].x = 7;
    Map().placements[1].hiddenAtStart = 1;
    State().previewMask = {1, 0, 0, 0};
    auto brightest = [](const QImage& image, QRect area) {
      int best = 0;
      for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
          best = std::max(best, image.pixelColor(x, y).red());
      return best;
    };
    QImage paint = window_->editArea()->grab().toImage();
    int shown = brightest(paint, QRect(80, 80, 16, 16));
    int hidden = brightest(paint, QRect(112, 80, 16, 16));
    QVERIFY(shown > 150);
    QVERIFY(hidden > 40 && hidden < shown * 3 / 4);
    QCOMPARE(brightest(paint, kPreviewCorner), 0);
    State().editMode = kModeEnemyDialog;
    QImage dialog = window_->editArea()->grab().toImage();
    QVERIFY(brightest(dialog, kPreviewCorner) > 150);
  }

  // Draws a shipped stage with the game's picture sheets and keeps the picture for a look.
  void drawsAShippedStage() {
    std::filesystem::path stage = ContentFolder() / "maps" / "stage01.map";
    if (!std::filesystem::exists(stage)) QSKIP("the shipped stages are not built");
    ArchiveReaderOptions options;
    options.dataFolder = (ContentFolder() / "data").string();
    window_ = std::make_unique<CMainFrame>(LoadEditorSheets(options), &prompts_, &dialogs_);
    ShowAtUsualSize(*window_);
    prompts_.loadPath = stage;
    window_->session().LoadMap();
    const StageMap& map = Map();
    State().scrollX = std::max(0, map.startX - 24);
    State().scrollY = std::max(0, map.startY - 24);
    State().ctrlHeld = true;
    State().brushSize = 4;
    State().mouseX = 300;
    State().mouseY = 300;
    QImage picture = window_->editArea()->grab().toImage();
    picture.save(QString(DUSK_BINARY_DIR) + "/tests/mapeditor-stage01.png");
    State().ctrlHeld = false;
    State().editMode = kModeEnemyDialog;
    if (map.placementCount > 0) State().previewMask = map.placements[0].partMask;
    window_->editArea()->grab().save(QString(DUSK_BINARY_DIR) + "/tests/mapeditor-preview.png");

    // The palette shows the chip sheet; the view shows the terrain around the start.
    int lit = 0;
    for (int y = 0; y < 256; y += 4)
      for (int x = 768; x < 1024; x += 4) lit += picture.pixelColor(x, y) != QColor(Qt::black);
    QVERIFY(lit > 64 * 64 / 4);
    int terrain = 0, drawn = 0;
    for (int i = 0; i < 48; ++i) {
      for (int j = 0; j < 48; ++j) {
        int x = State().scrollX + i, y = State().scrollY + j;
        if (x > 255 || y > 255 || ChipAt(map, x, y) == 0) continue;
        ++terrain;
        drawn += picture.pixelColor(i * 16 + 8, j * 16 + 8) != QColor(Qt::black);
      }
    }
    QVERIFY(terrain > 0);
    QVERIFY(drawn > terrain / 2);
  }
};

}  // namespace dusk

QTEST_MAIN(dusk::WindowTest)
#include "window_test.moc"
