// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widgets that show a form's controls, and how each one follows its control's state.

#include "ui/control.h"

#include <QWidget>

#include <functional>

namespace shuhai::qt {

// What the learner does to a control's widget, handed on to the form.
struct WidgetEvents {
    // A click of a label, button or option button; a check box checked or cleared.
    std::function<void()> activated;
    // A text box's text changed by the learner.
    std::function<void(const QString&)> edited;
    // Another item of a combo or list box picked by the learner (-1: none).
    std::function<void(int)> chosen;
};

// Creates the widget of a control shown in the window's client area; nullptr for the kinds
// that live elsewhere (menus, the status bar).
QWidget* createControlWidget(Control& control, QWidget* parent, WidgetEvents events);
// Brings the widget in line with the control, without reporting anything back to the form.
void syncControlWidget(const Control& control, QWidget* widget);

QColor toQColor(Rgb colour);

} // namespace shuhai::qt
