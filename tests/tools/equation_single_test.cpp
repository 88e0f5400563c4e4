// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/tools/equation_fixture.h"

#include <algorithm>

namespace shuhai {
namespace {

using EquationSingleTest = EquationFixture;

const char* const kQuadraticZero = "一元二次方程二次项系数不能为0！";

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
        const bool result = std::find(std::begin(results), std::end(results), std::string(box)) !=
                            std::end(results);
        EXPECT_EQ(c.text(), result ? "0" : "");
        EXPECT_EQ(c.locked(), result);
    }
    for (const char* solve : {"Command1", "Command2", "Command3", "Command4"})
        EXPECT_TRUE(enabled(solve)) << solve;
    for (const char* check : {"Command5", "Command6", "Command7", "Command8"})
        EXPECT_FALSE(enabled(check)) << check;
    EXPECT_EQ(window->control("Command2").text(), "X1= X2=");
    EXPECT_EQ(window->control("mnuFileNew").shortcut(), "Ctrl+N");
    EXPECT_EQ(window->control("mnuFileExit").shortcut(), "Ctrl+X");
}

struct Solved {
    const char* name;
    Entries entries;
    const char* solve;
    const char* check;
    Entries shown;
    std::vector<std::string> solveMessages;
};

TEST(EquationSingle, RootsAreShownInTheirFormsAndVerifiedOnce) {
    const Solved cases[] = {
        {"2X+4", {{"Text1", "2"}, {"Text2", "4"}}, "Command1", "Command6", {{"Text3", "-2."}}, {}},
        {"3X+1",
         {{"Text1", "3"}, {"Text2", "1"}},
         "Command1",
         "Command6",
         {{"Text3", "-0.333333333333333"}},
         {}},
        {"4X-2", {{"Text1", "4"}, {"Text2", "-2"}}, "Command1", "Command6", {{"Text3", "0.5"}}, {}},
        // (X·49) + 1 is not exactly 0 in doubles; it is within the tolerance.
        {"49X+1",
         {{"Text1", "49"}, {"Text2", "1"}},
         "Command1",
         "Command6",
         {{"Text3", "-0.0204081632653061"}},
         {}},
        {"lenient reading",
         {{"Text1", "2abc"}, {"Text2", " 4 "}},
         "Command1",
         "Command6",
         {{"Text3", "-2."}},
         {}},
        {"double root",
         {{"Text4", "1"}, {"Text5", "-2"}, {"Text6", "1"}},
         "Command2",
         "Command7",
         {{"Text7", "1."}, {"Text8", "1."}},
         {}},
        {"empty b",
         {{"Text4", "1"}, {"Text6", "-4"}},
         "Command2",
         "Command7",
         {{"Text7", "2."}, {"Text8", "-2."}},
         {}},
        {"zero a becomes 1",
         {{"Text5", "2"}, {"Text6", "-4"}},
         "Command2",
         "Command7",
         {{"Text4", "1"}, {"Text7", "1.23606797749979"}, {"Text8", "-3.23606797749979"}},
         {kQuadraticZero}},
        {"X³-8", {{"Text11", "-8"}}, "Command3", "Command8", {{"Text12", "2."}}, {}},
        {"X³-3X+2, Δ = 0",
         {{"Text10", "-3"}, {"Text11", "2"}},
         "Command3",
         "Command8",
         {{"Text12", "-2."}},
         {}},
        // Δ < 0: three real roots 1, 2 and -3; the largest is shown.
        {"X³-7X+6",
         {{"Text10", "-7"}, {"Text11", "6"}},
         "Command3",
         "Command8",
         {{"Text12", "2."}},
         {}},
    };
    for (const Solved& c : cases) {
        SCOPED_TRACE(c.name);
        EquationSession s;
        s.enter(c.entries);
        s.desktop.click(*s.window, c.solve);
        EXPECT_EQ(s.newMessages(), c.solveMessages);
        for (const auto& [box, text] : c.shown)
            EXPECT_EQ(s.text(box), text) << box;
        ASSERT_TRUE(s.enabled(c.check));
        s.desktop.click(*s.window, c.check);
        EXPECT_EQ(s.newMessages(), std::vector<std::string>{kRight});
        EXPECT_EQ(s.desktop.messages.back().icon, MessageIcon::None);
        EXPECT_EQ(s.desktop.messages.back().title, "数海飞鹰");
        EXPECT_FALSE(s.enabled(c.check));
        EXPECT_TRUE(s.window->drawing().lines().empty()); // nothing printed onto the window
    }
}

TEST_F(EquationSingleTest, ComplexRootsAreConjugateAndCannotBeChecked) {
    struct Case {
        const char *a, *b, *c, *x1, *x2;
    };
    const Case cases[] = {
        {"1", "1", "1", "-.5 + .866025403784439 i", "-.5 - .866025403784439 i"},
        {"1", "", "1", " 0 + 1 i", " 0 - 1 i"},
        {"-1", "", "-4", " 0 + 2 i", " 0 - 2 i"},
        {"2", "-2", "5", " .5 + 1.5 i", " .5 - 1.5 i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x1);
        enter({{"Text4", c.a}, {"Text5", c.b}, {"Text6", c.c}});
        desktop.click(*window, "Command2");
        EXPECT_EQ(newMessages(), std::vector<std::string>{"请注意：方程有两个共轭虚数根。"});
        EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Exclamation);
        EXPECT_EQ(text("Text7"), c.x1);
        EXPECT_EQ(text("Text8"), c.x2);
        EXPECT_FALSE(enabled("Command7"));
    }
}

TEST_F(EquationSingleTest, AZeroLinearCoefficientIsRefusedAndTheResultKept) {
    enter({{"Text1", "2"}, {"Text2", "4"}});
    desktop.click(*window, "Command1");
    enter({{"Text1", "0"}});
    desktop.click(*window, "Command1");
    desktop.click(*window, "Command6");
    EXPECT_EQ(newMessages(),
              (std::vector<std::string>{"一次项系数不能为0！", "一次项系数不能为0！"}));
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::None);
    EXPECT_EQ(text("Text3"), "-2.");
}

TEST_F(EquationSingleTest, ChecksUseTheCoefficientsAsTheyStandNow) {
    enter({{"Text4", "1"}, {"Text5", "-5"}, {"Text6", "6"}});
    desktop.click(*window, "Command2");
    EXPECT_EQ(text("Text7"), "3.");
    enter({{"Text6", "100"}});
    desktop.click(*window, "Command7");
    EXPECT_EQ(newMessages(), std::vector<std::string>{"方程无实数解！"});
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(text("Text7"), "3.");
}

// A residual is judged by its size: below -1e-7 fails just as above +1e-7 does.
TEST(EquationSingle, ChecksJudgeTheSizeOfTheResidual) {
    struct Case {
        const char* name;
        Entries entries;
        const char* solve;
        const char* check;
    };
    const Case cases[] = {
        {"linear, -1.2e-7", {{"Text1", "47"}, {"Text2", "1000000001"}}, "Command1", "Command6"},
        {"linear, +3.8e-6", {{"Text1", "27"}, {"Text2", "30000000001"}}, "Command1", "Command6"},
        {"quadratic, -3.4e-7",
         {{"Text4", "1"}, {"Text5", "-100000"}, {"Text6", "1"}},
         "Command2",
         "Command7"},
        {"quadratic, +1.1e-3",
         {{"Text4", "1"}, {"Text5", "-1E7"}, {"Text6", "3"}},
         "Command2",
         "Command7"},
        {"cubic, -1.1e-6", {{"Text11", "-1E9"}}, "Command3", "Command8"},
        {"cubic, +1.1e-6", {{"Text11", "1E9"}}, "Command3", "Command8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquationSession s;
        s.enter(c.entries);
        s.desktop.click(*s.window, c.solve);
        s.desktop.click(*s.window, c.check);
        EXPECT_EQ(s.newMessages(), std::vector<std::string>{kWrong});
    }
}

TEST(EquationSingle, NumbersBeyondTheRangeOfDoublesAreReportedInWords) {
    struct Case {
        const char* name;
        Entries entries;
        const char* solve;
        const char* check;
        std::vector<const char*> results;
    };
    const Case cases[] = {
        {"linear root overflows",
         {{"Text1", "1E-300"}, {"Text2", "1E+300"}},
         "Command1",
         "Command6",
         {"Text3"}},
        {"b² overflows",
         {{"Text4", "1"}, {"Text5", "1E+200"}, {"Text6", "1"}},
         "Command2",
         "Command7",
         {"Text7", "Text8"}},
        {"a read as the largest double",
         {{"Text4", "1E+400"}, {"Text5", "1"}, {"Text6", "1"}},
         "Command2",
         "Command7",
         {"Text7", "Text8"}},
        {"real root overflows",
         {{"Text4", "1E-300"}, {"Text5", "1E+10"}, {"Text6", "1E+300"}},
         "Command2",
         "Command7",
         {"Text7", "Text8"}},
        {"p³ overflows",
         {{"Text10", "-1E+103"}, {"Text11", "1"}},
         "Command3",
         "Command8",
         {"Text12"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EquationSession s;
        s.enter(c.entries);
        s.desktop.click(*s.window, c.solve);
        s.desktop.click(*s.window, c.check);
        EXPECT_EQ(s.newMessages(), (std::vector<std::string>{kOutOfRange, kOutOfRange}));
        EXPECT_EQ(s.desktop.messages.back().icon, MessageIcon::Exclamation);
        for (const char* box : c.results)
            EXPECT_EQ(s.text(box), "0") << box;
    }
}

TEST_F(EquationSingleTest, ResetEmptiesTheCoefficientsAndZeroesTheResults) {
    enter({{"Text1", "2"}, {"Text2", "4"}, {"Text13", "1"}, {"Text26", "5"}});
    desktop.click(*window, "Command1");
    desktop.click(*window, "mnuFileNew");
    for (const auto& c : window->controls()) {
        if (c->kind() != ControlKind::TextBox)
            continue;
        SCOPED_TRACE(c->name());
        EXPECT_EQ(c->text(), c->locked() ? "0" : "");
    }
    EXPECT_TRUE(enabled("Command6"));
}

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
