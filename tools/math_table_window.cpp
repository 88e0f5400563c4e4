// SPDX-License-Identifier: GPL-3.0-or-later
// The math table's behaviour: the reveal countdown, drawing the page, the constants, the
// normal size and the way back to the tools hub.

#include "tools/math_table_window.h"

#include "core/number_reading.h"
#include "core/number_text.h"
#include "tools/math_table_page.h"
#include "ui/desktop.h"
#include "ui/window_names.h"

namespace shuhai {

void MathTableWindow::revealTick() {
    const double left = readNumber(number_->text()) - 1;
    number_->setText(plainText(left));
    if (left <= 0) {
        hint_->setVisible(false);
        number_->setVisible(true);
        number_->setText(""); // the first page, for 0
        reveal_->setEnabled(false);
    }
}

void MathTableWindow::drawTable() {
    if (!number_->visible())
        return; // the box counts down the reveal
    for (Control* b : pageButtons_)
        b->setVisible(true);
    if (backColour() != colours::black)
        setBackColour(colours::black);
    setBackIcon(true);
    greeting_->setVisible(false);

    Drawing& page = drawing();
    const std::vector<DrawnLine> lines = mathTablePage(number_->text(), page.colour());
    page.clear();
    for (const DrawnLine& line : lines) {
        for (const DrawnItem& item : line.items) {
            page.setColour(item.colour);
            page.print(item.text, item.toNextZone);
        }
        page.endLine();
    }
    drawingChanged();
}

void MathTableWindow::loadNumber(const char* number) {
    setWindowState(WindowState::Maximised);
    number_->setText(number);
    normalSize_->setVisible(true);
}

void MathTableWindow::normalSize() {
    normalSize_->setVisible(false);
    setWindowState(WindowState::Normal);
    number_->setText("");
}

void MathTableWindow::about() {
    desktop().messageBox("电子数学用表 2.0 —— 数海飞鹰 增强版 V2.0 的数学工具，数海飞鹰开发组 修订",
                         "数海飞鹰", MessageIcon::None);
}

void MathTableWindow::leave() {
    if (Form* hub = desktop().show(windows::toolsHub))
        hub->raise();
    close();
}

void MathTableWindow::closeRequested() {
    leave();
}

} // namespace shuhai
