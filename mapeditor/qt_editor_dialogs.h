#pragma once
// The map window's modal dialogs as real Qt dialogs.

#include "mapeditor/editor_dialogs.h"
#include "mapeditor/map_window_link.h"

class QWidget;

namespace dusk {

class QtEditorDialogs : public EditorDialogs {
 public:
  QtEditorDialogs(MapWindowLink link, QWidget* parent) : link_(link), parent_(parent) {}
  EnemyDataResult RunEnemyData(int index, bool isNew, int x, int y) override;
  EnemyListChoice RunEnemyList(EnemyListRole role, int leaveOut) override;
  void RunSettings() override;

 private:
  MapWindowLink link_;
  QWidget* parent_;
};

}  // namespace dusk
