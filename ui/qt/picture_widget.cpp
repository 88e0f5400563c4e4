// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/picture_widget.h"

#include "ui/qt/control_widgets.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>

#include <optional>
#include <variant>

namespace shuhai::qt {

namespace {

// Stores the last figure and background and paints them on request.
class PictureWidget : public QWidget {
public:
    explicit PictureWidget(QWidget* parent) : QWidget(parent) {}

    void setFigure(const Figure& figure, std::optional<QColor> background) {
        // Repaints only when the figure or the background differs, so re-syncing an unchanged
        // control schedules no paint.
        if (figure == figure_ && background == background_)
            return;
        figure_ = figure;
        background_ = background;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Without a back colour nothing is filled and the parent shows through.
        if (background_)
            p.fillRect(rect(), *background_);
        for (const Shape& shape : figure_.shapes)
            std::visit([&](const auto& s) { paint(p, s); }, shape);
    }

private:
    static void paint(QPainter& p, const Segment& s) {
        // Flat caps end a segment exactly at its end points.
        QPen pen(toQColor(s.colour), s.width, s.dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
    }

    static void paint(QPainter& p, const Dot& d) {
        p.setPen(Qt::NoPen);
        p.setBrush(toQColor(d.colour));
        p.drawEllipse(QPointF(d.x, d.y), d.radius, d.radius);
        p.setBrush(Qt::NoBrush);
    }

    // The anchors are taken along the text's own reading direction, so an upright text turns
    // about its anchor point.
    void paint(QPainter& p, const PlacedText& t) const {
        QFont font = this->font(); // the program's font, which carries the Chinese fallback
        font.setPointSize(t.points);
        const QFontMetricsF metrics(font);
        const QString text = QString::fromStdString(t.text);
        const qreal width = metrics.horizontalAdvance(text);
        // Start puts the text's left edge on the anchor, Middle centres it and End puts its right
        // edge there; a width of 40 with Middle starts at -20.
        const qreal left = t.h == Anchor::Start ? 0 : t.h == Anchor::Middle ? -width / 2 : -width;
        // Start drops the baseline one ascent so the text's top touches the anchor. Middle centres
        // the ascent-descent box on it, and End lifts the baseline by the descent. Ascent 12 and
        // descent 4 with Middle give a baseline of 4.
        const qreal baseline = t.v == Anchor::Start    ? metrics.ascent()
                               : t.v == Anchor::Middle ? (metrics.ascent() - metrics.descent()) / 2
                                                       : -metrics.descent();
        p.save();
        p.setFont(font);
        p.setPen(toQColor(t.colour));
        p.translate(t.x, t.y);
        // Offsets are applied after the translate and the -90 degree rotation, so they follow text
        // that reads bottom to top.
        if (t.vertical)
            p.rotate(-90);
        p.drawText(QPointF(left, baseline), text);
        p.restore();
    }

    Figure figure_;
    std::optional<QColor> background_;
};

// Qt offers a plain widget to screen readers as a client area; a picture is a graphic.
QAccessibleInterface* pictureAccessible(const QString&, QObject* object) {
    // Returning null for any other object leaves it to Qt's other factories.
    if (auto* picture = dynamic_cast<PictureWidget*>(object))
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    return nullptr;
}

} // namespace

QWidget* createPicture(QWidget* parent) {
    // A function-local static installs the factory once, at the first picture created.
    static const bool installed = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    (void)installed;
    return new PictureWidget(parent);
}

void syncPicture(const Control& control, QWidget* widget) {
    std::optional<QColor> background;
    if (control.hasBackColour())
        background = toQColor(control.backColour());
    // The cast holds only for widgets that createPicture made.
    static_cast<PictureWidget*>(widget)->setFigure(control.figure(), background);
}

} // namespace shuhai::qt
