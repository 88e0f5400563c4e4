// SPDX-License-Identifier: GPL-3.0-or-later
// The equation solver's controls and menu in their design state.

#include "tools/equation_window.h"
#include "ui/layout.h"
#include "ui/window_names.h"

#include <array>
#include <string>

namespace shuhai {

using namespace layout;

namespace {

// The horizontal rules span kWidth − 16 = 624 from x 8, leaving 8 at each side.
constexpr int kWidth = 640;
constexpr int kBoxHeight = 24;
constexpr int kCoefficientWidth = 60;
// Result boxes run from 352 to 562, just left of the check buttons at kCheckLeft, which end at
// 630.
constexpr int kResultLeft = 352;
constexpr int kResultWidth = 210;
constexpr int kCheckLeft = 570;
constexpr Rgb kDarkBlue{0, 0, 128};
// The boxes left empty for a system in two variables.
constexpr Rgb kSpareBox{200, 200, 200};
// A Font holds strings, which clang 14 cannot make constexpr.
const Font kHeading{10, true};
const Font kExponent{7, false};

// The system's boxes as a screen reader names them: 方程组1a … 方程组3d.
std::string spokenName(std::size_t row, std::size_t column) {
    // The column picks one char of "abcd", so it must be below 4; row 2, column 3 gives 方程组3d.
    return "方程组" + std::to_string(row + 1) + "abcd"[column];
}
// Row r of the system sits at 258 + 32·r, so the rows start at 258, 290 and 322.
constexpr int kSystemTop = 258;
constexpr int kSystemRow = 32;
// The linear system's coefficient boxes, equation by equation: the coefficients of X, Y and Z,
// then the constant.
constexpr std::array<std::array<const char*, 4>, 3> kSystemBoxes{{
    {"Text13", "Text14", "Text15", "Text9"},
    {"Text16", "Text17", "Text18", "Text25"},
    {"Text19", "Text20", "Text21", "Text26"},
}};

} // namespace

// The controls exist as soon as the window is constructed, under the name it is opened by.
EquationWindow::EquationWindow(Desktop& desktop) : Form(desktop, windows::equationSolver) {
    build();
}

void EquationWindow::build() {
    setCaption("解方程器");
    // The height 258 + 3·32 + 8 = 362 comes from the system rows, the lowest of which ends at 322
    // + 24 = 346.
    setSize(kWidth, kSystemTop + 3 * kSystemRow + 8);
    setStyle({.titleBarButtons = true,
              .minimiseButton = true,
              .maximiseButton = false,
              .movable = true,
              .centred = true});
    setDrawingName("输出");
    // The single rows are built first, so their boxes lead coefficientBoxes_ and resultBoxes_ and
    // take tab indices from 1, below the system's from 100.
    buildSingleRows();
    buildSystemRows();
    add(ControlKind::StatusBar, "sbStatusBar");
    buildMenu();
}

void EquationWindow::buildSingleRows() {
    // tab is shared by every lambda below, so tab order follows creation order: Text1 1, Text2 2,
    // Command1 3, Text3 4, Command6 5, on to Command8 at 17.
    int tab = 1;
    // Captions are named Label2(0), Label2(1) and so on in creation order, so adding a caption
    // renames every later one.
    int labels = 0;
    const auto text = [&](const char* caption, Geometry at) -> Control& {
        return label(*this, "Label2(" + std::to_string(labels++) + ")", caption, at);
    };
    const auto coefficientBox = [&](const char* name, const char* spoken, int x, int y) {
        Control& box = textBox(*this, name, {x, y, kCoefficientWidth, kBoxHeight});
        box.setAccessibleName(spoken);
        box.setTabIndex(tab++);
        // Each coefficient box is appended in creation order; the returned pointer also lands in
        // the row's own field.
        coefficientBoxes_.push_back(&box);
        return &box;
    };
    const auto resultBox = [&](const char* name, const char* spoken, int y) {
        Control& box = textBox(*this, name, {kResultLeft, y, kResultWidth, kBoxHeight});
        box.setAccessibleName(spoken);
        // Result boxes are locked and start as "0" but still take a tab stop between the buttons.
        box.setLocked(true);
        box.setText("0");
        box.setTabIndex(tab++);
        resultBoxes_.push_back(&box);
        return &box;
    };
    // The rows' buttons read alike ("X=", "验算"): each says in its description what it acts on.
    const auto actionButton = [&](const char* name, const char* caption, const char* actsOn,
                                  Geometry at, void (EquationWindow::*handler)()) -> Control& {
        Control& b = button(*this, name, caption, at);
        b.setAccessibleDescription(actsOn);
        b.setTabIndex(tab++);
        // The member pointer is captured by value and called on this, so the click runs the row's
        // own solve or check.
        b.onClick = [this, handler] { (this->*handler)(); };
        return b;
    };
    const auto checkButton = [&](const char* name, const char* actsOn, Geometry at,
                                 void (EquationWindow::*handler)()) {
        Control& b = actionButton(name, "验算", actsOn, at, handler);
        // The caption is always 验算 and the button starts disabled.
        b.setEnabled(false);
        return &b;
    };

    // a·X + b = 0
    label(*this, "Label1(0)", "解一元一次方程：", {12, 8, 200, 22}).setFont(kHeading);
    linear_.a = coefficientBox("Text1", "一次方程a", 24, 34);
    text("X+", {86, 36, 24, 20});
    linear_.b = coefficientBox("Text2", "一次方程b", 110, 34);
    text("=0", {172, 36, 24, 20});
    actionButton("Command1", "X=", "解一元一次方程", {300, 32, 48, 28},
                 &EquationWindow::solveLinear);
    linear_.x = resultBox("Text3", "一次方程X", 34);
    linear_.check = checkButton("Command6", "验算一元一次方程", {kCheckLeft, 32, 60, 28},
                                &EquationWindow::checkLinear);

    // a·X² + b·X + c = 0
    label(*this, "Label1(1)", "解一元二次方程：", {12, 70, 200, 22}).setFont(kHeading);
    quadratic_.a = coefficientBox("Text4", "二次方程a", 24, 96);
    text("X", {86, 98, 10, 20});
    // The exponent sits 3 above the X at 95 against 98, in the 7-point font, right after the X
    // that ends at 96.
    text("2", {96, 95, 8, 12}).setFont(kExponent);
    text("+", {104, 98, 12, 20});
    quadratic_.b = coefficientBox("Text5", "二次方程b", 116, 96);
    text("X+", {178, 98, 24, 20});
    quadratic_.c = coefficientBox("Text6", "二次方程c", 202, 96);
    text("=0", {264, 98, 24, 20});
    // The quadratic's button is 60 high, from 94 to 154, so it spans both result boxes at 96 and
    // 128.
    actionButton("Command2", "X1= X2=", "解一元二次方程", {300, 94, 48, 60},
                 &EquationWindow::solveQuadratic)
        .setMultiLine(true);
    quadratic_.x1 = resultBox("Text7", "二次方程X1", 96);
    quadratic_.x2 = resultBox("Text8", "二次方程X2", 128);
    quadratic_.check = checkButton("Command7", "验算一元二次方程", {kCheckLeft, 110, 60, 28},
                                   &EquationWindow::checkQuadratic);

    // X³ + p·X + q = 0
    label(*this, "Label1(2)", "解不完全三次方程：", {12, 160, 200, 22}).setFont(kHeading);
    text("X", {24, 188, 10, 20});
    text("3", {34, 185, 8, 12}).setFont(kExponent);
    text("+", {42, 188, 12, 20});
    cubic_.p = coefficientBox("Text10", "三次方程p", 54, 186);
    text("X+", {116, 188, 24, 20});
    cubic_.q = coefficientBox("Text11", "三次方程q", 140, 186);
    text("=0", {202, 188, 24, 20});
    actionButton("Command3", "X=", "解不完全三次方程", {300, 184, 48, 28},
                 &EquationWindow::solveCubic);
    cubic_.x = resultBox("Text12", "三次方程X", 186);
    cubic_.check = checkButton("Command8", "验算不完全三次方程", {kCheckLeft, 184, 60, 28},
                               &EquationWindow::checkCubic);

    // The rules at 64, 156 and 220 fall just above the headings at 70, 160 and 226.
    line(*this, "Line1", {8, 64, kWidth - 16, 0}, colours::grey);
    line(*this, "Line2", {8, 156, kWidth - 16, 0}, colours::grey);
    line(*this, "Line3", {8, 220, kWidth - 16, 0}, colours::grey);
}

void EquationWindow::buildSystemRows() {
    label(*this, "Label1(3)", "解二/三元一次方程组：", {12, 226, 240, 22}).setFont(kHeading);
    // Tab indices start at 100: the 12 coefficient boxes take 100 to 111, then Command4 112, the
    // results 113 to 115 and Command5 116.
    int tab = 100;
    int labels = 0;
    const auto text = [&](const char* caption, Geometry at, Rgb colour) {
        label(*this, "Label3(" + std::to_string(labels++) + ")", caption, at).setForeColour(colour);
    };

    // Each row: a X+ b Y+ c Z + d =0
    constexpr std::array<int, 4> boxLeft{30, 112, 194, 278};
    for (std::size_t row = 0; row < kSystemBoxes.size(); ++row) {
        const int y = kSystemTop + static_cast<int>(row) * kSystemRow;
        const bool third = row == 2;
        for (std::size_t i = 0; i < 4; ++i) {
            Control& box = textBox(*this, kSystemBoxes[row][i],
                                   {boxLeft[i], y, kCoefficientWidth - 4, kBoxHeight});
            box.setAccessibleName(spokenName(row, i));
            box.setTabIndex(tab++);
            // The whole third equation and the Z column are greyed as kSpareBox, the boxes a
            // system in two variables leaves empty.
            if (third || i == 2)
                box.setBackColour(kSpareBox);
            // Boxes go into the grid and, after the single rows' boxes, into coefficientBoxes_,
            // row by row and column by column.
            system_.coefficients[row][i] = &box;
            coefficientBoxes_.push_back(&box);
        }
        // Captions of the third row are dark blue like every Z, matching the greyed boxes.
        const Rgb ink = third ? kDarkBlue : colours::black;
        text("X+", {88, y + 2, 22, 20}, ink);
        text("Y+", {170, y + 2, 22, 20}, ink);
        text("Z", {252, y + 2, 12, 20}, kDarkBlue);
        text("+", {264, y + 2, 12, 20}, ink);
        text("=0", {336, y + 2, 24, 20}, ink);
    }

    // The braces: a vertical stroke with a point at its middle, hooks at both ends.
    const auto brace = [&](int n, int x, int top, int bottom) {
        // With top 258 and bottom 258 + 2·32 + 24 = 346, the middle is 302 and each vertical
        // stroke 302 − 258 − 8 = 36 long, running 262 to 298 and 306 to 342; the slanted pieces
        // cover the 4 at each end and meet at the point 5 left of x.
        const int middle = (top + bottom) / 2;
        // Names run Line41 to Line46 and Line51 to Line56, apart from Line1 to Line3 of the rules.
        const std::string name = "Line" + std::to_string(n);
        line(*this, name + "1", {x + 4, top, -4, 4}, colours::black);
        line(*this, name + "2", {x, top + 4, 0, middle - top - 8}, colours::black);
        line(*this, name + "3", {x, middle - 4, -5, 4}, colours::black);
        line(*this, name + "4", {x - 5, middle, 5, 4}, colours::black);
        line(*this, name + "5", {x, middle + 4, 0, bottom - middle - 8}, colours::black);
        line(*this, name + "6", {x, bottom - 4, 4, 4}, colours::black);
    };
    const int bottom = kSystemTop + 2 * kSystemRow + kBoxHeight;
    brace(4, 22, kSystemTop, bottom);
    brace(5, 442, kSystemTop, bottom);

    Control& solve = button(*this, "Command4", "解得", {372, 264, 58, 30});
    solve.setAccessibleDescription("解二/三元一次方程组");
    solve.setTabIndex(tab++);
    solve.onClick = [this] { solveSystem(); };
    const std::array<const char*, 3> results{"Text22", "Text23", "Text24"};
    const std::array<const char*, 3> captions{"X=", "Y=", "Z="};
    const std::array<const char*, 3> spoken{"方程组X", "方程组Y", "方程组Z"};
    for (std::size_t i = 0; i < results.size(); ++i) {
        // Each result row shares a system row's y, so X= stands beside the first equation, Y= the
        // second and Z= the third.
        const int y = kSystemTop + static_cast<int>(i) * kSystemRow;
        text(captions[i], {450, y + 2, 24, 20}, colours::black);
        Control& box = textBox(*this, results[i], {476, y, 150, kBoxHeight});
        box.setAccessibleName(spoken[i]);
        box.setLocked(true);
        box.setText("0");
        box.setTabIndex(tab++);
        system_.xyz[i] = &box;
        resultBoxes_.push_back(&box);
    }
    Control& check = button(*this, "Command5", "验算", {372, 302, 58, 30});
    check.setAccessibleDescription("验算二/三元一次方程组");
    check.setTabIndex(tab++);
    check.setEnabled(false);
    check.onClick = [this] { checkSystem(); };
    // Only the check button is kept in system_, beside the grid and the result boxes.
    system_.check = &check;
}

void EquationWindow::buildMenu() {
    menu(*this, "mnuFile", "控制(&C)");
    // Both entries and the separator hang under mnuFile, created just above.
    entry(*this, "mnuFile", "mnuFileNew", "重置(&N)", "Ctrl+N").onClick = [this] { reset(); };
    separator(*this, "mnuFile", "mnuFileSep");
    entry(*this, "mnuFile", "mnuFileExit", "返回(&X)", "Ctrl+X").onClick = [this] { leave(); };
}

} // namespace shuhai
