// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/choice_widgets.h"

#include "ui/qt/control_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace shuhai::qt {

namespace {

// Converts each UTF-8 string in order, reserving room up front so the list is not regrown on every
// item.
QStringList toQStrings(const std::vector<std::string>& items) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& item : items)
        list << QString::fromStdString(item);
    return list;
}

} // namespace

QWidget* createCheckBox(QWidget* parent, std::function<void()> toggled) {
    auto* box = new QCheckBox(parent);
    // Toggled, not clicked: an accessibility tool's toggle action changes the state without a
    // click. The form's own changes arrive with the signals blocked.
    QObject::connect(box, &QCheckBox::toggled, [toggled] { toggled(); });
    return box;
}

// The box is not editable, so the learner can only change its index. currentIndexChanged hands
// that index straight to chosen.
QWidget* createComboBox(QWidget* parent, std::function<void(int)> chosen) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    QObject::connect(combo, &QComboBox::currentIndexChanged, chosen);
    return combo;
}

// With single selection, at most one item is selected, and chosen gets its row or -1 when the
// selection is cleared.
QWidget* createListBox(QWidget* parent, std::function<void(int)> chosen) {
    auto* list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection, not the current row: a list can have a current row with nothing selected.
    QObject::connect(list, &QListWidget::itemSelectionChanged, [list, chosen] {
        const QList<QListWidgetItem*> selected = list->selectedItems();
        chosen(selected.isEmpty() ? -1 : list->row(selected.first()));
    });
    return list;
}

void syncCheckBox(const Control& control, QWidget* widget) {
    auto* box = static_cast<QCheckBox*>(widget);
    // The blocker keeps setChecked from emitting toggled, so the form's own change is not reported
    // back as the learner's.
    const QSignalBlocker block(box);
    box->setText(QString::fromStdString(control.text()));
    box->setChecked(control.checked());
    QPalette palette = box->palette();
    palette.setColor(QPalette::WindowText, toQColor(control.foreColour()));
    box->setPalette(palette);
}

void syncComboBox(const Control& control, QWidget* widget) {
    auto* combo = static_cast<QComboBox*>(widget);
    const QSignalBlocker block(combo);
    const QStringList items = toQStrings(control.items());
    // The items are compared before any rebuild, because clearing and refilling would reset the
    // current index for nothing. The box is rebuilt only when the count or any single text
    // differs.
    bool same = combo->count() == items.size();
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == items[i];
    if (!same) {
        combo->clear();
        combo->addItems(items);
    }
    // An index of -1 leaves the combo showing no item.
    combo->setCurrentIndex(control.selectedIndex());
}

void syncListBox(const Control& control, QWidget* widget) {
    auto* list = static_cast<QListWidget*>(widget);
    const QSignalBlocker block(list);
    const QStringList items = toQStrings(control.items());
    // The same comparison as for the combo box keeps the rows and the scroll position when the
    // items are unchanged.
    bool same = list->count() == items.size();
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == items[i];
    if (!same) {
        list->clear();
        list->addItems(items);
    }
    const int index = control.selectedIndex();
    // A negative index means nothing is chosen, so the selection is cleared and the current row is
    // left alone.
    if (index < 0) {
        list->clearSelection();
        return;
    }
    // ClearAndSelect makes the row both current and the only selected one. Scrolling then brings
    // it into view.
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
}

} // namespace shuhai::qt
