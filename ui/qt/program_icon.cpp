// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/program_icon.h"

#include "program_icon_svg.h"

#include <QPainter>
#include <QSvgRenderer>

namespace shuhai::qt {

QPixmap programIconPixmap(int side, qreal devicePixelRatio) {
    // Renders at physical size and then tags the ratio, so side 16 at ratio 1.5 gives a 24-pixel
    // pixmap drawn as 16 logical pixels.
    const int pixels = qRound(side * devicePixelRatio);
    QPixmap pixmap(pixels, pixels);
    // A transparent fill keeps the area outside the SVG's shapes see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QByteArray(kProgramIconSvg)).render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QIcon programIcon() {
    QIcon icon;
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(programIconPixmap(side, 1.0));
    return icon;
}

} // namespace shuhai::qt
