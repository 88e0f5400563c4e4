// SPDX-License-Identifier: GPL-3.0-or-later
// What every part of the equation solver shares: reading a coefficient, the message boxes,
// the reset and return commands.

#include "tools/equation_window.h"

#include "core/number_reading.h"
#include "ui/window_names.h"

namespace shuhai {

namespace {

const char* const kTitle = "数海飞鹰";

} // namespace

void EquationWindow::closeRequested() {
    leave();
}

double EquationWindow::coefficient(const Control& box) {
    return readNumber(box.text());
}

void EquationWindow::tell(const std::string& text, MessageIcon icon) {
    desktop().messageBox(text, kTitle, icon);
}

void EquationWindow::tellOutOfRange() {
    tell("系数或计算的中间结果超出了数的表示范围，无法求解。请换用小一些的系数再试。",
         MessageIcon::Exclamation);
}

void EquationWindow::verdict(bool right) {
    tell(right ? "计算正确" : "计算可能有误，请刷新后再试。");
}

void EquationWindow::reset() {
    for (Control* box : coefficientBoxes_)
        box->setText("");
    for (Control* box : resultBoxes_)
        box->setText("0");
}

void EquationWindow::leave() {
    desktop().show(windows::toolsHub);
    close();
}

} // namespace shuhai
