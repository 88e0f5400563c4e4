// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/table_widget.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <limits>

namespace shuhai::qt {

namespace {

// The control's columns and rows as Qt's views read them; a new content resets the model.
class RowsModel : public QAbstractTableModel {
public:
    explicit RowsModel(QObject* parent) : QAbstractTableModel(parent) {}

    // False when the content is the one already shown.
    bool setContent(const std::vector<std::string>& columns,
                    const std::vector<std::vector<std::string>>& rows) {
        if (columns == columns_ && rows == rows_)
            return false;
        beginResetModel();
        columns_ = columns;
        rows_ = rows;
        endResetModel();
        return true;
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const auto& row = rows_[static_cast<std::size_t>(index.row())];
        const auto column = static_cast<std::size_t>(index.column());
        return column < row.size() ? QString::fromStdString(row[column]) : QString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Vertical)
            return section + 1;
        return section < static_cast<int>(columns_.size())
                   ? QString::fromStdString(columns_[static_cast<std::size_t>(section)])
                   : QString();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
};

class TableView : public QTableView {
public:
    explicit TableView(QWidget* parent) : QTableView(parent), rows_(new RowsModel(this)) {
        setModel(rows_);
        setEditTriggers(NoEditTriggers);
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        // Tab leaves the table for the next control instead of walking its cells.
        setTabKeyNavigation(false);
        setWordWrap(false);
        verticalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
        horizontalHeader()->setHighlightSections(false);
    }

    void follow(const Control& control) {
        const bool reset = rows_->setContent(control.columns(), control.rows());
        const int width = control.geometry().w;
        if (reset || width != fittedWidth_ || font() != fittedFont_)
            fitColumns(width);
    }

private:
    // Each column as wide as its heading and cells, measured here rather than by the view,
    // which measures only the rows on screen and only once it has been laid out. When they do
    // not fit, the widest give up space first, so that short columns (a date, a count) stay
    // whole and the long texts are cut.
    void fitColumns(int width) {
        fittedWidth_ = width;
        fittedFont_ = font();
        const int count = rows_->columnCount();
        if (count == 0)
            return;
        const QFontMetrics metrics(font());
        const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) +
                            2 * metrics.averageCharWidth();
        std::vector<int> wanted(static_cast<std::size_t>(count));
        for (int c = 0; c < count; ++c) {
            int w = horizontalHeader()->sectionSizeHint(c);
            for (int r = 0; r < rows_->rowCount(); ++r)
                w = std::max(w, metrics.horizontalAdvance(rows_->index(r, c).data().toString()) +
                                    padding);
            wanted[static_cast<std::size_t>(c)] = w;
        }
        const int room = width - 2 * frameWidth() -
                         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        const int cap = widest(wanted, room);
        const int least = horizontalHeader()->minimumSectionSize();
        for (int c = 0; c < count; ++c)
            setColumnWidth(c, std::max(least, std::min(wanted[static_cast<std::size_t>(c)], cap)));
    }

    // The widest a column may be for all of them to fit in the room.
    static int widest(std::vector<int> wanted, int room) {
        std::sort(wanted.begin(), wanted.end());
        int left = room;
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            const int share = left / static_cast<int>(wanted.size() - i);
            if (wanted[i] > share)
                return share;
            left -= wanted[i];
        }
        return std::numeric_limits<int>::max();
    }

    RowsModel* rows_;
    int fittedWidth_ = -1;
    QFont fittedFont_;
};

} // namespace

QWidget* createTable(QWidget* parent) {
    return new TableView(parent);
}

void syncTable(const Control& control, QWidget* widget) {
    static_cast<TableView*>(widget)->follow(control);
}

} // namespace shuhai::qt
