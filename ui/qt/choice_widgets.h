// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widgets of the controls a learner chooses with: check boxes, combo boxes and list boxes.
// Each reports the learner's change and follows its control without echoing it back.

#include "ui/control.h"

#include <QWidget>

#include <functional>

namespace shuhai::qt {

// `toggled` runs when the learner checks or clears the box (by mouse, key or accessibility
// tool); `chosen` when the learner picks another item (-1: none).
QWidget* createCheckBox(QWidget* parent, std::function<void()> toggled);
QWidget* createComboBox(QWidget* parent, std::function<void(int)> chosen);
QWidget* createListBox(QWidget* parent, std::function<void(int)> chosen);

void syncCheckBox(const Control& control, QWidget* widget);
void syncComboBox(const Control& control, QWidget* widget);
void syncListBox(const Control& control, QWidget* widget);

} // namespace shuhai::qt
