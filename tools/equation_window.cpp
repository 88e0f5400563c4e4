// SPDX-License-Identifier: GPL-3.0-or-later
// What every part of the equation solver shares: reading a coefficient, the message boxes,
// the reset and return commands.

#include "tools/equation_window.h"

#include "core/number_reading.h"
#include "ui/window_names.h"

#include <algorithm>
#include <cmath>

namespace shuhai {

namespace {

const char* const kTitle = "数海飞鹰";

} // namespace

void EquationWindow::closeRequested() {
    leave();
}

double EquationWindow::coefficient(const char* box) const {
    return readNumber(control(box).text());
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

bool EquationWindow::allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

void EquationWindow::reset() {
    for (const char* box : {"Text1", "Text2", "Text4", "Text5", "Text6", "Text10", "Text11",
                            "Text13", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19",
                            "Text20", "Text21", "Text9", "Text25", "Text26"})
        control(box).setText("");
    for (const char* box : {"Text3", "Text7", "Text8", "Text12", "Text22", "Text23", "Text24"})
        control(box).setText("0");
}

void EquationWindow::leave() {
    desktop().show(windows::toolsHub);
    close();
}

} // namespace shuhai
