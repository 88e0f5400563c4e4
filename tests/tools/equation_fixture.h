// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equation solver open on the test desktop, with ways to fill in an equation's boxes, press
// its buttons and read its roots and the message boxes it shows.

#include "tools/tool_windows.h"
#include "ui/testing/test_desktop.h"
#include "ui/window_names.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shuhai {

// One single equation of the window: its coefficient boxes, its solve and check buttons and
// the boxes that show its roots.
struct EquationRow {
    std::vector<const char*> coefficients;
    const char* solveButton;
    const char* checkButton;
    std::vector<const char*> roots;
};

// a·X + b = 0, a·X² + b·X + c = 0 and X³ + p·X + q = 0.
inline const EquationRow kLinear{{"Text1", "Text2"}, "Command1", "Command6", {"Text3"}};
inline const EquationRow kQuadratic{
    {"Text4", "Text5", "Text6"}, "Command2", "Command7", {"Text7", "Text8"}};
inline const EquationRow kCubic{{"Text10", "Text11"}, "Command3", "Command8", {"Text12"}};

// The system a·X + b·Y + c·Z + d = 0, row by row, its buttons and the boxes of X, Y and Z.
inline const char* const kSystemBoxes[3][4] = {{"Text13", "Text14", "Text15", "Text9"},
                                               {"Text16", "Text17", "Text18", "Text25"},
                                               {"Text19", "Text20", "Text21", "Text26"}};
inline const EquationRow kSystem{{}, "Command4", "Command5", {"Text22", "Text23", "Text24"}};

struct EquationSession {
    EquationSession() {
        registerHubWindows(desktop);
        window = desktop.start(windows::equationSolver);
    }
    // Types the texts into the equation's coefficient boxes in order; nullptr leaves a box as
    // it is.
    void enter(const EquationRow& row, const std::vector<const char*>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i])
                desktop.type(*window, row.coefficients.at(i), texts[i]);
    }
    // Coefficients a, b, c, d of the system, row by row; nullptr leaves a box empty.
    void enterSystem(const std::vector<std::array<const char*, 4>>& rows) {
        for (std::size_t row = 0; row < rows.size(); ++row)
            for (std::size_t i = 0; i < 4; ++i)
                if (rows[row][i])
                    desktop.type(*window, kSystemBoxes[row][i], rows[row][i]);
    }
    void solve(const EquationRow& row) { desktop.click(*window, row.solveButton); }
    void check(const EquationRow& row) { desktop.click(*window, row.checkButton); }
    bool solveEnabled(const EquationRow& row) const {
        return window->control(row.solveButton).enabled();
    }
    bool checkEnabled(const EquationRow& row) const {
        return window->control(row.checkButton).enabled();
    }
    std::vector<std::string> roots(const EquationRow& row) const {
        std::vector<std::string> texts;
        for (const char* box : row.roots)
            texts.push_back(text(box));
        return texts;
    }
    std::string text(const char* box) const { return window->control(box).text(); }
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> newMessages() {
        std::vector<std::string> texts;
        for (std::size_t i = seen; i < desktop.messages.size(); ++i)
            texts.push_back(desktop.messages[i].text);
        seen = desktop.messages.size();
        return texts;
    }

    testing::TestDesktop desktop;
    Form* window = nullptr;
    std::size_t seen = 0;
};

struct EquationFixture : ::testing::Test, EquationSession {};

inline const char* const kRight = "计算正确";
inline const char* const kWrong = "计算可能有误，请刷新后再试。";
inline const char* const kOutOfRange =
    "系数或计算的中间结果超出了数的表示范围，无法求解。请换用小一些的系数再试。";

} // namespace shuhai
