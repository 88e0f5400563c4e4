// SPDX-License-Identifier: GPL-3.0-or-later
// The math table's controls in their design state: the greeting and the hint over a
// decorative background, the hidden number box that counts down the reveal, and its buttons.

#include "tools/math_table_window.h"
#include "ui/layout.h"
#include "ui/window_names.h"

#include <functional>
#include <string>
#include <utility>

namespace shuhai {

using namespace layout;

namespace {

// Loaded into the number box by the π button, whose text change then draws the page for it.
constexpr const char* kPi = "3.1415926535897932384626433832795028841971693993751058209749445923"
                            "078164062862089986280348253421170679";
constexpr const char* kE = "2.718281828";
// The page leaves the bottom rows free for the box and the buttons.
constexpr int kRow = 404;

} // namespace

// The whole layout is built here, once, when the window is created.
MathTableWindow::MathTableWindow(Desktop& desktop) : Form(desktop, windows::mathTable) {
    build();
}

void MathTableWindow::build() {
    setCaption("电子数学用表");
    setSize(640, 456);
    setStyle({.maximiseButton = true, .resizable = true});
    setBackGradient({255, 248, 214}, {170, 206, 250});
    drawing().setColour({0x40, 0x40, 0x40});
    setDrawingFont("Arial Narrow", {14, true});
    setDrawingName("数学用表");

    // The greeting is a red multi-line label; drawTable hides it when the first page is drawn.
    greeting_ = &label(*this, "Label1", "  你好，欢迎使用本程序！" + std::string(229, ' '),
                       {24, 40, 592, 64});
    greeting_->setForeColour(colours::red);
    greeting_->setFont({20, true});
    greeting_->setMultiLine(true);

    // The hint and the hidden number box share the same rectangle on the bottom row, so only one
    // of them is seen at a time.
    hint_ = &label(*this, "Label2", "  请在此输入一个数", {16, kRow, 240, 36});
    hint_->setForeColour(colours::blue);
    hint_->setFont({14, true});
    hint_->setBusyPointer(true);
    hint_->setToolTip("喂！老兄，怎么开门啊？ —别急，心里念三声 \"芝麻开门！\"就 OK 啦！");

    // The box starts at "9" and hidden; each timer tick takes one off, so the reveal comes after
    // nine ticks.
    number_ = &textBox(*this, "Text1", {16, kRow, 240, 36});
    number_->setFont({15, true, "Lucida Console", "DejaVu Sans Mono"});
    number_->setNumeric(true);
    number_->setVisible(false);
    number_->setText("9");
    number_->setAccessibleName("输入数");
    // Every change of text redraws the page, but drawTable returns at once while the box is
    // hidden, so the countdown draws nothing.
    number_->onChange = [this] { drawTable(); };

    // Makes a hidden button on the bottom row at x with width w and hands it the click handler.
    const auto hiddenButton = [this](const char* name, const char* caption, int x, int w,
                                     std::function<void()> handler) {
        Control& b = button(*this, name, caption, {x, kRow, w, 36});
        b.setVisible(false);
        b.onClick = std::move(handler);
        return &b;
    };
    // drawTable shows these four with the first page; the normal-size button is shown only by
    // loadNumber.
    pageButtons_ = {hiddenButton("Command1", "π", 268, 44, [this] { loadNumber(kPi); }),
                    hiddenButton("Command2", "e", 318, 44, [this] { loadNumber(kE); }),
                    hiddenButton("Command3", "Me", 368, 52, [this] { about(); }),
                    hiddenButton("Command4", "Bye", 426, 52, [this] { leave(); })};
    normalSize_ = hiddenButton("Command5", "还原为常规窗体", 490, 134, [this] { normalSize(); });

    // A 1000 ms timer, enabled at once, drives revealTick until the box appears.
    reveal_ = &addTimer("Timer1", 1000);
    reveal_->onTick = [this] { revealTick(); };
    reveal_->setEnabled(true);
}

} // namespace shuhai
