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
    Control& box = control("Text1");
    const double left = readNumber(box.text()) - 1;
    box.setText(plainText(left));
    if (left <= 0) {
        control("Label2").setVisible(false);
        box.setVisible(true);
        box.setText(""); // the first page, for 0
        timer("Timer1").setEnabled(false);
    }
}

void MathTableWindow::drawTable() {
    const Control& box = control("Text1");
    if (!box.visible())
        return; // the box counts down the reveal
    for (const char* name : {"Command1", "Command2", "Command3", "Command4"})
        control(name).setVisible(true);
    if (backColour() != colours::black)
        setBackColour(colours::black);
    setBackIcon(true);
    control("Label1").setVisible(false);

    Drawing& page = drawing();
    const std::vector<DrawnLine> lines = mathTablePage(box.text(), page.colour());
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
    control("Text1").setText(number);
    control("Command5").setVisible(true);
}

void MathTableWindow::normalSize() {
    control("Command5").setVisible(false);
    setWindowState(WindowState::Normal);
    control("Text1").setText("");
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
