#pragma once
// Every column of one part row as a labelled value, grouped as the part lists' separators
// group them, so the part lists themselves can stay narrow. The part table is fixed data
// shared with the game, so the values are shown, not edited.

#include <QWidget>
#include <array>

#include "mapeditor/list_texts.h"

class QFormLayout;
class QLabel;

namespace dusk {

class PartDetailPane : public QWidget {
  Q_OBJECT
 public:
  explicit PartDetailPane(QWidget* parent = nullptr);

  // Shows row `number` of the part table; any other number empties the values.
  void ShowPart(int number);
  int shownPart() const { return shownPart_; }

  // The label and value of part list column `column`; nullptr for a column the pane does not
  // show (the hidden columns and the separators).
  const QLabel* nameOf(int column) const { return names_[column]; }
  const QLabel* valueOf(int column) const { return values_[column]; }

 private:
  QWidget* Group(const QString& title, std::initializer_list<int> columns);
  void AddField(QFormLayout* form, int column);
  void ReserveWidestValues();

  int shownPart_ = -1;
  std::array<QLabel*, kPartListColumns> names_{};
  std::array<QLabel*, kPartListColumns> values_{};
};

}  // namespace dusk
