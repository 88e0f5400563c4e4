// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/drawing_canvas.h"

#include "ui/form.h"
#include "ui/qt/control_widgets.h"
#include "ui/qt/program_icon.h"

#include <QFontMetrics>
#include <QPainter>

namespace shuhai::qt {

// Auto-filled background makes Qt paint the palette's Window brush behind every paintEvent; that
// brush is the colour or gradient that refresh sets.
DrawingCanvas::DrawingCanvas(const Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    setAutoFillBackground(true);
}

void DrawingCanvas::refresh() {
    QPalette palette = this->palette();
    // Equal top and bottom colours give a flat fill. Otherwise a vertical gradient runs from the
    // top colour at y 0 to the bottom colour at the form's height.
    if (form_.backColour() == form_.backColourBottom()) {
        palette.setColor(QPalette::Window, toQColor(form_.backColour()));
    } else {
        QLinearGradient gradient(0, 0, 0, form_.height());
        gradient.setColorAt(0, toQColor(form_.backColour()));
        gradient.setColorAt(1, toQColor(form_.backColourBottom()));
        palette.setBrush(QPalette::Window, QBrush(gradient));
    }
    setPalette(palette);
    // The accessible name and description are set only for a named drawing; an unnamed one leaves
    // them as they were.
    if (!form_.drawingName().empty()) {
        setAccessibleName(QString::fromStdString(form_.drawingName()));
        setAccessibleDescription(QString::fromStdString(form_.drawing().plainText()));
    }
    update();
}

void DrawingCanvas::paintEvent(QPaintEvent*) {
    if (form_.backIcon()) {
        // A window's small icon is 16 pixels square; it is drawn from the program's SVG icon at
        // the screen's pixel density.
        constexpr int kSmallIcon = 16;
        const qreal ratio = devicePixelRatioF();
        // The pixmap is remade only when it is missing or the density has changed, for example
        // when the window moves from a ratio 1.0 screen to a 2.0 one.
        if (icon_.isNull() || icon_.devicePixelRatio() != ratio)
            icon_ = programIconPixmap(kSmallIcon, ratio);
        QPainter(this).drawPixmap(0, 0, icon_);
    }
    const auto& lines = form_.drawing().lines();
    if (lines.empty())
        return;
    QFont font = this->font();
    if (!form_.drawingFamily().empty())
        font.setFamilies({QString::fromStdString(form_.drawingFamily()), font.family()});
    font.setPointSize(form_.drawingFont().points);
    font.setBold(form_.drawingFont().bold);
    QPainter painter(this);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // Print zones are 14 average characters wide, so a 7-pixel average width gives 98-pixel zones.
    const int zone = 14 * metrics.averageCharWidth();
    int y = metrics.ascent();
    for (const auto& line : lines) {
        int x = 0;
        for (const auto& item : line.items) {
            if (item.toNextZone && zone > 0)
                x = (x / zone + 1) * zone;
            const QString text = QString::fromStdString(item.text);
            painter.setPen(toQColor(item.colour));
            painter.drawText(x, y, text);
            x += metrics.horizontalAdvance(text);
        }
        y += metrics.lineSpacing();
    }
}

} // namespace shuhai::qt
