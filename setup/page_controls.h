#pragma once
// Small helpers the settings pages share: lists whose index is the stored value, check boxes,
// tooltips that stay up long enough to read.

#include <QCheckBox>
#include <QComboBox>
#include <QStringList>
#include <QWidget>

namespace dusk {

// Tooltips stay visible for up to ten seconds.
inline constexpr int kTooltipDurationMs = 10000;

inline void SetPageTooltip(QWidget* widget, const QString& text) {
  widget->setToolTip(text);
  widget->setToolTipDuration(kTooltipDurationMs);
}

inline QComboBox* MakeChoiceList(QWidget* parent, const QStringList& entries) {
  auto* list = new QComboBox(parent);
  list->addItems(entries);
  return list;
}

// Shows a stored value as the list's selection; a value that is not a valid index leaves the
// list without a selection, so that an untouched list later stores -1.
inline void ShowChoice(QComboBox* list, int value) {
  list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
}

inline int TakeChoice(const QComboBox* list) { return list->currentIndex(); }

inline void ShowFlag(QCheckBox* box, int value) { box->setChecked(value != 0); }
inline int TakeFlag(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace dusk
