// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/about_windows.h"

#include "ui/layout.h"
#include "ui/window_names.h"

namespace shuhai {

namespace {

// This is the shared frame of both help-text windows: a 440×250 form holding one multi-line label.
// The label starts at x 20 and is 400 wide, leaving a 20-pixel margin on each side; it ends at y
// 234, inside the 250-pixel height. The caller receives sole ownership of the new form.
std::unique_ptr<Form> textWindow(Desktop& desktop, const char* name, const char* caption,
                                 const char* text) {
    auto form = std::make_unique<Form>(desktop, name);
    form->setCaption(caption);
    form->setSize(440, 250);
    form->setBackColour({250, 248, 240});
    Control& body = layout::label(*form, "Label1", text, {20, 16, 400, 218});
    body.setMultiLine(true);
    body.setFont({11, false});
    return form;
}

} // namespace

// The window is registered as a factory in registerShellWindows and opened by name from the main
// panel's help menu.
std::unique_ptr<Form> makeReleaseNotesWindow(Desktop& desktop) {
    return textWindow(desktop, windows::releaseNotes, "数海飞鹰 再版说明",
                      "数海飞鹰 增强版 V2.0\n\n"
                      "这一版在原有九种口算练习的基础上，加入了随机练习、错题重做、"
                      "暂停与请求答案，以及数学工具集锦（解方程、猜数游戏、电子数学用表等）。\n\n"
                      "所有设置只在本次练习中有效，程序不保存成绩。");
}

std::unique_ptr<Form> makeAboutWindow(Desktop& desktop) {
    return textWindow(desktop, windows::about, "作者",
                      "数海飞鹰 增强版 V2.0\n\n"
                      "一款面向各年龄层次的口算练习软件：加、减、乘、除、乘方、开方、阶乘、"
                      "排列组合和一元二次方程九种限时练习。\n\n"
                      "心算本领是一生的功夫，祝您练习愉快！\n\n"
                      "本程序是自由软件，按 GNU 通用公共许可证第 3 版或（由您选择）任何更新的版本"
                      "（GPL-3.0-or-later）发布，可以自由复制、修改和再发布，但不提供任何担保。");
}

} // namespace shuhai
