// SPDX-License-Identifier: GPL-3.0-or-later
// The math table's controls in their design state: the greeting and the hint over a
// decorative background, the hidden number box that counts down the reveal, and its buttons.

#include "tools/math_table_window.h"
#include "ui/layout.h"
#include "ui/window_names.h"

#include <string>

namespace shuhai {

using namespace layout;

namespace {

constexpr const char* kPi = "3.1415926535897932384626433832795028841971693993751058209749445923"
                            "078164062862089986280348253421170679";
constexpr const char* kE = "2.718281828";
// The page leaves the bottom rows free for the box and the buttons.
constexpr int kRow = 404;

} // namespace

MathTableWindow::MathTableWindow(Desktop& desktop) : Form(desktop, windows::mathTable) {
    build();
    connect();
}

void MathTableWindow::build() {
    setCaption("电子数学用表");
    setSize(640, 456);
    setStyle({.maximiseButton = true, .resizable = true});
    setBackGradient({255, 248, 214}, {170, 206, 250});
    drawing().setColour({0x40, 0x40, 0x40});
    setDrawingFont("Arial Narrow", {14, true});
    setDrawingName("数学用表");

    Control& greeting = label(*this, "Label1", "  你好，欢迎使用本程序！" + std::string(229, ' '),
                              {24, 40, 592, 64});
    greeting.setForeColour(colours::red);
    greeting.setFont({20, true});
    greeting.setMultiLine(true);

    Control& hint = label(*this, "Label2", "  请在此输入一个数", {16, kRow, 240, 36});
    hint.setForeColour(colours::blue);
    hint.setFont({14, true});
    hint.setBusyPointer(true);
    hint.setToolTip("喂！老兄，怎么开门啊？ —别急，心里念三声 \"芝麻开门！\"就 OK 啦！");

    Control& number = textBox(*this, "Text1", {16, kRow, 240, 36});
    number.setFont({15, true, "Lucida Console", "DejaVu Sans Mono"});
    number.setNumeric(true);
    number.setVisible(false);
    number.setText("9");
    number.setAccessibleName("输入数");

    const struct {
        const char* name;
        const char* caption;
        int x, w;
    } buttons[] = {{"Command1", "π", 268, 44},
                   {"Command2", "e", 318, 44},
                   {"Command3", "Me", 368, 52},
                   {"Command4", "Bye", 426, 52},
                   {"Command5", "还原为常规窗体", 490, 134}};
    for (const auto& b : buttons)
        button(*this, b.name, b.caption, {b.x, kRow, b.w, 36}).setVisible(false);

    addTimer("Timer1", 1000).setEnabled(true);
}

void MathTableWindow::connect() {
    timer("Timer1").onTick = [this] { revealTick(); };
    control("Text1").onChange = [this] { drawTable(); };
    control("Command1").onClick = [this] { loadNumber(kPi); };
    control("Command2").onClick = [this] { loadNumber(kE); };
    control("Command3").onClick = [this] { about(); };
    control("Command4").onClick = [this] { leave(); };
    control("Command5").onClick = [this] { normalSize(); };
}

} // namespace shuhai
