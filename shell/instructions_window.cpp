// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/instructions_window.h"

#include "ui/desktop.h"
#include "ui/layout.h"
#include "ui/window_names.h"

namespace shuhai {

using namespace layout;

namespace {

const char* const kBody =
    "    亲爱的用户和朋友们，感谢使用本程序。这是一款面向各年龄层次、不同文化水平朋友的口算练习软件"
    "。你可以从面板上加、减、乘、除、乘方、开方、一元二次方程、阶乘、排列组合这九种运算中选择一种"
    "练习，也可以由电脑随机选择练习模块。打开一种相应的练习模板后，您可选择难度、题量、倒计时时间"
    "限制、错题加罚巩固控制等。面板上有默认的两项已定义好的设置，当然您可根据自己的需要完全“自定义"
    "”来设置。练习过程中可以随时暂停和返回，采用人机对话形式，紧张刺激的环境里锻炼你一生的口算技能"
    "。";

const char* const kGo =
    "    记得本人英语老师有句名言：耐心和持久胜过激烈和狂热，怎么样？准备好了吗？"
    "                                           单击此处开战！";

} // namespace

InstructionsWindow::InstructionsWindow(Desktop& desktop) : Form(desktop, windows::instructions) {
    setCaption("Instructions");
    setSize(580, 400);
    setBackColour({250, 248, 240});
    // Without title-bar buttons or moving, the only ways out are the go button and the desktop's
    // close command, both of which end in leave().
    setStyle({.titleBarButtons = false,
              .minimiseButton = false,
              .maximiseButton = false,
              .movable = false,
              .centred = true});

    Control& heading = label(*this, "Label1", "欢迎使用本程序！", {20, 12, 540, 32});
    heading.setForeColour(colours::red);
    heading.setFont({16, true});
    heading.setAlign(Align::Centre);
    Control& body = label(*this, "Label2", kBody, {20, 52, 540, 196});
    body.setMultiLine(true);
    body.setFont({11, false});
    // A line of height 0 is a horizontal rule at y 256. It sits between the body, which ends at 52
    // + 196 = 248, and the hint at 264.
    line(*this, "Line1", {20, 256, 540, 0}, colours::grey);
    Control& hint =
        label(*this, "Label5", "提示：稍作等待或单击此处可快速返回面板", {20, 264, 540, 24});
    hint.setForeColour(colours::grey);
    hint.onClick = [this] { reveal(); };
    label(*this, "Label3", "数海飞鹰 增强版 V2.0 —— 口算练习软件", {20, 300, 540, 24});
    label(*this, "Label4", "程序的“帮助”菜单中有版本说明和关于本程序的介绍。", {20, 328, 540, 24});

    // The hidden button covers y 296 to 366 and so overlaps Label3 (from y 300) and Label4 (from y
    // 328); once reveal() shows it, it lies over those two lines.
    Control& go = button(*this, "Command1", kGo, {20, 296, 540, 70});
    go.setMultiLine(true);
    go.setFont({11, true});
    go.setVisible(false);
    go.onClick = [this] { leave(); };
    setDefaultButton(&go);
    go_ = &go;

    // 30000 milliseconds is the 30-second wait after which the return button appears without a
    // click.
    wait_ = &addTimer("Timer1", 30000);
    wait_->onTick = [this] { reveal(); };
    wait_->setEnabled(true);
}

// Both the timer and the hint line lead here. Stopping the timer keeps it from firing again after
// the button is shown, and a second call only repeats the same settings.
void InstructionsWindow::reveal() {
    wait_->setEnabled(false);
    go_->setVisible(true);
}

void InstructionsWindow::leave() {
    // The main panel hid itself before opening this window, so it is shown again before this one
    // closes.
    desktop().show(windows::mainPanel);
    close();
}

void InstructionsWindow::closeRequested() {
    leave();
}

} // namespace shuhai
