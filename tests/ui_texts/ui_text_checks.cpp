/*
 * Walks a window's widget tree and checks its texts for language and for fit.
 * LanguageAndFitProblems joins two paths: ShownTexts gathers strings that OtherLanguageTexts
 * filters, while CutTexts compares font measurements with the widgets' actual geometry. Both paths
 * skip widgets that fail Shown and read labels through PlainLabelText. The window must already be
 * laid out at its final size, since the fit checks read current widths and heights.
 */
#include "tests/ui_texts/ui_text_checks.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QXmlStreamReader>

#include "platform/qt/qt_translations.h"
#include "platform/ui_language.h"

namespace dusk {
namespace {

// Blank texts are dropped, but kept ones stay untrimmed so that exact comparison with catalog
// entries still works.
void AddText(QStringList& texts, const QString& text) {
  if (!text.trimmed().isEmpty()) texts << text;
}

// Follows the label's own choice between rich and plain text, so that markup tags are neither
// reported as text nor measured as width.
QString PlainLabelText(const QLabel* label) {
  if (label->textFormat() == Qt::RichText ||
      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
  return label->text();
}

// Visits the rows directly under the root index, with headings first; children of tree items are
// not entered. A view without a model adds nothing.
void AddModelTexts(QStringList& texts, const QAbstractItemModel* model) {
  if (!model) return;
  for (int c = 0; c < model->columnCount(); ++c)
    AddText(texts, model->headerData(c, Qt::Horizontal).toString());
  for (int r = 0; r < model->rowCount(); ++r) {
    for (int c = 0; c < model->columnCount(); ++c) {
      const QModelIndex index = model->index(r, c);
      AddText(texts, index.data(Qt::DisplayRole).toString());
      AddText(texts, index.data(Qt::ToolTipRole).toString());
    }
  }
}

// Shown: visible in the window, not only existing in it.
bool Shown(const QWidget* widget, const QWidget* window) {
  // isVisibleTo asks whether the widget would appear if the window were shown, so the window
  // itself need not be on screen.
  return widget == window || (widget->isVisibleTo(window) && widget->width() > 0);
}

QString Describe(const QWidget* widget, const QString& text, int needed, int has) {
  return QString("%1 \"%2\": needs %3, has %4")
      .arg(widget->metaObject()->className(), text)
      .arg(needed)
      .arg(has);
}

}  // namespace

// The application object must exist before this call, because the instance pointer is
// dereferenced.
void UseLanguage(const QString& catalog, const QString& code) {
  SetLanguageOverride(code.toStdString());
  InstallTranslations(*QCoreApplication::instance(), catalog, code);
}

QStringList ShownTexts(const QWidget* window) {
  QStringList texts;
  AddText(texts, window->windowTitle());
  // findChildren returns descendants only, so the window is put in the list by hand.
  QList<const QWidget*> widgets{window};
  for (const QWidget* child : window->findChildren<QWidget*>()) widgets << child;
  for (const QWidget* widget : widgets) {
    if (!Shown(widget, window)) continue;
    AddText(texts, widget->toolTip());
    AddText(texts, widget->statusTip());
    if (auto* label = qobject_cast<const QLabel*>(widget)) AddText(texts, PlainLabelText(label));
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) AddText(texts, button->text());
    if (auto* group = qobject_cast<const QGroupBox*>(widget)) AddText(texts, group->title());
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      AddText(texts, edit->text());
      AddText(texts, edit->placeholderText());
    }
    // Every entry counts, not just the current one, because the reader sees them all when the list
    // opens.
    if (auto* list = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < list->count(); ++i) AddText(texts, list->itemText(i));
    }
    if (auto* bar = qobject_cast<const QTabBar*>(widget)) {
      for (int i = 0; i < bar->count(); ++i) {
        AddText(texts, bar->tabText(i));
        AddText(texts, bar->tabToolTip(i));
      }
    }
    // A table's header views are item views on the same model, so texts can be collected more than
    // once; OtherLanguageTexts removes the repeats.
    if (auto* view = qobject_cast<const QAbstractItemView*>(widget))
      AddModelTexts(texts, view->model());
  }
  for (const QAction* action : window->findChildren<QAction*>()) {
    if (action->isSeparator()) continue;
    AddText(texts, action->text());
    // Without a tooltip of its own, an action derives one from its text: "&Open" gives "Open".
    // Such a copy is left out.
    AddText(texts, action->toolTip() == QString(action->text()).remove('&') ? QString()
                                                                             : action->toolTip());
    AddText(texts, action->statusTip());
  }
  return texts;
}

QStringList EnglishOnlyTexts(const QString& tsPath) {
  QStringList english;
  QFile file(tsPath);
  if (!file.open(QIODevice::ReadOnly)) return {"cannot read " + tsPath};
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    // False here means an end tag was reached, not the end of the file. Going on until atEnd is
    // what carries the loop through sibling and nested elements; a parse error also makes atEnd
    // true.
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == u"source") {
      // Kept until the translation element of the same message, which follows its source in a .ts
      // file.
      source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      const QString translation = xml.readElementText();
      // A translation equal to its source is correct in both languages, so it can't serve as
      // evidence of English.
      if (!translation.isEmpty() && translation != source) english << translation;
    }
  }
  return english;
}

QStringList OtherLanguageTexts(const QStringList& texts, const QString& code,
                               const QStringList& englishOnly) {
  // Kana, kanji, and the full-width forms and punctuation that come with them.
  static const QRegularExpression japanese(
      "[\\x{3000}-\\x{30FF}\\x{3400}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]");
  QStringList found;
  for (const QString& text : texts) {
    // The two directions differ because Japanese windows may rightly contain Latin letters: there
    // only an exact match with a known English translation counts. Any code other than "ja" is
    // judged by script, so "保存" is reported under "en".
    const bool other = code == "ja" ? englishOnly.contains(text) : text.contains(japanese);
    if (other && !found.contains(text)) found << text;
  }
  return found;
}

QStringList CutTexts(const QWidget* window) {
  QStringList cut;
  const QRect windowRect = window->rect();
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    // Child dialogs and popups are windows with their own frame, so this window's bounds don't
    // apply to them.
    if (!Shown(widget, window) || widget->isWindow()) continue;
    const QFontMetrics metrics = widget->fontMetrics();
    // Nothing reaches out of the window: a window too small for its layout cuts its edge.
    const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // Only direct children are reported, so one overflow isn't repeated for everything nested in
    // it. The figures are right edges even when another side sticks out; a window 400 wide has its
    // right edge at 399.
    if (!windowRect.contains(inWindow) && widget->parentWidget() == window)
      cut << Describe(widget, "(outside the window)", inWindow.right(), windowRect.right());
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
      // Wrapped text has no fixed line width to compare, and a label with a pixmap shows no text.
      if (label->wordWrap() || label->pixmap().isNull() == false) continue;
      QString shown = PlainLabelText(label);
      // A label with a buddy draws its mnemonic "&" as an underline, not as a character.
      if (label->buddy()) shown.replace(QRegularExpression("&(.)"), "\\1");
      const QStringList lines = shown.split('\n');
      // An unset indent is -1 and must not add room, hence qMax. With contents 120 wide, margin 4
      // and indent 10, the room is 120 - 8 - 10 = 102.
      const int room = label->contentsRect().width() - 2 * label->margin() -
                       qMax(0, label->indent());
      for (const QString& line : lines) {
        const int needed = metrics.horizontalAdvance(line);
        if (needed > room) cut << Describe(widget, line, needed, room);
      }
      const int height = static_cast<int>(lines.size()) * metrics.lineSpacing();
      // The last line needs no leading below it, so one leading is given back, plus a pixel of
      // tolerance. Two lines with spacing 18 and leading 2 make 36: a height of 33 passes and 32
      // is reported.
      if (height > label->contentsRect().height() + metrics.leading() + 1)
        cut << Describe(widget, lines.join(" / ") + " (height)", height,
                        label->contentsRect().height());
    } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      if (qobject_cast<const QToolButton*>(widget) || button->text().isEmpty()) continue;
      // The size hint includes the style's frame and padding, which the bare text width would
      // miss.
      const int needed = button->sizeHint().width();
      if (needed > button->width())
        cut << Describe(widget, button->text(), needed, button->width());
    } else if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
      const int needed = metrics.horizontalAdvance(group->title());
      if (needed > group->width()) cut << Describe(widget, group->title(), needed, group->width());
    } else if (auto* list = qobject_cast<const QComboBox*>(widget)) {
      QStyleOptionComboBox option;
      // initFrom copies only general widget state, so editable is set separately. The style then
      // gives the text field's width without the arrow and frame.
      option.initFrom(list);
      option.editable = list->isEditable();
      const int room = list->style()
                           ->subControlRect(QStyle::CC_ComboBox, &option,
                                            QStyle::SC_ComboBoxEditField, list)
                           .width();
      for (int i = 0; i < list->count(); ++i) {
        const int needed = metrics.horizontalAdvance(list->itemText(i));
        if (needed > room) cut << Describe(widget, list->itemText(i), needed, room);
      }
    } else if (auto* bar = qobject_cast<const QTabBar*>(widget)) {
      for (int i = 0; i < bar->count(); ++i) {
        const int needed = metrics.horizontalAdvance(bar->tabText(i));
        const QRect tab = bar->tabRect(i);
        // Equality counts as cut because a tab needs padding around its text. The second test
        // catches tabs pushed beyond the bar's edge.
        if (needed >= tab.width() || !bar->rect().contains(tab))
          cut << Describe(widget, bar->tabText(i), needed, tab.width());
      }
    } else if (auto* header = qobject_cast<const QHeaderView*>(widget)) {
      if (header->orientation() != Qt::Horizontal || !header->model()) continue;
      const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
      for (int c = 0; c < header->count(); ++c) {
        // A hidden section has size 0 and would otherwise be reported as cut.
        if (header->isSectionHidden(c)) continue;
        const QString text = header->model()->headerData(c, Qt::Horizontal).toString();
        const int needed = header->fontMetrics().horizontalAdvance(text) + margin;
        if (needed > header->sectionSize(c))
          cut << Describe(widget, text, needed, header->sectionSize(c));
      }
    }
  }
  return cut;
}

QStringList LanguageAndFitProblems(const QWidget* window, const QString& name,
                                   const QString& code, const QStringList& englishOnly) {
  QStringList problems;
  for (const QString& text : OtherLanguageTexts(ShownTexts(window), code, englishOnly))
    problems << name + ": other language: " + text;
  for (const QString& text : CutTexts(window)) problems << name + ": cut: " + text;
  return problems;
}

}  // namespace dusk
