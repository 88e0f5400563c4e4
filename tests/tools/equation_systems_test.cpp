// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/tools/equation_fixture.h"

#include <array>

namespace shuhai {
namespace {

// Coefficients a, b, c, d of a·X + b·Y + c·Z + d = 0, row by row; nullptr leaves a box empty.
using Rows = std::vector<std::array<const char*, 4>>;
using Texts = std::vector<std::string>;

// Message after a passing system check; kMaybeWrong follows a residual beyond 1e-7 in any
// equation.
const char* const kCorrect = "方程组解正确！";
const char* const kMaybeWrong = "方程组解可能有误，请重新调整顺序后再试！";

// With two variables only the first two rows count and the Z result stays empty. In "fractions", X
// + 2Y = 1 and 3X − Y = 0 give 1/7 and 3/7, shown to twelve places.
TEST(EquationSystems, SolutionsAreShownAndVerified) {
    struct Case {
        const char* name;
        Rows rows;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"two variables",
         {{"1", "1", nullptr, "-3"}, {"1", "-1", nullptr, "-1"}},
         {"2.", "1.", ""}},
        {"two variables, third row ignored",
         {{"1", "1", nullptr, "-3"}, {"1", "-1", nullptr, "-1"}, {"5", "5", nullptr, "1"}},
         {"2.", "1.", ""}},
        {"two variables, fractions",
         {{"1", "2", nullptr, "-1"}, {"3", "-1", nullptr, nullptr}},
         {"0.142857142857", "0.428571428571", ""}},
        {"three variables",
         {{"1", "1", "1", "-6"}, {"1", "-1", "2", "-5"}, {"2", "1", "-1", "-1"}},
         {"1.", "2.", "3."}},
        {"first equation without X moved to row 2",
         {{"1", "1", "1", "-6"}, {nullptr, "1", "1", "-5"}, {"2", "1", "-1", "-1"}},
         {"1.", "2.", "3."}},
    };
    // Each case gets a fresh session; Solve must raise no message, and a passing Check must
    // disable Check again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquationSession s;
        s.enterSystem(c.rows);
        s.solve(kSystem);
        EXPECT_TRUE(s.newMessages().empty());
        EXPECT_EQ(s.roots(kSystem), c.shown);
        s.check(kSystem);
        EXPECT_EQ(s.newMessages(), std::vector<std::string>{kCorrect});
        EXPECT_FALSE(s.checkEnabled(kSystem));
    }
}

// Solve and Check give the same text for each unusable system, but only Solve attaches an icon,
// and each refusal leaves all three results at "0".
TEST(EquationSystems, RefusalsDifferBetweenSolveAndCheck) {
    struct Said {
        const char* text;
        MessageIcon icon;
    };
    struct Case {
        const char* name;
        Rows rows;
        Said solve, check;
        const char* firstX; // the X coefficient box of the first equation afterwards
    };
    const char* const noXOrY = "请保证X、Y为有效元，其系数三个方程不能同时为零";
    const char* const parallel = "两直线平行，方程组无解！";
    const char* const reorder = "不完全三元方程组，请重新调整顺序，使第一个方程的 X 项系数不为零。";
    // In "first equation without X", the first row's X box reads "?" after the refusal; in every
    // other case it keeps what was typed, and in "every box empty" it stays empty.
    const Case cases[] = {
        {"every box empty", {}, {noXOrY, MessageIcon::None}, {noXOrY, MessageIcon::None}, ""},
        {"no Y anywhere",
         {{"1", nullptr, "1", "-1"}, {"2", nullptr, nullptr, "1"}},
         {noXOrY, MessageIcon::None},
         {noXOrY, MessageIcon::None},
         "1"},
        {"parallel lines",
         {{"1", "1", nullptr, "-1"}, {"2", "2", nullptr, "-5"}},
         {parallel, MessageIcon::Critical},
         {parallel, MessageIcon::None},
         "1"},
        {"first equation without X",
         {{nullptr, "1", "1", "-5"}, {"1", "1", "1", "-6"}, {"2", "1", "-1", "-1"}},
         {reorder, MessageIcon::Exclamation},
         {reorder, MessageIcon::None},
         "?"},
        {"third row empty",
         {{"1", "1", "1", "-6"}, {"1", "-1", "2", "-5"}},
         {"方程组可能无解或不定方程有无数解，请重新调整顺序，或将数据输入完整后再试！",
          MessageIcon::Exclamation},
         {"方程组可能无解，或重新调整顺序后再试！", MessageIcon::None},
         "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquationSession s;
        s.enterSystem(c.rows);
        // Solve is pressed before Check, and each press must add exactly one message.
        const std::pair<const char*, Said> presses[] = {{kSystem.solveButton, c.solve},
                                                        {kSystem.checkButton, c.check}};
        for (const auto& [button, said] : presses) {
            s.desktop.click(*s.window, button);
            EXPECT_EQ(s.newMessages(), std::vector<std::string>{said.text});
            EXPECT_EQ(s.desktop.messages.back().icon, said.icon);
        }
        EXPECT_EQ(s.text(kSystemBoxes[0][0]), c.firstX);
        // No case solved, so every result keeps its initial "0".
        EXPECT_EQ(s.roots(kSystem), (Texts{"0", "0", "0"}));
    }
}

// Residuals of either sign beyond 1e-7 fail the check.
TEST(EquationSystems, TheCheckJudgesTheSizeOfEachResidual) {
    struct Case {
        const char* name;
        Rows rows;
    };
    // Large coefficients make the computed solution miss one equation by the residual given in the
    // case name, with either sign; each case must end in kMaybeWrong.
    const Case cases[] = {
        {"two variables, -1.2e-7 in equation 1",
         {{"3", "1000001", nullptr, "-1000000003"}, {"100003", "-17", nullptr, "2"}}},
        {"two variables, +1.2e-7 in equation 1",
         {{"3", "1000001", nullptr, "-1000000003"}, {"11", "-17", nullptr, "2"}}},
        {"three variables, -1.9e-4 in equation 3",
         {{"5", "10001", "1", "-700000001"},
          {"1", "-1", "10001", "-5"},
          {"10001", "1", "-1", "-1"}}},
        {"three variables, +3.3e-4 in equation 3",
         {{"5", "10001", "1", "-1000000003"},
          {"1", "-1", "10001", "-5"},
          {"10001", "1", "-1", "-1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquationSession s;
        s.enterSystem(c.rows);
        s.solve(kSystem);
        s.check(kSystem);
        EXPECT_EQ(s.newMessages(), std::vector<std::string>{kMaybeWrong});
    }
}

// Products of the 1E+200 coefficients overflow in both the two- and three-variable system. Solve
// and Check each report kOutOfRange, and the results stay "0".
TEST(EquationSystems, ProductsBeyondTheRangeOfDoublesAreReportedInWords) {
    const Rows cases[] = {
        {{"1E+200", "1E+200", nullptr, "1"}, {"1E+200", "-1E+200", nullptr, "1"}},
        {{"1E+200", "1", "1", "1"}, {"1", "1E+200", "1", "1"}, {"1", "1", "1E+200", "1"}},
    };
    for (const Rows& rows : cases) {
        EquationSession s;
        s.enterSystem(rows);
        s.solve(kSystem);
        s.check(kSystem);
        EXPECT_EQ(s.newMessages(), (std::vector<std::string>{kOutOfRange, kOutOfRange}));
        EXPECT_EQ(s.roots(kSystem), (Texts{"0", "0", "0"}));
    }
}

} // namespace
} // namespace shuhai
