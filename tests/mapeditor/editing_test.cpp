// The map window's editing through its edit area: painting, brush picking, scrolling, the
// mouse modes around placements, and undo and redo of each kind of change.
#include <QApplication>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QRegularExpression>
#include <QTest>
#include <cstring>
#include <memory>

#include "mapeditor/brush_editing.h"
#include "mapeditor/edit_area_widget.h"
#include "mapeditor/editor_document.h"
#include "mapeditor/editor_session.h"
#include "mapeditor/editor_sheets.h"
#include "mapeditor/placement_editing.h"
#include "tests/mapeditor/editor_fakes.h"

namespace dusk {
namespace {

// Client pixel at the middle of view cell (i, j), or of palette chip (column, row).
QPoint ViewPixel(int i, int j) { return QPoint(i * 16 + 8, j * 16 + 8); }
QPoint PalettePixel(int column, int row) { return QPoint(768 + column * 16 + 3, row * 16 + 5); }

// A wheel turn of `notches` steps (positive: away from the user) at `at`.
void TurnWheel(QWidget* widget, QPoint at, int notches, Qt::KeyboardModifiers modifiers = {},
               bool sideways = false) {
  QPoint angle = sideways ? QPoint(120 * notches, 0) : QPoint(0, 120 * notches);
  QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

// The cells of the map whose chip is `chip`, as "x,y" texts in column order.
QStringList CellsHolding(const StageMap& map, int chip) {
  QStringList cells;
  for (int x = 0; x < 256; ++x)
    for (int y = 0; y < 256; ++y)
      if (ChipAt(map, x, y) == chip) cells << QString("%1,%2").arg(x).arg(y);
  return cells;
}

EnemyPlacement Placement(int x, int y, int calledEnemy, std::uint32_t partWord0 = 0) {
  EnemyPlacement p{};
  p.x = x;
  p.y = y;
  p.calledEnemy = calledEnemy;
  p.partMask[0] = partWord0;
  return p;
}

QByteArray DocumentBytes(const EditorDocument& document) {
  return QByteArray(reinterpret_cast<const char*>(&document.map()), sizeof(StageMap)) +
         QByteArray(reinterpret_cast<const char*>(&document.comments()), sizeof(StageComments));
}

}  // namespace

class EditingTest : public QObject {
  Q_OBJECT

 private:
  struct Editor {
    EditorDocument document;
    EditorState state;
    FakePrompts prompts;
    FakeDialogs dialogs;
    EditorSheets sheets;
    EditorSession session{document, state, prompts, dialogs};
    EditAreaWidget area{session, sheets};
    Editor() {
      dialogs.mode = &state.editMode;
      area.resize(kEditAreaWidth, kEditAreaHeight);  // the usual 768-pixel map view
    }
    StageMap& map() { return document.map(); }
    void AddPlacements(std::initializer_list<EnemyPlacement> placements) {
      for (const EnemyPlacement& p : placements) {
        SetCommentText(document.comments(), map().placementCount,
                       "敵" + std::to_string(map().placementCount));
        map().placements[map().placementCount++] = p;
      }
      document.history().Clear();
    }
  };
  std::unique_ptr<Editor> editor_;
  Editor& E() { return *editor_; }

 private Q_SLOTS:
  void init() { editor_ = std::make_unique<Editor>(); }
  void cleanup() { editor_.reset(); }

  // Brush 16 at the bottom-right corner writes only the 8 x 6 cells that exist, each from its
  // own brush element, and wraps nowhere.
  void stampingAtTheGridEdgeWritesOnlyExistingCells() {
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y < 16; ++y) E().state.brush[x][y] = 1 + x * 16 + y;
    E().state.brushSize = 16;
    E().state.scrollX = 208;
    E().state.scrollY = 208;
    QTest::mouseClick(&E().area, Qt::LeftButton, {}, ViewPixel(40, 42));  // cell (248, 250)
    int painted = 0;
    for (int x = 0; x < 256; ++x)
      for (int y = 0; y < 256; ++y) painted += ChipAt(E().map(), x, y) != 0;
    QCOMPARE(painted, 8 * 6);
    QCOMPARE(ChipAt(E().map(), 248, 250), 1);
    QCOMPARE(ChipAt(E().map(), 255, 255), 1 + 7 * 16 + 5);
    QCOMPARE(ChipAt(E().map(), 0, 0), 0);
    QVERIFY(!E().state.painting);
  }

  // A drag paints every cell the cursor passes and is one undo step.
  void dragPaintsAStrokeThatUndoesAsOne() {
    E().state.brush[0][0] = 9;
    QTest::mousePress(&E().area, Qt::LeftButton, {}, ViewPixel(3, 4));
    for (int i = 4; i <= 8; ++i) QTest::mouseMove(&E().area, ViewPixel(i, 4));
    QTest::mouseRelease(&E().area, Qt::LeftButton, {}, ViewPixel(8, 4));
    for (int i = 3; i <= 8; ++i) QCOMPARE(ChipAt(E().map(), i, 4), 9);
    QTest::mouseMove(&E().area, ViewPixel(10, 4));  // no button held: nothing painted
    QCOMPARE(ChipAt(E().map(), 10, 4), 0);
    QVERIFY(E().document.HasUnsavedChanges());
    QVERIFY(E().session.Undo());
    for (int i = 3; i <= 8; ++i) QCOMPARE(ChipAt(E().map(), i, 4), 0);
    QVERIFY(!E().document.HasUnsavedChanges());
    QVERIFY(!E().session.Undo());
    QVERIFY(E().session.Redo());
    QCOMPARE(ChipAt(E().map(), 5, 4), 9);
  }

  // Undo pressed while a stroke is still being painted takes back what the stroke has painted
  // so far, as one step that redo brings back.
  void undoInMidStrokeTakesBackTheStrokeSoFar() {
    E().state.brush[0][0] = 9;
    QTest::mousePress(&E().area, Qt::LeftButton, {}, ViewPixel(3, 4));
    for (int i = 4; i <= 5; ++i) QTest::mouseMove(&E().area, ViewPixel(i, 4));
    QCOMPARE(ChipAt(E().map(), 5, 4), 9);
    QVERIFY(E().session.Undo());
    for (int i = 3; i <= 5; ++i) QCOMPARE(ChipAt(E().map(), i, 4), 0);
    QVERIFY(!E().document.HasUnsavedChanges());
    QTest::mouseRelease(&E().area, Qt::LeftButton, {}, ViewPixel(5, 4));
    QVERIFY(E().session.Redo());
    for (int i = 3; i <= 5; ++i) QCOMPARE(ChipAt(E().map(), i, 4), 9);
    QVERIFY(!E().session.Redo());
  }

  void pickingFromThePaletteStopsAtItsEdges_data() {
    QTest::addColumn<int>("brushSize");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("takenColumns");
    QTest::addColumn<int>("takenRows");
    QTest::newRow("4 at column 14") << 4 << 14 << 2 << 2 << 4;
    QTest::newRow("4 at column 14 row 14") << 4 << 14 << 14 << 2 << 2;
    QTest::newRow("16 at the corner") << 16 << 0 << 0 << 16 << 16;
    QTest::newRow("1 at the last chip") << 1 << 15 << 15 << 1 << 1;
    QTest::newRow("8 below the palette") << 8 << 3 << 17 << 0 << 0;
  }
  void pickingFromThePaletteStopsAtItsEdges() {
    QFETCH(int, brushSize);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, takenColumns);
    QFETCH(int, takenRows);
    E().state.brush = EditorState::FilledBrush(77);
    E().state.brushSize = brushSize;
    QTest::mouseClick(&E().area, Qt::LeftButton, {}, PalettePixel(column, row));
    for (int i = 0; i < 16; ++i) {
      for (int j = 0; j < 16; ++j) {
        bool taken = i < takenColumns && j < takenRows;
        QCOMPARE(E().state.brush[i][j], taken ? (column + i) + (row + j) * 16 : 77);
      }
    }
    QVERIFY(!E().state.painting);
  }

  // A right click takes the chips under the cursor into the brush; cells off the grid keep the
  // brush's old chips. In another mode it only cancels that mode.
  void rightClickPicksUpTerrain() {
    for (int x = 250; x < 256; ++x)
      for (int y = 0; y < 4; ++y) SetChip(E().map(), x, y, x * 10 + y);
    E().state.brush = EditorState::FilledBrush(5);
    E().state.brushSize = 8;
    E().state.scrollX = 208;
    QTest::mouseClick(&E().area, Qt::RightButton, {}, ViewPixel(44, 1));  // cell (252, 1)
    QCOMPARE(E().state.brush[0][0], 2521);
    QCOMPARE(E().state.brush[3][2], 2553);
    QCOMPARE(E().state.brush[0][3], 0);  // an empty cell of the grid
    QCOMPARE(E().state.brush[4][0], 5);  // x 256: off the grid
    QCOMPARE(E().state.brush[8][0], 5);  // beyond the brush size

    E().session.BeginStartCellPick();
    QTest::mouseClick(&E().area, Qt::RightButton, {}, ViewPixel(3, 3));
    QCOMPARE(int(E().state.editMode), int(kModePaint));
    QCOMPARE(E().state.brush[0][0], 2521);  // cancelling picks up nothing
    QTest::mouseClick(&E().area, Qt::LeftButton, {}, ViewPixel(9, 9));
    QCOMPARE(E().map().startX, 0);  // the click paints instead of moving the start
    QCOMPARE(ChipAt(E().map(), 217, 9), 2521);
  }

  void keysScrollWithinTheMap_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("scrollX");
    QTest::addColumn<int>("scrollY");
    QTest::newRow("right stops at 208") << 256 << 256 << int(Qt::Key_Right) << 300 << 208 << 0;
    QTest::newRow("down stops at 208") << 256 << 256 << int(Qt::Key_Down) << 300 << 0 << 208;
    QTest::newRow("left stops at 0") << 256 << 256 << int(Qt::Key_Left) << 5 << 0 << 0;
    QTest::newRow("narrow map below 0") << 20 << 100 << int(Qt::Key_Right) << 3 << -28 << 0;
    QTest::newRow("any key limits") << 10 << 10 << int(Qt::Key_A) << 1 << -38 << -38;
    QTest::newRow("width 48 stays 0") << 48 << 256 << int(Qt::Key_Right) << 2 << 0 << 0;
  }
  void keysScrollWithinTheMap() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, key);
    QFETCH(int, presses);
    E().map().width = width;
    E().map().height = height;
    for (int i = 0; i < presses; ++i) QTest::keyClick(&E().area, Qt::Key(key));
    QTEST(E().state.scrollX, "scrollX");
    QTEST(E().state.scrollY, "scrollY");
  }

  // The wheel scrolls (4 cells a step at 1/2 zoom; Shift or a sideways wheel: across), the
  // middle button drags the map with the cursor, and Shift with an arrow moves a whole screen
  // (48 cells). Every way keeps to the scroll limit.
  void navigationMovesTheView_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("scrollX");
    QTest::addColumn<int>("scrollY");
    QTest::newRow("wheel down") << "wheel -1" << 100 << 104;
    QTest::newRow("wheel up twice") << "wheel 2" << 100 << 92;
    QTest::newRow("shift+wheel") << "shift-wheel -1" << 104 << 100;
    QTest::newRow("sideways wheel") << "side-wheel 1" << 96 << 100;
    QTest::newRow("wheel stops at 0") << "wheel 40" << 100 << 0;
    QTest::newRow("middle drag") << "drag -32 -50" << 102 << 103;
    QTest::newRow("middle drag back") << "drag 80 16" << 95 << 99;
    QTest::newRow("shift+right") << "shift-key right" << 148 << 100;
    QTest::newRow("shift+up") << "shift-key up" << 100 << 52;
    QTest::newRow("shift+down stops at 208") << "shift-key down down down" << 100 << 208;
  }
  void navigationMovesTheView() {
    QFETCH(QString, action);
    E().state.scrollX = 100;
    E().state.scrollY = 100;
    QStringList words = action.split(' ');
    QPoint at = ViewPixel(20, 20);
    if (words[0].endsWith("wheel")) {
      Qt::KeyboardModifiers modifiers = words[0] == "shift-wheel" ? Qt::ShiftModifier : Qt::NoModifier;
      TurnWheel(&E().area, at, words[1].toInt(), modifiers, words[0] == "side-wheel");
    } else if (words[0] == "drag") {
      QPoint to = at + QPoint(words[1].toInt(), words[2].toInt());
      QTest::mousePress(&E().area, Qt::MiddleButton, {}, at);
      QTest::mouseMove(&E().area, (at + to) / 2);
      QTest::mouseMove(&E().area, to);
      QTest::mouseRelease(&E().area, Qt::MiddleButton, {}, to);
      QCOMPARE(CellsHolding(E().map(), 0).size(), 256 * 256);  // dragging paints nothing
    } else {
      for (const QString& key : words.mid(1)) {
        Qt::Key code = key == "right" ? Qt::Key_Right : key == "up" ? Qt::Key_Up : Qt::Key_Down;
        QTest::keyClick(&E().area, code, Qt::ShiftModifier);
      }
    }
    QTEST(E().state.scrollX, "scrollX");
    QTEST(E().state.scrollY, "scrollY");
  }

  // Ctrl+wheel steps the zoom through 1/4, 1/2 and full size, keeping the cell under the
  // cursor under it.
  void zoomKeepsTheCellUnderTheCursor_data() {
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("cellPixels");
    QTest::newRow("in: full size") << 1 << 32;
    QTest::newRow("out: 1/4") << -1 << 8;
    QTest::newRow("in twice stops at full size") << 2 << 32;
    QTest::newRow("out then in again") << 0 << 16;
  }
  void zoomKeepsTheCellUnderTheCursor() {
    QFETCH(int, notches);
    E().state.scrollX = 100;
    E().state.scrollY = 90;
    QPoint cursor(333, 222);  // cell (100 + 20, 90 + 13) at 1/2 zoom
    if (notches == 0) {
      TurnWheel(&E().area, cursor, -1, Qt::ControlModifier);
      TurnWheel(&E().area, cursor, 1, Qt::ControlModifier);
    } else {
      TurnWheel(&E().area, cursor, notches, Qt::ControlModifier);
    }
    QTEST(E().state.cellPixels, "cellPixels");
    MapCell cell = CellAt(E().state, cursor.x(), cursor.y());
    QCOMPARE(cell.x, std::int64_t{120});
    QCOMPARE(cell.y, std::int64_t{103});
    QCOMPARE(CellsHolding(E().map(), 0).size(), 256 * 256);
  }

  // A fast drag (the cursor jumping from cell to cell) paints every cell of the line between,
  // each column of this shallow line once.
  void fastDragPaintsAContinuousLine() {
    E().state.brush[0][0] = 6;
    QTest::mousePress(&E().area, Qt::LeftButton, {}, ViewPixel(1, 1));
    QTest::mouseMove(&E().area, ViewPixel(20, 10));
    QTest::mouseMove(&E().area, ViewPixel(20, 30));
    QTest::mouseRelease(&E().area, Qt::LeftButton, {}, ViewPixel(20, 30));
    QStringList painted = CellsHolding(E().map(), 6);
    QCOMPARE(painted.size(), 20 + 20);  // (1,1)..(20,10), then (20,11)..(20,30)
    for (int x = 1; x <= 20; ++x) {
      QVERIFY2(!painted.filter(QRegularExpression(QString("^%1,").arg(x))).isEmpty(),
               qPrintable(QString::number(x)));
    }
    for (int y = 10; y <= 30; ++y) QVERIFY(painted.contains(QString("20,%1").arg(y)));
    QVERIFY(E().session.Undo());
    QVERIFY(CellsHolding(E().map(), 6).isEmpty());
  }

  // A rectangle (Alt+drag, or a drag with the rectangle tool) is filled with the brush's
  // pattern from its top-left cell, and undoes as one step.
  void rectangleFillIsOneStep_data() {
    QTest::addColumn<bool>("withAlt");
    QTest::newRow("Alt+drag") << true;
    QTest::newRow("rectangle tool") << false;
  }
  void rectangleFillIsOneStep() {
    QFETCH(bool, withAlt);
    E().state.brushSize = 2;
    E().state.brush[0][0] = 1;
    E().state.brush[1][0] = 2;
    E().state.brush[0][1] = 3;
    E().state.brush[1][1] = 4;
    SetChip(E().map(), 9, 9, 50);  // inside: overwritten
    E().document.history().Clear();
    if (!withAlt) QTest::keyClick(&E().area, Qt::Key_R);
    Qt::KeyboardModifiers modifiers = withAlt ? Qt::AltModifier : Qt::NoModifier;
    // Dragged from the bottom-right corner (12, 10) to the top-left one (7, 8).
    QTest::mousePress(&E().area, Qt::LeftButton, modifiers, ViewPixel(12, 10));
    QTest::mouseMove(&E().area, ViewPixel(9, 9));
    QCOMPARE(ChipAt(E().map(), 12, 10), 0);  // filled on release
    QTest::mouseRelease(&E().area, Qt::LeftButton, modifiers, ViewPixel(7, 8));
    for (int x = 7; x <= 12; ++x) {
      for (int y = 8; y <= 10; ++y) {
        int expected = 1 + (x - 7) % 2 + 2 * ((y - 8) % 2);
        QCOMPARE(ChipAt(E().map(), x, y), expected);
      }
    }
    QCOMPARE(CellsHolding(E().map(), 0).size(), 256 * 256 - 18);
    QVERIFY(E().session.Undo());
    QCOMPARE(CellsHolding(E().map(), 0).size(), 256 * 256 - 1);
    QCOMPARE(ChipAt(E().map(), 9, 9), 50);
    QVERIFY(!E().document.HasUnsavedChanges());
    QVERIFY(!E().session.Undo());
  }

  // The flood fill tool fills the area of one chip connected to the clicked cell (not through
  // corners, not past the map's size) and undoes as one step.
  void floodFillIsOneStep() {
    QTest::keyClick(&E().area, Qt::Key_F);  // before the map shrinks: keys apply the scroll limit
    QCOMPARE(int(E().state.tool), int(PaintTool::kFill));
    E().map().width = 40;
    E().map().height = 30;
    // A wall of chip 7 around cells (10..14, 10..12), with a gap only at a corner.
    for (int x = 9; x <= 15; ++x) {
      SetChip(E().map(), x, 9, 7);
      SetChip(E().map(), x, 13, 7);
    }
    for (int y = 9; y <= 13; ++y) {
      SetChip(E().map(), 9, y, 7);
      SetChip(E().map(), 15, y, 7);
    }
    SetChip(E().map(), 15, 13, 0);  // touches the inside only at a corner
    E().document.history().Clear();
    E().state.brush[0][0] = 5;
    QTest::mouseClick(&E().area, Qt::LeftButton, {}, ViewPixel(12, 11));
    QCOMPARE(CellsHolding(E().map(), 5).size(), 5 * 3);
    QCOMPARE(ChipAt(E().map(), 10, 10), 5);
    QCOMPARE(ChipAt(E().map(), 14, 12), 5);

    // Outside the wall: every empty cell of the 40 x 30 map, and none beyond it.
    E().state.brush[0][0] = 2;
    QTest::mouseClick(&E().area, Qt::LeftButton, {}, ViewPixel(1, 1));
    QCOMPARE(CellsHolding(E().map(), 2).size(), 40 * 30 - 15 - 19);  // 19 wall cells
    QCOMPARE(ChipAt(E().map(), 15, 13), 2);
    QCOMPARE(ChipAt(E().map(), 40, 0), 0);
    QCOMPARE(ChipAt(E().map(), 0, 30), 0);
    QVERIFY(E().session.Undo());
    QVERIFY(CellsHolding(E().map(), 2).isEmpty());
    QCOMPARE(CellsHolding(E().map(), 5).size(), 15);
    QVERIFY(E().session.Undo());
    QVERIFY(CellsHolding(E().map(), 5).isEmpty());
    QCOMPARE(CellsHolding(E().map(), 7).size(), 19);
  }

  void numberKeysSetTheBrushSizeAndEscapeAsksToQuit() {
    const std::pair<Qt::Key, int> keys[] = {
        {Qt::Key_5, 16}, {Qt::Key_3, 4}, {Qt::Key_4, 8}, {Qt::Key_2, 2}, {Qt::Key_1, 1}};
    for (auto [key, size] : keys) {
      QTest::keyClick(&E().area, key);
      QCOMPARE(E().state.brushSize, size);
    }
    QSignalSpy quit(&E().area, &EditAreaWidget::quitRequested);
    QTest::keyClick(&E().area, Qt::Key_Escape);
    QCOMPARE(quit.count(), 1);
  }

  // Placement 0 calls 2, placement 4 calls 3; deleting 2 lowers only references above 2.
  void shiftClickDeletesAndRenumbers() {
    E().AddPlacements({Placement(1, 1, 2), Placement(2, 1, 0), Placement(3, 1, 1),
                       Placement(4, 1, 0), Placement(5, 1, 3)});
    QTest::mouseClick(&E().area, Qt::LeftButton, Qt::ShiftModifier, ViewPixel(3, 1));
    QCOMPARE(E().map().placementCount, 4);
    QCOMPARE(E().map().placements[0].calledEnemy, 2);
    QCOMPARE(E().map().placements[3].calledEnemy, 2);
    QCOMPARE(E().map().placements[3].x, 5);
    QCOMPARE(E().map().placements[2].x, 4);
    QCOMPARE(CommentText(E().document.comments(), 2), std::string("敵3"));
    QCOMPARE(CommentText(E().document.comments(), 3), std::string("敵4"));
    QCOMPARE(CommentText(E().document.comments(), 4), std::string("敵4"));  // old bytes stay
    QCOMPARE(int(E().state.editMode), int(kModePaint));

    QVERIFY(E().session.Undo());
    QCOMPARE(E().map().placementCount, 5);
    QCOMPARE(E().map().placements[4].calledEnemy, 3);
    QCOMPARE(CommentText(E().document.comments(), 2), std::string("敵2"));
  }

  void shiftClickOnAnEmptyCellChangesNothing() {
    E().AddPlacements({Placement(1, 1, 0)});
    QByteArray before = DocumentBytes(E().document);
    QTest::mouseClick(&E().area, Qt::LeftButton, Qt::ShiftModifier, ViewPixel(7, 7));
    QCOMPARE(DocumentBytes(E().document), before);
    QVERIFY(!E().session.Undo());
  }

  // Ctrl-click on a cell of two placements edits the lower index, with the window in the
  // dialog mode while it is open.
  void ctrlClickEditsTheFirstPlacementOnTheCell() {
    E().AddPlacements({Placement(9, 9, 0), Placement(4, 4, 0), Placement(4, 4, 0)});
    E().dialogs.dataAnswers.push_back([this](const FakeDialogs::DataCall&) {
      E().map().placements[1].onDefeat = 3;
      return EnemyDataResult::kStored;
    });
    QTest::mouseClick(&E().area, Qt::LeftButton, Qt::ControlModifier, ViewPixel(4, 4));
    QCOMPARE(E().dialogs.dataCalls.size(), size_t(1));
    QCOMPARE(E().dialogs.dataCalls[0].index, 1);
    QVERIFY(!E().dialogs.dataCalls[0].isNew);
    QCOMPARE(E().dialogs.modesSeen, std::vector<EditMode>{kModeEnemyDialog});
    QCOMPARE(int(E().state.editMode), int(kModePaint));
    QVERIFY(E().dialogs.listCalls.empty());
    QVERIFY(E().session.Undo());
    QCOMPARE(E().map().placements[1].onDefeat, 0u);
  }

  void placingOnAnEmptyCell_data() {
    QTest::addColumn<int>("choice");  // -2 nothing, -1 new, else a placement to copy
    QTest::addColumn<int>("count");
    QTest::newRow("new") << -1 << 3;
    QTest::newRow("copy of 0") << 0 << 3;
    QTest::newRow("nothing chosen") << -2 << 2;
  }
  void placingOnAnEmptyCell() {
    QFETCH(int, choice);
    E().AddPlacements({Placement(1, 2, 1, 0x30), Placement(2, 2, 0)});
    E().dialogs.listAnswers.push_back(
        choice == -2   ? EnemyListChoice{}
        : choice == -1 ? EnemyListChoice{EnemyListChoice::Kind::kNew, -1}
                       : EnemyListChoice{EnemyListChoice::Kind::kPlacement, choice});
    E().dialogs.dataAnswers.push_back([this](const FakeDialogs::DataCall& call) {
      PlacementDraft draft{.x = call.x, .y = call.y, .comment = "新しい敵"};
      StorePlacement(E().map(), E().document.comments(), call.index, draft, call.isNew);
      return EnemyDataResult::kStored;
    });
    E().session.BeginPlacing();  // the menu's mode: no Ctrl needed
    QTest::mouseClick(&E().area, Qt::LeftButton, {}, ViewPixel(6, 7));
    QCOMPARE(E().dialogs.listCalls.size(), size_t(1));
    QCOMPARE(int(E().dialogs.listCalls[0].role), int(EnemyListRole::kPlace));
    QCOMPARE(E().dialogs.listCalls[0].leaveOut, -1);
    QTEST(E().map().placementCount, "count");
    if (choice == -1) {
      QCOMPARE(E().dialogs.dataCalls[0].index, 2);
      QVERIFY(E().dialogs.dataCalls[0].isNew);
      QCOMPARE(CommentText(E().document.comments(), 2), std::string("新しい敵"));
    }
    if (choice == 0) {
      QCOMPARE(E().map().placements[2].partMask[0], 0x30u);
      QCOMPARE(E().map().placements[2].calledEnemy, 1);
      QCOMPARE(CommentText(E().document.comments(), 2), std::string("敵0"));
    }
    if (choice != -2) {
      QCOMPARE(E().map().placements[2].x, 6);
      QCOMPARE(E().map().placements[2].y, 7);
    }
    QCOMPARE(int(E().state.editMode), int(kModePaint));
  }

  void copyingIntoAFullTableIsRefused() {
    for (int i = 0; i < kMaxPlacements; ++i) E().AddPlacements({Placement(i % 200, 0, 0)});
    QByteArray before = DocumentBytes(E().document);
    E().dialogs.listAnswers.push_back({EnemyListChoice::Kind::kPlacement, 5});
    QTest::mouseClick(&E().area, Qt::LeftButton, Qt::ControlModifier, ViewPixel(40, 40));
    QCOMPARE(DocumentBytes(E().document), before);
    QCOMPARE(E().prompts.notices.size(), 1);
    QVERIFY(E().prompts.notices[0].contains("128"));
  }

  // "座標移動" leaves the window waiting for the new cell; the next click moves the placement.
  void moveWaitsForTheNextClick() {
    E().AddPlacements({Placement(2, 2, 0), Placement(3, 3, 0)});
    E().dialogs.dataAnswers.push_back(
        [](const FakeDialogs::DataCall&) { return EnemyDataResult::kMove; });
    QTest::mouseClick(&E().area, Qt::LeftButton, Qt::ControlModifier, ViewPixel(3, 3));
    QCOMPARE(int(E().state.editMode), int(kModeMoveEnemy));
    QCOMPARE(E().map().placements[1].x, 3);
    QTest::mouseClick(&E().area, Qt::LeftButton, {}, ViewPixel(20, 21));
    QCOMPARE(E().map().placements[1].x, 20);
    QCOMPARE(E().map().placements[1].y, 21);
    QCOMPARE(int(E().state.editMode), int(kModePaint));
    QCOMPARE(ChipAt(E().map(), 20, 21), 0);  // the click did not paint
    QVERIFY(E().session.Undo());
    QCOMPARE(E().map().placements[1].x, 3);
  }

  void deleteFromTheDataDialog() {
    E().AddPlacements({Placement(2, 2, 0), Placement(3, 3, 0), Placement(4, 4, 2)});
    E().dialogs.dataAnswers.push_back(
        [](const FakeDialogs::DataCall&) { return EnemyDataResult::kDelete; });
    QTest::mouseClick(&E().area, Qt::LeftButton, Qt::ControlModifier, ViewPixel(3, 3));
    QCOMPARE(E().map().placementCount, 2);
    QCOMPARE(E().map().placements[1].calledEnemy, 1);
    QCOMPARE(int(E().state.editMode), int(kModePaint));
  }

  // Start cell and map size are single steps; a new step after an undo drops the redo.
  void undoAndRedoStartCellAndSize() {
    E().session.BeginStartCellPick();
    QTest::mouseClick(&E().area, Qt::LeftButton, {}, ViewPixel(12, 13));
    QCOMPARE(E().map().startX, 12);
    QCOMPARE(E().map().startY, 13);
    QCOMPARE(ChipAt(E().map(), 12, 13), 0);
    E().dialogs.settingsAnswer = [this] { E().map().width = 80; };
    E().session.OpenSettings();
    QCOMPARE(E().map().width, 80);
    QVERIFY(E().session.Undo());
    QCOMPARE(E().map().width, 256);
    QCOMPARE(E().map().startX, 12);
    QVERIFY(E().session.Undo());
    QCOMPARE(E().map().startX, 0);
    QVERIFY(E().session.Redo());
    QCOMPARE(E().map().startX, 12);
    E().dialogs.settingsAnswer = [this] { E().map().height = 7; };
    E().session.OpenSettings();
    QVERIFY(!E().session.Redo());
    QCOMPARE(E().map().width, 256);
    QCOMPARE(E().map().height, 7);
  }

  // Only the latest steps are kept; once the saved state is out of reach the map stays
  // "unsaved" however far it is undone.
  void historyKeepsTheLatestSteps() {
    EditHistory& history = E().document.history();
    int steps = int(EditHistory::kMaxSteps) + 3;
    for (int i = 1; i <= steps; ++i) {
      history.Begin();
      E().map().startX = i;
      QVERIFY(history.Commit());
    }
    int undone = 0;
    while (E().session.Undo()) ++undone;
    QCOMPARE(undone, int(EditHistory::kMaxSteps));
    QCOMPARE(E().map().startX, 3);
    QVERIFY(E().document.HasUnsavedChanges());
    while (E().session.Redo()) {}
    QCOMPARE(E().map().startX, steps);
  }

  // A settings dialog closed without a change records no step.
  void unchangedDialogsRecordNothing() {
    E().session.OpenSettings();
    E().AddPlacements({Placement(2, 2, 0)});
    QTest::mouseClick(&E().area, Qt::LeftButton, Qt::ControlModifier, ViewPixel(2, 2));
    QVERIFY(!E().session.Undo());
    QVERIFY(!E().document.HasUnsavedChanges());
  }
};

}  // namespace dusk

QTEST_MAIN(dusk::EditingTest)
#include "editing_test.moc"
