// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon, drawn from its SVG: for the windows' title bars and task bar entries, and
// as a small picture a window can show.

#include <QIcon>
#include <QPixmap>

namespace shuhai::qt {

// The icon at the sizes desktops ask for.
QIcon programIcon();
// The icon drawn side × side logical pixels at the given pixel density.
QPixmap programIconPixmap(int side, qreal devicePixelRatio);

} // namespace shuhai::qt
