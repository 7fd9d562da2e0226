#pragma once
// The "基本/画面設定" page: display, difficulty, menu language, processor options and the
// automatic best-time replay.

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
  // Only the device, screen, star and resolution choices: what the page's own OK stores.
  void TakeDisplayChoices(RecordsFile& records) const;

  QComboBox* deviceList() const { return device_; }
  QComboBox* screenList() const { return screen_; }
  QComboBox* starList() const { return stars_; }
  QComboBox* resolutionList() const { return resolution_; }
  QComboBox* difficultyList() const { return difficulty_; }
  QComboBox* languageList() const { return language_; }
  QCheckBox* sseBox() const { return sse_; }
  QCheckBox* amd3DNowBox() const { return amd3DNow_; }

 signals:
  // Enter pressed inside the page: its own (hidden, default) OK.
  void pageOkRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QComboBox* device_;
  QComboBox* screen_;
  QComboBox* stars_;
  QCheckBox* trueColor_;
  QComboBox* resolution_;
  QComboBox* difficulty_;
  QComboBox* language_;
  QCheckBox* sse_;
  QCheckBox* amd3DNow_;
  QCheckBox* autoSaveReplay_;
};

}  // namespace dusk
