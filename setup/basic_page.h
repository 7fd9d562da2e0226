#pragma once
// The "基本/画面設定" page: display, difficulty, menu language, processor options and the
// automatic best-time replay. Enter on the page reaches the dialog's default button
// ("設定終了"), which stores every page's settings.

#include <QWidget>

#include "shared/records/records_file.h"

class QCheckBox;
class QComboBox;

namespace dusk {

class BasicPage : public QWidget {
  Q_OBJECT
 public:
  explicit BasicPage(QWidget* parent = nullptr);

  void ShowRecords(const RecordsFile& records);
  void TakeSettings(RecordsFile& records) const;

  QComboBox* deviceList() const { return device_; }
  QComboBox* screenList() const { return screen_; }
  QComboBox* starList() const { return stars_; }
  QCheckBox* trueColorBox() const { return trueColor_; }
  QCheckBox* integerScaleBox() const { return integerScale_; }
  QComboBox* resolutionList() const { return resolution_; }
  QComboBox* difficultyList() const { return difficulty_; }
  QComboBox* languageList() const { return language_; }
  QCheckBox* sseBox() const { return sse_; }
  QCheckBox* amd3DNowBox() const { return amd3DNow_; }
  QCheckBox* showGhostBox() const { return showGhost_; }

 private:
  QComboBox* device_;
  QComboBox* screen_;
  QComboBox* stars_;
  QCheckBox* trueColor_;
  QCheckBox* integerScale_;
  QComboBox* resolution_;
  QComboBox* difficulty_;
  QComboBox* language_;
  QCheckBox* sse_;
  QCheckBox* amd3DNow_;
  QCheckBox* autoSaveReplay_;
  QCheckBox* showGhost_;
};

}  // namespace dusk
