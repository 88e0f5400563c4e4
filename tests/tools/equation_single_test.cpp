// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/tools/equation_fixture.h"

#include <algorithm>

namespace shuhai {
namespace {

using EquationSingleTest = EquationFixture;

// Expected when the quadratic's leading coefficient reads as zero; the solve still goes on with a
// set to 1, as the "zero a becomes 1" case shows.
const char* const kQuadraticZero = "一元二次方程二次项系数不能为0！";

// Every coefficient box starts empty and unlocked, and the seven result boxes start as "0" and
// locked; every Solve button starts enabled and every Check button disabled.
TEST_F(EquationSingleTest, OpensWithEmptyCoefficientsZeroResultsAndNamedBoxes) {
    EXPECT_EQ(window->caption(), "解方程器");
    EXPECT_FALSE(window->style().maximiseButton);
    EXPECT_EQ(window->drawingName(), "输出");
    const std::pair<const char*, const char*> names[] = {
        {"Text1", "一次方程a"},  {"Text2", "一次方程b"},  {"Text3", "一次方程X"},
        {"Text4", "二次方程a"},  {"Text5", "二次方程b"},  {"Text6", "二次方程c"},
        {"Text7", "二次方程X1"}, {"Text8", "二次方程X2"}, {"Text10", "三次方程p"},
        {"Text11", "三次方程q"}, {"Text12", "三次方程X"}, {"Text13", "方程组1a"},
        {"Text14", "方程组1b"},  {"Text15", "方程组1c"},  {"Text9", "方程组1d"},
        {"Text16", "方程组2a"},  {"Text17", "方程组2b"},  {"Text18", "方程组2c"},
        {"Text25", "方程组2d"},  {"Text19", "方程组3a"},  {"Text20", "方程组3b"},
        {"Text21", "方程组3c"},  {"Text26", "方程组3d"},  {"Text22", "方程组X"},
        {"Text23", "方程组Y"},   {"Text24", "方程组Z"},
    };
    const char* results[] = {"Text3", "Text7", "Text8", "Text12", "Text22", "Text23", "Text24"};
    for (const auto& [box, name] : names) {
        SCOPED_TRACE(box);
        const Control& c = window->control(box);
        EXPECT_EQ(c.accessibleName(), name);
        // A box counts as a result only when its name is in results, and that one flag decides
        // both the expected text and the lock.
        const bool result = std::find(std::begin(results), std::end(results), std::string(box)) !=
                            std::end(results);
        EXPECT_EQ(c.text(), result ? "0" : "");
        EXPECT_EQ(c.locked(), result);
    }
    for (const EquationRow* row : {&kLinear, &kQuadratic, &kCubic, &kSystem}) {
        SCOPED_TRACE(row->solveButton);
        EXPECT_TRUE(solveEnabled(*row));
        EXPECT_FALSE(checkEnabled(*row));
    }
    EXPECT_EQ(window->control(kQuadratic.solveButton).text(), "X1= X2=");
    EXPECT_EQ(window->control("mnuFileNew").shortcut(), "Ctrl+N");
    EXPECT_EQ(window->control("mnuFileExit").shortcut(), "Ctrl+X");
}

// Coefficients as typed into an equation's boxes in order; nullptr leaves a box as it is.
using Typed = std::vector<const char*>;
using Texts = std::vector<std::string>;

// Each case runs in a fresh session, so no earlier case's roots or messages carry over. A passing
// check shows kRight with no icon, disables Check again and prints nothing onto the window.
TEST(EquationSingle, RootsAreShownInTheirFormsAndVerifiedOnce) {
    struct Case {
        const char* name;
        const EquationRow& row;
        Typed typed;
        Texts roots;
        Texts solveMessages;
        const char* leadingShown; // the first coefficient box afterwards; nullptr: as typed
    };
    // In "zero a becomes 1" the empty a is refused, set to 1, and X² + 2X − 4 is solved as −1 ±
    // √5, giving 1.23606797749979 and −3.23606797749979. In "lenient reading", "2abc" reads as 2
    // and " 4 " as 4.
    const Case cases[] = {
        {"2X+4", kLinear, {"2", "4"}, {"-2."}, {}, nullptr},
        {"3X+1", kLinear, {"3", "1"}, {"-0.333333333333333"}, {}, nullptr},
        {"4X-2", kLinear, {"4", "-2"}, {"0.5"}, {}, nullptr},
        // (X·49) + 1 is not exactly 0 in doubles; it is within the tolerance.
        {"49X+1", kLinear, {"49", "1"}, {"-0.0204081632653061"}, {}, nullptr},
        {"lenient reading", kLinear, {"2abc", " 4 "}, {"-2."}, {}, nullptr},
        {"double root", kQuadratic, {"1", "-2", "1"}, {"1.", "1."}, {}, nullptr},
        {"empty b", kQuadratic, {"1", "", "-4"}, {"2.", "-2."}, {}, nullptr},
        {"zero a becomes 1",
         kQuadratic,
         {"", "2", "-4"},
         {"1.23606797749979", "-3.23606797749979"},
         {kQuadraticZero},
         "1"},
        {"X³-8", kCubic, {"", "-8"}, {"2."}, {}, nullptr},
        {"X³-3X+2, Δ = 0", kCubic, {"-3", "2"}, {"-2."}, {}, nullptr},
        // Δ < 0: three real roots 1, 2 and -3; the largest is shown.
        {"X³-7X+6", kCubic, {"-7", "6"}, {"2."}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquationSession s;
        s.enter(c.row, c.typed);
        s.solve(c.row);
        // Solve may raise no message other than the case's own refusal.
        EXPECT_EQ(s.newMessages(), c.solveMessages);
        EXPECT_EQ(s.roots(c.row), c.roots);
        if (c.leadingShown) {
            EXPECT_EQ(s.text(c.row.coefficients[0]), c.leadingShown);
        }
        // ASSERT ends this case if Solve did not enable Check, since the check expectations below
        // would then test nothing.
        ASSERT_TRUE(s.checkEnabled(c.row));
        s.check(c.row);
        EXPECT_EQ(s.newMessages(), Texts{kRight});
        EXPECT_EQ(s.desktop.messages.back().icon, MessageIcon::None);
        EXPECT_EQ(s.desktop.messages.back().title, "数海飞鹰");
        EXPECT_FALSE(s.checkEnabled(c.row));
        EXPECT_TRUE(s.window->drawing().lines().empty()); // nothing printed onto the window
    }
}

// A negative discriminant gives conjugate roots in the spaced complex form and an exclamation
// message, and it leaves Check disabled. All four cases share one window, and each entry
// overwrites all three boxes.
TEST_F(EquationSingleTest, ComplexRootsAreConjugateAndCannotBeChecked) {
    struct Case {
        Typed typed;
        Texts roots;
    };
    const Case cases[] = {
        {{"1", "1", "1"}, {"-.5 + .866025403784439 i", "-.5 - .866025403784439 i"}},
        {{"1", "", "1"}, {" 0 + 1 i", " 0 - 1 i"}},
        {{"-1", "", "-4"}, {" 0 + 2 i", " 0 - 2 i"}},
        {{"2", "-2", "5"}, {" .5 + 1.5 i", " .5 - 1.5 i"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roots[0]);
        enter(kQuadratic, c.typed);
        solve(kQuadratic);
        EXPECT_EQ(newMessages(), Texts{"请注意：方程有两个共轭虚数根。"});
        EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Exclamation);
        EXPECT_EQ(roots(kQuadratic), c.roots);
        EXPECT_FALSE(checkEnabled(kQuadratic));
    }
}

// The second entry changes only a, to 0, and leaves b as 4. Solve and Check both refuse with the
// same message, and the root -2. from the first solve stays shown.
TEST_F(EquationSingleTest, AZeroLinearCoefficientIsRefusedAndTheResultKept) {
    enter(kLinear, {"2", "4"});
    solve(kLinear);
    enter(kLinear, {"0"});
    solve(kLinear);
    check(kLinear);
    EXPECT_EQ(newMessages(), (Texts{"一次项系数不能为0！", "一次项系数不能为0！"}));
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::None);
    EXPECT_EQ(roots(kLinear), Texts{"-2."});
}

// Check reads the boxes afresh rather than the coefficients Solve used. With c now 100 instead of
// 6, it answers with the no-real-root message and leaves the root 3. of X² − 5X + 6 shown.
TEST_F(EquationSingleTest, ChecksUseTheCoefficientsAsTheyStandNow) {
    enter(kQuadratic, {"1", "-5", "6"});
    solve(kQuadratic);
    EXPECT_EQ(roots(kQuadratic)[0], "3.");
    enter(kQuadratic, {nullptr, nullptr, "100"});
    check(kQuadratic);
    EXPECT_EQ(newMessages(), Texts{"方程无实数解！"});
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(roots(kQuadratic)[0], "3.");
}

// An equation typed into a fresh window, solved and then checked.
struct Pressed {
    const char* name;
    const EquationRow& row;
    Typed typed;
};

// Runs Solve and then Check on a fresh window and returns every message raised along the way, in
// order.
Texts solveAndCheck(EquationSession& s, const Pressed& c) {
    s.enter(c.row, c.typed);
    s.solve(c.row);
    s.check(c.row);
    return s.newMessages();
}

// A residual is judged by its size: below -1e-7 fails just as above +1e-7 does.
TEST(EquationSingle, ChecksJudgeTheSizeOfTheResidual) {
    // Each case name gives the sign and size of the residual at the computed root; all lie beyond
    // ±1e-7, so every check must report kWrong.
    const Pressed cases[] = {
        {"linear, -1.2e-7", kLinear, {"47", "1000000001"}},
        {"linear, +3.8e-6", kLinear, {"27", "30000000001"}},
        {"quadratic, -3.4e-7", kQuadratic, {"1", "-100000", "1"}},
        {"quadratic, +1.1e-3", kQuadratic, {"1", "-1E7", "3"}},
        {"cubic, -1.1e-6", kCubic, {"", "-1E9"}},
        {"cubic, +1.1e-6", kCubic, {"", "1E9"}},
    };
    for (const Pressed& c : cases) {
        SCOPED_TRACE(c.name);
        EquationSession s;
        EXPECT_EQ(solveAndCheck(s, c), Texts{kWrong});
    }
}

// An overflow in the root, in b², in p³, or in a coefficient read past the double range raises
// kOutOfRange once on Solve and once on Check, with an exclamation icon, and leaves every result
// box at "0".
TEST(EquationSingle, NumbersBeyondTheRangeOfDoublesAreReportedInWords) {
    const Pressed cases[] = {
        {"linear root overflows", kLinear, {"1E-300", "1E+300"}},
        {"b² overflows", kQuadratic, {"1", "1E+200", "1"}},
        {"a read as the largest double", kQuadratic, {"1E+400", "1", "1"}},
        {"real root overflows", kQuadratic, {"1E-300", "1E+10", "1E+300"}},
        {"p³ overflows", kCubic, {"-1E+103", "1"}},
    };
    for (const Pressed& c : cases) {
        SCOPED_TRACE(c.name);
        EquationSession s;
        EXPECT_EQ(solveAndCheck(s, c), (Texts{kOutOfRange, kOutOfRange}));
        EXPECT_EQ(s.desktop.messages.back().icon, MessageIcon::Exclamation);
        // Texts(n, "0") builds one "0" for each result box of the row.
        EXPECT_EQ(s.roots(c.row), Texts(c.row.roots.size(), "0"));
    }
}

// File New empties every unlocked text box and writes "0" into every locked one, including the
// system rows typed here. It leaves the linear Check button enabled by the earlier solve.
TEST_F(EquationSingleTest, ResetEmptiesTheCoefficientsAndZeroesTheResults) {
    enter(kLinear, {"2", "4"});
    enterSystem({{"1", nullptr, nullptr, nullptr}, {}, {nullptr, nullptr, nullptr, "5"}});
    solve(kLinear);
    desktop.click(*window, "mnuFileNew");
    for (const auto& c : window->controls()) {
        if (c->kind() != ControlKind::TextBox)
            continue;
        SCOPED_TRACE(c->name());
        EXPECT_EQ(c->text(), c->locked() ? "0" : "");
    }
    EXPECT_TRUE(checkEnabled(kLinear));
}

// Both ways out, the 返回 entry and the close box, remove the equation window and leave a visible
// hub. The hub must not exist beforehand, so leaving is what creates it.
TEST(EquationSingle, LeavingShowsANewHub) {
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "返回");
        EquationSession s;
        ASSERT_EQ(s.desktop.find("mathtools"), nullptr);
        if (closeBox)
            s.desktop.pressCloseBox(*s.window);
        else
            s.desktop.click(*s.window, "mnuFileExit");
        EXPECT_EQ(s.desktop.find("equation"), nullptr);
        ASSERT_NE(s.desktop.find("mathtools"), nullptr);
        EXPECT_TRUE(s.desktop.find("mathtools")->visible());
    }
}

} // namespace
} // namespace shuhai
