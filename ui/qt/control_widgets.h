// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widgets that show a form's controls, and how each one follows its control's state.

#include "ui/control.h"

#include <QWidget>

#include <functional>

namespace shuhai::qt {

// Creates the widget of a label, text box, button, option button or line. `activated` runs
// when the learner clicks it; `edited` when the learner changes a text box's text.
QWidget* createControlWidget(Control& control, QWidget* parent, std::function<void()> activated,
                             std::function<void(const QString&)> edited);
// Brings the widget in line with the control, without reporting anything back to the form.
void syncControlWidget(const Control& control, QWidget* widget);

QColor toQColor(Rgb colour);

} // namespace shuhai::qt
