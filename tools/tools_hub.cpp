// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tools_hub.h"

#include "companion_catalogue.h"
#include "core/concat.h"
#include "ui/desktop.h"
#include "ui/layout.h"
#include "ui/window_names.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace shuhai {

using namespace layout;

enum class HubPress {
    MessageFirst, // the started message, then the program
    ProgramFirst, // the program, then the started message
    ProgramOnly,  // the program, no message
    ToolWindow,   // a built-in tool in place of the hub
    ToolBeside,   // a built-in tool beside the hub
    ReturnToMain,
};

struct HubButton {
    const char* name;
    const char* caption;
    int column; // 0 left, 1 right
    int row;    // 0 at the top
    HubPress press;
    const char* target; // a program's relative path, or a window's name
    bool inactiveColour = false;
};

namespace {

constexpr Rgb kDarkBlue{0, 0, 128};
constexpr Rgb kLightGreen{192, 255, 192};
// The inactive-title-bar colour of the Windows 7 desktop.
constexpr Rgb kInactiveTitleBar{191, 205, 219};

// A button that starts a companion tool, under the caption the catalogue gives it.
constexpr HubButton companionButton(const char* name, std::string_view program, int column, int row,
                                    HubPress press, bool inactiveColour = false) {
    const CompanionTool& tool = companionTool(program);
    return {name, tool.hubCaption.data(), column, row, press, tool.hubPath.data(), inactiveColour};
}

constexpr std::array<HubButton, 18> kButtons{{
    {"Command5", "Windows计算器", 0, 0, HubPress::ProgramOnly, "calc.exe"},
    {"Command1", "解方程器", 0, 1, HubPress::ToolWindow, "equation"},
    {"Command2", "电子数学用表", 0, 2, HubPress::ToolBeside, "mathtable"},
    companionButton("Command11", "choosenk", 0, 3, HubPress::ProgramFirst),
    companionButton("Command15", "sieve", 0, 4, HubPress::MessageFirst),
    companionButton("Command13", "termview", 0, 5, HubPress::MessageFirst),
    companionButton("Command18", "mirrorpt", 0, 6, HubPress::MessageFirst),
    companionButton("Command12", "threeside", 0, 7, HubPress::MessageFirst),
    companionButton("Command14", "weekfind", 0, 8, HubPress::MessageFirst),
    {"Command3", "猜数游戏", 1, 0, HubPress::ToolWindow, "numberguess"},
    companionButton("Command17", "planelen", 1, 1, HubPress::MessageFirst),
    companionButton("Command10", "goldseq", 1, 2, HubPress::MessageFirst),
    companionButton("Command16", "gcdlcm", 1, 3, HubPress::MessageFirst),
    companionButton("Command9", "sincos", 1, 4, HubPress::ProgramOnly, true),
    companionButton("Command7", "squatplay", 1, 5, HubPress::ProgramOnly, true),
    companionButton("Command8", "pytriple", 1, 6, HubPress::ProgramOnly, true),
    companionButton("Command6", "meansum", 1, 7, HubPress::ProgramOnly, true),
    {"Command4", "返回主菜单", 1, 8, HubPress::ReturnToMain, windows::mainPanel},
}};

// Every tool of the catalogue has its button.
static_assert(std::all_of(kCompanionTools.begin(), kCompanionTools.end(), [](const auto& tool) {
    return std::any_of(kButtons.begin(), kButtons.end(), [&](const HubButton& b) {
        return std::string_view(b.target) == tool.hubPath;
    });
}));

constexpr int kLeft = 20;
constexpr int kColumn = 264;
constexpr int kButtonWidth = 252;
constexpr int kTop = 70;
constexpr int kRow = 40;
constexpr int kButtonHeight = 34;
constexpr int kWidth = 2 * kLeft + kColumn + kButtonWidth;
constexpr int kHeight = kTop + 9 * kRow + 34;

const char* const kTitle = "数海飞鹰";

// A tool is named by its caption without the remark in brackets.
std::string toolName(std::string_view caption) {
    return std::string(caption.substr(0, std::min(caption.find('('), caption.find("（"))));
}

} // namespace

ToolsHub::ToolsHub(Desktop& desktop) : Form(desktop, windows::toolsHub) {
    setCaption("数学工具集锦");
    setSize(kWidth, kHeight);
    setBackColour(kDarkBlue);
    setStyle({.titleBarButtons = true,
              .minimiseButton = true,
              .maximiseButton = false,
              .movable = true,
              .centred = true});

    Control& words =
        label(*this, "Label1",
              "    作者的话：以下工具是一些实用的求解数学问题的小程序，在该版本中整理出"
              "来献给大家，希望能对大家学习有所帮助。",
              {kLeft, 12, kWidth - 2 * kLeft, 48});
    words.setForeColour(colours::white);
    words.setMultiLine(true);

    // Enter returns to the main panel, and the return button is the first to take the focus;
    // the others follow column by column.
    int tab = 2;
    for (int column = 0; column < 2; ++column)
        for (const HubButton& b : kButtons) {
            if (b.column != column)
                continue;
            Control& c = button(
                *this, b.name, b.caption,
                {kLeft + b.column * kColumn, kTop + b.row * kRow, kButtonWidth, kButtonHeight});
            c.setBackColour(b.inactiveColour ? kInactiveTitleBar : kLightGreen);
            c.setFont({10, true});
            c.setTabIndex(b.press == HubPress::ReturnToMain ? 1 : tab++);
            c.onClick = [this, &b] { press(b); };
            if (b.press == HubPress::ReturnToMain)
                setDefaultButton(&c);
        }

    Control& contact = label(
        *this, "Label2", "数海飞鹰 增强版 V2.0 —— 使用中如有疑问，请看主面板“帮助”菜单中的说明。",
        {kLeft, kTop + 9 * kRow + 4, kWidth - 2 * kLeft, 22});
    contact.setForeColour(colours::white);
}

void ToolsHub::press(const HubButton& button) {
    const char* const started = "程序已启动在下方任务栏。";
    switch (button.press) {
    case HubPress::MessageFirst:
        tell(started);
        startProgram(button);
        return;
    case HubPress::ProgramFirst:
        if (startProgram(button))
            tell(started);
        return;
    case HubPress::ProgramOnly:
        startProgram(button);
        return;
    case HubPress::ToolWindow:
        openInstead(button.target);
        return;
    case HubPress::ToolBeside:
        desktop().open(button.target);
        return;
    case HubPress::ReturnToMain:
        returnToMain();
        return;
    }
}

bool ToolsHub::startProgram(const HubButton& button) {
    if (desktop().startProgram(button.target))
        return true;
    const std::string_view why = desktop().startsComputerPrograms()
                                     ? "找不到这个程序，或者它不能运行。"
                                     : "在网页中不能启动电脑上的程序。";
    tell(concat("无法启动“", toolName(button.caption), "”：", why));
    return false;
}

void ToolsHub::tell(const std::string& text) {
    desktop().messageBox(text, kTitle, MessageIcon::Information);
}

void ToolsHub::openInstead(const char* window) {
    // The hub closes only once the built-in tool is open, so that the program never ends
    // between the two.
    if (desktop().open(window))
        close();
}

void ToolsHub::returnToMain() {
    // A panel that comes up anew stays hidden behind its start-up tip window, if it has one.
    if (Form* main = desktop().show(windows::mainPanel); main && main->visible())
        main->raise();
    close();
}

} // namespace shuhai
