// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget of a table control: a read-only view of its rows under its column headings, read
// by screen readers as a table.

#include "ui/control.h"

#include <QWidget>

namespace shuhai::qt {

QWidget* createTable(QWidget* parent);
// Shows the control's columns and rows; the columns are fitted to their contents within the
// control's width whenever the rows, the width or the font change.
void syncTable(const Control& control, QWidget* widget);

} // namespace shuhai::qt
