// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The widget of a picture control: paints the control's figure (segments, dots, placed texts)
// and offers a screen reader the control's name and description as a graphic.

#include "ui/control.h"

#include <QWidget>

namespace shuhai::qt {

QWidget* createPicture(QWidget* parent);
void syncPicture(const Control& control, QWidget* widget);

} // namespace shuhai::qt
