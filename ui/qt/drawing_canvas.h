// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The client area of a form window: its background (colour or picture) and the text the form
// draws onto it, painted again on every repaint.

#include <QPixmap>
#include <QWidget>

namespace shuhai {
class Form;
}

namespace shuhai::qt {

class DrawingCanvas : public QWidget {
public:
    DrawingCanvas(const Form& form, QWidget* parent);
    // Picks up a changed background, drawing or drawing font.
    void refresh();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Form& form_;
    QPixmap icon_; // the program's small icon, made when first shown
};

} // namespace shuhai::qt
