// SPDX-License-Identifier: GPL-3.0-or-later
// The number-guessing game's controls and menu in their design state.

#include "tools/number_guess_window.h"
#include "ui/layout.h"
#include "ui/window_names.h"

namespace shuhai {

using namespace layout;

namespace {
constexpr int kWidth = 520;
constexpr int kBoxLimit = 9; // characters a range or guess box takes
} // namespace

NumberGuessWindow::NumberGuessWindow(Desktop& desktop) : Form(desktop, windows::numberGuess) {
    build();
    connect();
}

void NumberGuessWindow::build() {
    setCaption("猜数游戏V2.1");
    setSize(kWidth, 318);
    setStyle({.maximiseButton = false});
    buildRangeRows();
    buildPlayRows();
    buildMenu();
    add(ControlKind::StatusBar, "sbStatusBar");
    addTimer("Timer1", 1000);

    int index = 1;
    for (const char* name :
         {"Text8", "Text9", "Option1", "Option2", "Option3", "Command1", "Text5", "Command2"})
        control(name).setTabIndex(index++);
}

void NumberGuessWindow::buildRangeRows() {
    label(*this, "Label1(6)", "请输入范围：    从", {16, 16, 150, 24});
    Control& lower = textBox(*this, "Text8", {168, 14, 100, 26});
    label(*this, "Label1(7)", "到", {276, 16, 24, 24});
    Control& upper = textBox(*this, "Text9", {300, 14, 100, 26});
    lower.setAccessibleName("范围下限");
    upper.setAccessibleName("范围上限");
    for (Control* range : {&lower, &upper}) {
        range->setBackColour(colours::white);
        range->setMaxLength(kBoxLimit);
        range->setNumeric(true);
        range->setAlign(Align::Centre);
    }

    label(*this, "Label1(4)", "请选择难度：", {16, 54, 100, 24});
    const struct {
        const char* option;
        const char* label;
        const char* caption;
        int x;
    } difficulties[] = {{"Option1", "Label1(9)", "初试手感", 118},
                        {"Option2", "Label1(8)", "尝试挑战", 224},
                        {"Option3", "Label1(5)", "这才刺激", 330}};
    for (const auto& d : difficulties) {
        option(*this, d.option, {d.x, 54, 20, 24}).setAccessibleName(d.caption);
        label(*this, d.label, d.caption, {d.x + 22, 54, 76, 24});
    }

    label(*this, "Label1(2)", "限时", {16, 94, 36, 24});
    Control& limit = textBox(*this, "Text2", {54, 92, 60, 26});
    label(*this, "Label1(3)", "秒", {118, 94, 20, 24});
    label(*this, "Label1(0)", "剩余", {160, 94, 36, 24});
    Control& left = textBox(*this, "Text1", {198, 92, 60, 26});
    label(*this, "Label1(1)", "秒", {262, 94, 20, 24});
    limit.setAccessibleName("限时");
    left.setAccessibleName("剩余秒数");
    for (Control* shown : {&limit, &left}) {
        shown->setEnabled(false);
        shown->setBackColour(colours::buttonFace);
        shown->setLocked(true);
        shown->setTabStop(false);
        shown->setAlign(Align::Centre);
    }

    Control& start = button(*this, "Command1", "Start", {404, 86, 100, 36});
    start.setEnabled(false);
}

void NumberGuessWindow::buildPlayRows() {
    label(*this, "Label2(1)", "在", {16, 140, 20, 24});
    Control& low = textBox(*this, "Text3", {38, 138, 120, 26});
    label(*this, "Label2(9)", "与", {164, 140, 20, 24});
    Control& high = textBox(*this, "Text4", {186, 138, 120, 26});
    label(*this, "Label2(0)", "之间……", {312, 140, 80, 24});
    low.setAccessibleName("区间下限");
    high.setAccessibleName("区间上限");
    for (Control* end : {&low, &high}) {
        end->setEnabled(false);
        end->setLocked(true);
        end->setTabStop(false);
        end->setForeColour(colours::blue);
        end->setAlign(Align::Centre);
    }

    Control& message = textBox(*this, "Text7", {16, 176, 488, 76});
    message.setMultiLine(true);
    message.setLocked(true);
    message.setTabStop(false);
    message.setForeColour(colours::yellow);
    message.setBackColour(colours::black);
    message.setFont({11, true});
    message.setText("                                  \r\n        感谢使用！祝你好运！\r\n");
    message.setAccessibleName("提示");

    label(*this, "Label2(8)", "猜数第", {16, 270, 50, 24});
    Control& count = textBox(*this, "Text6", {68, 268, 50, 26});
    label(*this, "Label2(3)", "次：     ", {122, 270, 50, 24});
    count.setEnabled(false);
    count.setBackColour(colours::buttonFace);
    count.setLocked(true);
    count.setTabStop(false);
    count.setAlign(Align::Centre);
    count.setAccessibleName("猜数次数");

    label(*this, "Label2(2)", "请输入", {184, 270, 56, 24}).setForeColour(colours::blue);
    Control& guess = textBox(*this, "Text5", {242, 268, 120, 26});
    guess.setEnabled(false);
    guess.setBackColour(colours::buttonFace);
    guess.setTabStop(false);
    guess.setMaxLength(kBoxLimit);
    guess.setNumeric(true);
    guess.setAlign(Align::Centre);
    guess.setAccessibleName("猜数");

    Control& next = button(*this, "Command2", "Continue", {404, 262, 100, 36});
    next.setEnabled(false);
    next.setTabStop(false);
    setDefaultButton(&next);
}

void NumberGuessWindow::buildMenu() {
    menu(*this, "mnuFile", "控制器(&C)");
    entry(*this, "mnuFile", "mnuFileNew", "重新开始(&N)", "Ctrl+N");
    separator(*this, "mnuFile", "mnuSep1");
    entry(*this, "mnuFile", "mnuFileExit", "返回(&X)", "Ctrl+X");
}

void NumberGuessWindow::connect() {
    box("Text8").onChange = [this] { lowerEndChanged(); };
    box("Text9").onChange = [this] { upperEndChanged(); };
    control("Option1").onClick = [this] { chooseDifficulty(1); };
    control("Option2").onClick = [this] { chooseDifficulty(2); };
    control("Option3").onClick = [this] { chooseDifficulty(3); };
    control("Command1").onClick = [this] { start(); };
    control("Command2").onClick = [this] { guess(); };
    timer("Timer1").onTick = [this] { tick(); };
    control("mnuFileNew").onClick = [this] { restart(); };
    control("mnuFileExit").onClick = [this] { leave(); };
}

} // namespace shuhai
