// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/number_text.h"
#include "tests/drills/drill_fixture.h"

#include <algorithm>
#include <cmath>

namespace shuhai {
namespace {

// The quadratic window is opened by Command12 and is found as "kjiefangcheng"; the fixture adds a
// second root box to the usual answer box.
struct QuadraticDrillTest : DrillFixture {
    void open() { openDrill("Command12"); }

    // Scripts the draws that give these roots with RootOffset 0: Root1 = A - D, Root2 = C - B,
    // drawn in the order A, B, C, D.
    void scriptRoots(int root1, int root2) {
        // Splits a root into two draws of at least 1 whose difference is the root: 3 becomes (4,
        // 1) and -5 becomes (1, 6). scriptRoots(3, -5) therefore queues {4, 6, 1, 1}.
        const auto parts = [](int root) {
            return root >= 0 ? std::pair{root + 1, 1} : std::pair{1, 1 - root};
        };
        const auto [a, d] = parts(root1);
        const auto [c, b] = parts(root2);
        script({a, b, c, d}, 10);
    }

    // Both boxes are filled before Enter, because Enter with the second box empty only asks for
    // the other root.
    void answerRoots(const std::string& first, const std::string& second) {
        desktop.type(*drill, answerBox().name(), first);
        desktop.type(*drill, secondBox().name(), second);
        desktop.pressEnter(*drill);
    }

    void answerBothRight() {
        answerRoots(drill->question().displays[0], drill->question().displays[1]);
    }

    // The six labels are read in on-screen order after "X²" to rebuild the equation as displayed.
    std::string equation() const {
        std::string shown = "X²";
        for (const char* label :
             {"Label2(1)", "Label3(3)", "Label2(2)", "Label2(3)", "Label4", "Label2(4)"})
            shown += text(label);
        return shown;
    }
};

// The tab order during a run adds the second root box, Text6, between the first box and Next.
TEST_F(QuadraticDrillTest, OpensWithTwoRootBoxesAndItsOwnCustomOption) {
    open();
    EXPECT_EQ(drill->caption(), "解一元二次方程口算练习 V2.0");
    EXPECT_TRUE(drill->control("Option3").visible());
    EXPECT_TRUE(drill->control("Label1(10)").visible());
    EXPECT_EQ(drill->find("Label1(13)"), nullptr);
    EXPECT_EQ(answerBox().accessibleName(), "第一个根");
    EXPECT_EQ(secondBox().accessibleName(), "第二个根");
    desktop.click(*drill, "Option1");
    pressStart();
    std::vector<std::string> order;
    for (Control* c : drill->tabOrder())
        order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Text5", "Text6", "Command2"}));
}

// The X coefficient is minus the sum of the roots and the constant is their product: 3 and -5 give
// +2X and -15. A zero still carries a minus sign, as in "-0X" and "-0". Each case is asked twice,
// once answered in each order, for 20 points at 10 each.
TEST_F(QuadraticDrillTest, EquationsAreBuiltFromTheRootsAndJudgedInEitherOrder) {
    const struct {
        int root1, root2;
        const char* equation;
        const char* spoken;
    } cases[] = {
        {3, -5, "X²+2X-15=0", "X² + 2X - 15 = 0"},
        {0, 6, "X²-6X-0=0", "X² - 6X - 0 = 0"},
        {7, -7, "X²-0X-49=0", "X² - 0X - 49 = 0"},
        {4, 4, "X²-8X+16=0", "X² - 8X + 16 = 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equation);
        open();
        desktop.click(*drill, "Option1");
        scriptRoots(c.root1, c.root2);
        scriptRoots(c.root1, c.root2);
        pressStart();
        EXPECT_EQ(equation(), c.equation);
        EXPECT_EQ(answerBox().accessibleDescription(), c.spoken);
        answerRoots(plainText(c.root1), plainText(c.root2));
        EXPECT_EQ(remarkBox().text(), "正确！");
        desktop.advance(3000);
        ASSERT_EQ(equation(), c.equation);
        answerRoots(plainText(c.root2), plainText(c.root1));
        EXPECT_EQ(remarkBox().text(), "正确！");
        EXPECT_EQ(drill->score(), 20);
        returnToMain();
    }
}

// However the question fails, the roots come back in drawn order, 3 then -5. A wrong pair or a
// time-out adds the penalty (10 + 2 = 12), while a request adds one (11).
TEST_F(QuadraticDrillTest, FailuresShowBothRootsInTheirDrawnOrder) {
    enum class How { WrongPair, TimeOut, Request };
    const struct {
        How how;
        const char* count;
    } cases[] = {{How::WrongPair, "12"}, {How::TimeOut, "12"}, {How::Request, "11"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        open();
        customise({"10", "10", "30", "2"});
        scriptRoots(3, -5);
        pressStart();
        if (c.how == How::WrongPair)
            answerRoots("-5", "4");
        else if (c.how == How::TimeOut)
            desktop.advance(30000);
        else
            requestAnswer();
        if (c.how != How::Request) { // the focus goes back to the first root
            EXPECT_EQ(desktop.focused(*drill), &answerBox());
        }
        EXPECT_EQ(answerBox().text(), "3");
        EXPECT_EQ(secondBox().text(), "-5");
        EXPECT_EQ(answerBox().foreColour(), colours::red);
        EXPECT_EQ(secondBox().foreColour(), colours::red);
        EXPECT_EQ(countBox().text(), c.count);
        desktop.advance(3000);
        EXPECT_EQ(answerBox().text(), "");
        EXPECT_EQ(secondBox().text(), "");
        EXPECT_EQ(secondBox().foreColour(), colours::black);
        EXPECT_TRUE(secondBox().enabled());
        returnToMain();
    }
}

// One root alone is not judged: no cue is heard, the count is unchanged, Next stays enabled, the
// focus moves to the second box and the countdown keeps running, 29 and then 28.
TEST_F(QuadraticDrillTest, NextWithTheSecondBoxEmptyAsksForIt) {
    open();
    desktop.click(*drill, "Option1");
    pressStart();
    desktop.cues.clear();
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        answer("3");
        EXPECT_EQ(remarkBox().text(), "请输入另一根……");
        EXPECT_EQ(remarkBox().foreColour(), colours::white);
        EXPECT_TRUE(nextButton().enabled());
        EXPECT_TRUE(secondBox().tabStop());
        EXPECT_EQ(desktop.focused(*drill), &secondBox());
        desktop.advance(1000);
        EXPECT_EQ(secondsBox().text(), std::to_string(30 - press));
    }
    EXPECT_TRUE(desktop.cues.empty());
    EXPECT_EQ(countBox().text(), "10");
}

// The Option2 preset sets RootOffset 10, which the custom range keeps. Across 300 questions every
// root lies between 10 and range + 9 in size and -10 never occurs, while 10 and -11 must both
// appear.
TEST_F(QuadraticDrillTest, PresetTwoKeepsRootsAwayFromZero) {
    const struct {
        const char* range;
        int largest;
    } cases[] = {{"10", 19}, {"50", 59}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        open();
        desktop.click(*drill, "Option2");
        customise({c.range, "300", "60", "0"}); // keeps RootOffset 10
        ASSERT_EQ(drill->rootOffset(), 10);
        pressStart();
        std::vector<double> roots;
        for (int i = 0; i < 300; ++i) {
            roots.insert(roots.end(), drill->question().answers.begin(),
                         drill->question().answers.end());
            answerBothRight();
            desktop.advance(3000);
        }
        EXPECT_EQ(desktop.find("kjiefangcheng"), nullptr);
        for (double root : roots) {
            ASSERT_GE(std::fabs(root), 10) << root;
            ASSERT_LE(std::fabs(root), c.largest) << root;
            ASSERT_NE(root, -10);
        }
        EXPECT_NE(std::find(roots.begin(), roots.end(), 10.0), roots.end());
        EXPECT_NE(std::find(roots.begin(), roots.end(), -11.0), roots.end());
    }
}

// A penalty of 1.5 makes the count 11.5, yet the run ends after 11 questions.
TEST_F(QuadraticDrillTest, AFractionalPenaltyEndsTheRunAfterTheWholeQuestions) {
    open();
    customise({"10", "10", "30", "1.5"});
    EXPECT_EQ(drill->penaltyQuestions(), 1.5);
    pressStart();
    answerRoots("100", "100");
    EXPECT_EQ(countBox().text(), "11.5");
    desktop.advance(3000);
    int asked = 1;
    while (desktop.find("kjiefangcheng")) {
        ++asked;
        answerBothRight();
        desktop.advance(3000);
    }
    EXPECT_EQ(asked, 11);
}

// In this window, with ten questions, the remark changes between 3 and 4 seconds and between 179
// and 200. Here 200 draws the doubtful remark, where the addition window gives 200 with ten
// questions the "strong" one.
TEST_F(QuadraticDrillTest, TimeLimitRemarks) {
    const std::pair<const char*, const char*> cases[] = {
        {"3", "这么快！你也太“虎”了吧！"},     {"4", "祝你好运！"},         {"179", "祝你好运！"},
        {"200", "没必要对自己这么没信心吧？"}, {"300", "你还真“强”！？！"},
    };
    for (const auto& [seconds, remark] : cases) {
        SCOPED_TRACE(seconds);
        open();
        customise({"10", "10", seconds, "0"});
        EXPECT_EQ(remarkBox().text(), remark);
        returnToMain();
    }
}

} // namespace
} // namespace shuhai
