// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/main_panel.h"

#include "core/random_source.h"
#include "shell/tip_preference.h"
#include "ui/desktop.h"
#include "ui/layout.h"
#include "ui/window_names.h"

#include <array>
#include <string_view>

namespace shuhai {

using namespace layout;

namespace {

// This is one cell of the drill grid: its control name, caption, background colour, and the window
// name that openDrill opens when it is clicked.
struct DrillButton {
    const char* name;
    const char* caption;
    Rgb colour;
    const char* window;
};

// The grid is coloured by group: the four arithmetic drills, powers and roots, factorial alone,
// and the last pair.
constexpr Rgb kArithmetic{255, 255, 192};
constexpr Rgb kPowers{192, 255, 255};
constexpr Rgb kFactorial{192, 192, 255};
constexpr Rgb kCombinatorics{255, 192, 192};

// The three-by-three grid, row by row.
constexpr std::array<DrillButton, 9> kDrills{{
    {"Command4", "加", kArithmetic, windows::addition},
    {"Command5", "减", kArithmetic, windows::subtraction},
    {"Command6", "乘", kArithmetic, windows::multiplication},
    {"Command7", "除", kArithmetic, windows::division},
    {"Command8", "乘方", kPowers, windows::power},
    {"Command9", "开方", kPowers, windows::squareRoot},
    {"Command10", "阶乘", kFactorial, windows::factorial},
    {"Command11", "排列组合", kCombinatorics, windows::permutation},
    {"Command12", "一元二次方程", kCombinatorics, windows::quadratic},
}};

// The drill that random practice opens for each n from 1 to 9.
constexpr std::array<const char*, 9> kRandomDrills{
    windows::multiplication, windows::power,       windows::division,
    windows::quadratic,      windows::addition,    windows::squareRoot,
    windows::subtraction,    windows::permutation, windows::factorial};

// A column pitch of 128 with 116-wide buttons leaves a 12-pixel gap; a row pitch of 64 with
// 54-high buttons leaves 10.
constexpr int kLeft = 24;
constexpr int kColumn = 128;
constexpr int kButtonWidth = 116;
constexpr int kTop = 58;
constexpr int kRow = 64;
constexpr int kButtonHeight = 54;

// A span widens the cell by whole columns. For example, cell(3, 1, 2) gives x = 24 + 128 = 152 and
// width 116 + 128 = 244, so it ends at 396, the same right edge as column 2 (24 + 256 + 116).
Geometry cell(int row, int column, int span = 1) {
    return {kLeft + column * kColumn, kTop + row * kRow, kButtonWidth + (span - 1) * kColumn,
            kButtonHeight};
}

} // namespace

MainPanel::MainPanel(Desktop& desktop) : Form(desktop, windows::mainPanel) {
    setCaption("数海飞鹰 增强版");
    // The width is 48 + 256 + 116 = 420, which leaves the same 24-pixel margin on both sides of
    // the grid.
    setSize(2 * kLeft + 2 * kColumn + kButtonWidth, 384);
    setBackGradient({255, 246, 214}, {28, 58, 112});
    setStyle({.titleBarButtons = true,
              .minimiseButton = true,
              .maximiseButton = false,
              .movable = false,
              .centred = true});

    Control& title = label(*this, "Label1", "欢迎使用数海飞鹰口算练习软件！ ", {16, 14, 380, 30});
    title.setForeColour(colours::brown);
    title.setFont({15, true});
    title.setAlign(Align::Centre);

    // Tab indices 1 and 2 go to the random and goodbye buttons, so the drills take 3 to 11 and the
    // tools button takes 12.
    int tab = 3;
    for (std::size_t i = 0; i < kDrills.size(); ++i) {
        const DrillButton& d = kDrills[i];
        Control& b = button(*this, d.name, d.caption,
                            cell(static_cast<int>(i / 3), static_cast<int>(i % 3)));
        b.setBackColour(d.colour);
        // size() counts UTF-8 bytes, three for each of these characters. "一元二次方程" is 18 bytes and
        // gets 12 points; "排列组合" is exactly 12 bytes, not more, and keeps 15.
        b.setFont({std::string_view(d.caption).size() > 12 ? 12 : 15, true});
        b.setTabIndex(tab++);
        // The window name is turned into a std::string once here, and the lambda keeps its own
        // copy to hand to openDrill on each click.
        const std::string window = d.window;
        b.onClick = [this, window] { openDrill(window); };
    }
    random_ = &button(*this, "Command1", "随机练习", cell(3, 0));
    random_->setBackColour({255, 224, 192});
    random_->setFont({13, true});
    random_->setTabIndex(1);
    random_->onClick = [this] { randomPractice(); };
    Control& tools = button(*this, "Command13", "数学工具集锦", cell(3, 1, 2));
    tools.setBackColour({192, 255, 192});
    tools.setFont({13, true});
    tools.setTabIndex(tab);
    tools.onClick = [this] { openTools(); };

    Control& wish =
        label(*this, "Label2", "祝您练习愉快！\n数海飞鹰 增强版 V2.0", {20, 326, 250, 44});
    wish.setForeColour(colours::white);
    wish.setMultiLine(true);
    bye_ = &button(*this, "Command2", "再见", {300, 328, 96, 40});
    bye_->setBackColour({224, 224, 224});
    bye_->setFont({12, true});
    bye_->setTabIndex(2);
    bye_->onClick = [this] { leave(); };

    menu(*this, "mnuFile", "控制(&C)");
    entry(*this, "mnuFile", "mnuFileStart", "开始随机练习(&S)", "Ctrl+S").onClick = [this] {
        randomPractice();
    };
    // The record opens beside the panel, as the tools hub does: the panel stays where it is.
    entry(*this, "mnuFile", "mnuFileRecord", "学习记录(&R)", "Ctrl+R").onClick = [this] {
        this->desktop().open(windows::record);
    };
    separator(*this, "mnuFile", "mnuFileSep");
    entry(*this, "mnuFile", "mnuFileExit", "退出(&X)", "Ctrl+X").onClick = [this] { leave(); };
    menu(*this, "mnuAbout", "帮助(&H)");
    instructionsEntry_ = &entry(*this, "mnuAbout", "mnuAboutWord", "简要说明(&H)", "Ctrl+H");
    instructionsEntry_->onClick = [this] { openInstructions(); };
    entry(*this, "mnuAbout", "mnuAboutfre", "再版说明").onClick = [this] {
        this->desktop().open(windows::releaseNotes);
    };
    separator(*this, "mnuAbout", "mnuAboutSep");
    entry(*this, "mnuAbout", "mnuAboutMe", "关于(&A)", "Ctrl+A").onClick = [this] {
        this->desktop().open(windows::about);
    };
}

// When start-up shows the tip window, the panel hides itself; the tip window later closes and
// shows the panel again through closeAndShow.
void MainPanel::load() {
    Desktop& d = desktop();
    const std::string preference = readTipPreference(d);
    if (preference != kTipNever) {
        d.open(windows::tip);
        hide();
    }
    // Reseeding from the time of day before drawing lets the greeting differ from start to start.
    // A draw of 1 to 3 plays sound\1.wav, sound\2.wav or sound\3.wav.
    d.random().reseed(d.secondsSinceMidnight());
    const int greeting = wholeFrom1To(d.random(), 3);
    d.playCue("sound\\" + std::to_string(greeting) + ".wav");
}

void MainPanel::openDrill(const std::string& window) {
    desktop().playCue("sound\\Tada.wav");
    hide();
    if (!desktop().open(window))
        show(); // a drill that cannot open must not leave the panel hidden
}

// After the first random pick the panel changes itself for coming back: the button reads "Again",
// Enter goes to goodbye, and the random button leaves the tab order while goodbye takes index 0.
void MainPanel::randomPractice() {
    Desktop& d = desktop();
    d.playCue("sound\\Tada.wav");
    hide();
    random_->setText("Again");
    setDefaultButton(bye_);
    random_->setTabStop(false);
    bye_->setTabIndex(0);
    d.random().reseed(d.secondsSinceMidnight());
    // n runs from 1 to 9 and indexes the table at n − 1. For example, n = 1 opens multiplication
    // and n = 9 opens factorial.
    const int n = wholeFrom1To(d.random(), 9);
    // As in openDrill, a drill that fails to open brings the hidden panel back.
    if (!d.open(kRandomDrills[static_cast<std::size_t>(n - 1)]))
        show();
}

// Unlike a drill, the tools hub opens without hiding the panel.
void MainPanel::openTools() {
    desktop().playCue("sound\\Tada.wav");
    desktop().open(windows::toolsHub);
}

void MainPanel::openInstructions() {
    hide();
    desktop().open(windows::instructions);
    // This is the only place the entry changes, so after the first opening it stays disabled for
    // the life of this panel.
    instructionsEntry_->setEnabled(false);
}

void MainPanel::leave() {
    // The desktop reference is taken before close(), so quit() is not reached through a form that
    // has already closed.
    Desktop& d = desktop();
    d.playCue("sound\\Chimes.wav");
    close();
    d.quit();
}

} // namespace shuhai
