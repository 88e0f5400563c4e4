// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/drills/drill_fixture.h"

#include <algorithm>

namespace shuhai {
namespace {

using DrillKindsTest = DrillFixture;

// The draw for value out of 0..10, the range the factorial and permutation rows use.
float fromZero(int value) {
    return DrillFixture::drawingFromZero(value, 10);
}

// Each row opens a drill, picks preset 1, scripts its draws, and checks the shown label and the
// spoken question. It then types the answers and expects the verdict "正确！". Command11's first draw
// of 0.25 or 0.75 chooses between A and C. The equation row's four draws give the equation shown,
// whose second root goes into the second box.
TEST_F(DrillKindsTest, EachKindShowsAndSpeaksItsQuestion) {
    const struct {
        const char* button;
        std::vector<float> draws; // preset 1
        const char* label;
        const char* shown;
        const char* spoken;
        const char* first; // typed answers, judged right
        const char* second;
    } cases[] = {
        {"Command5",
         {drawing(23, 100), drawing(60, 100)},
         "Label4",
         "60",
         "23 - 60 =",
         "-37",
         nullptr},
        {"Command6",
         {drawing(17, 20), drawing(19, 20)},
         "Label3",
         "17",
         "17 × 19 =",
         "323",
         nullptr},
        {"Command7",
         {drawing(17, 20), drawing(19, 20)},
         "Label3",
         "323",
         "323 ÷ 19 =",
         "17",
         nullptr},
        {"Command8", {drawing(15, 20), 0}, "Label3", "15", "15² =", "225", nullptr},
        {"Command9", {drawing(15, 20), 0}, "Label3", "225", "√225 =", "15", nullptr},
        {"Command10", {fromZero(10)}, "Label3(0)", "10", "10! =", "3628800", nullptr},
        {"Command11",
         {0.25f, fromZero(10), fromZero(3)},
         "Label2(2)",
         "A",
         "A(10,3) =",
         "720",
         nullptr},
        {"Command11",
         {0.75f, fromZero(10), fromZero(3)},
         "Label2(2)",
         "C",
         "C(10,3) =",
         "120",
         nullptr},
        {"Command12",
         {drawing(8, 10), drawing(8, 10), drawing(1, 10), drawing(1, 10)},
         "Label4",
         "49",
         "X² - 0X - 49 = 0",
         "-7",
         "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spoken);
        openDrill(c.button);
        // Option1 selects preset 1, the settings the row's draws are built for.
        desktop.click(*drill, "Option1");
        desktop.scriptedRandom().script(c.draws);
        pressStart();
        EXPECT_EQ(text(c.label), c.shown);
        // The spoken form is read from the answer box's accessible description.
        EXPECT_EQ(answerBox().accessibleDescription(), c.spoken);
        desktop.type(*drill, answerBox().name(), c.first);
        if (c.second)
            desktop.type(*drill, secondBox().name(), c.second);
        desktop.pressEnter(*drill);
        EXPECT_EQ(remarkBox().text(), "正确！");
        // Leaving the drill lets the next row's openDrill start over from the main panel.
        returnToMain();
    }
}

// Custom settings of range 20, three questions, 5 seconds and penalty 0. After 3000 ms, 2 seconds
// are left, inside the hurry band, and a wrong verdict there takes the kind's colour: yellow for
// Command7, red for Command5 and Command6.
TEST_F(DrillKindsTest, VerdictsInTheHurryBandAreYellowOnlyWhereTheKindSaysSo) {
    const std::pair<const char*, Rgb> cases[] = {
        {"Command7", colours::yellow}, {"Command5", colours::red}, {"Command6", colours::red}};
    for (const auto& [button, verdictColour] : cases) {
        SCOPED_TRACE(button);
        openDrill(button);
        customise({"20", "3", "5", "0"});
        pressStart();
        desktop.advance(3000); // "快速作答！！！" in red
        answerWrong();
        EXPECT_EQ(remarkBox().text(), "Hmmm……这不难嘛……");
        EXPECT_EQ(remarkBox().foreColour(), verdictColour);
        // A wrong answer leaves the typed text in the box.
        EXPECT_EQ(answerBox().text().empty(), false);
        returnToMain();
    }
}

// 29999 × 29998 = 899910002 has nine significant digits, more than single precision holds exactly,
// so the drill must compare the product without losing digits.
TEST_F(DrillKindsTest, LargeProductsAreExact) {
    openDrill("Command6");
    customise({"30000", "3", "20", "0"});
    script({29999, 29998}, 30000);
    pressStart();
    answer("899910002");
    EXPECT_EQ(remarkBox().text(), "正确！");
}

// Seconds left equal the time limit minus the ticks, as 20 - 17 = 3. With a 20-second limit the
// default bands are: 19 in white, 10 down to 4 in green, 3 down to 1 in red with the hurry sound,
// and 0 for time up. More than 30 seconds left reads "Take it easy." Command9 and Command10 hurry
// only from 2 seconds. Command12 turns green from 60 and hurries from 5 with its own remark.
TEST_F(DrillKindsTest, CountdownBandsOfEachKind) {
    const struct {
        const char* button;
        int timeLimit;
        int afterTicks;
        const char* seconds;
        Rgb secondsColour;
        const char* remark;
        Rgb remarkColour;
        bool hurry;
    } cases[] = {
        // The bands every drill has unless it says otherwise, in the addition drill.
        {"Command4", 20, 1, "19", colours::white, "冷静作答。", colours::yellow, false},
        {"Command4", 20, 10, "10", colours::green, "冷静，冷静，你能行！", colours::yellow, false},
        {"Command4", 20, 16, "4", colours::green, "冷静，冷静，你能行！", colours::yellow, false},
        {"Command4", 20, 17, "3", colours::red, "快速作答！！！", colours::red, true},
        {"Command4", 20, 19, "1", colours::red, "快速作答！！！", colours::red, true},
        {"Command4", 20, 20, "0", colours::white, "时间到！", colours::yellow, false},
        {"Command4", 40, 1, "39", colours::white, "Take it easy.", colours::white, false},
        {"Command4", 40, 9, "31", colours::white, "Take it easy.", colours::white, false},
        {"Command4", 40, 10, "30", colours::white, "冷静作答。", colours::yellow, false},
        // The kinds' own bands.
        {"Command9", 20, 17, "3", colours::green, "冷静，冷静，你能行！", colours::yellow, false},
        {"Command9", 20, 18, "2", colours::red, "快速作答！！！", colours::red, true},
        {"Command8", 20, 17, "3", colours::red, "快速作答！！！", colours::red, true},
        {"Command11", 20, 17, "3", colours::red, "快速作答！！！", colours::red, true},
        {"Command10", 30, 9, "21", colours::white, "Take it easy.", colours::white, false},
        {"Command10", 30, 10, "20", colours::white, "冷静作答。", colours::yellow, false},
        {"Command10", 30, 27, "3", colours::green, "冷静，冷静，你能行！", colours::yellow, false},
        {"Command10", 30, 28, "2", colours::red, "快速作答！！！", colours::red, true},
        {"Command12", 150, 29, "121", colours::white, "Take it easy.", colours::white, false},
        {"Command12", 150, 30, "120", colours::white, "冷静作答。", colours::yellow, false},
        {"Command12", 150, 89, "61", colours::white, "冷静作答。", colours::yellow, false},
        {"Command12", 150, 90, "60", colours::green, "冷静，冷静，你能行！", colours::yellow,
         false},
        {"Command12", 150, 144, "6", colours::green, "冷静，冷静，你能行！", colours::yellow,
         false},
        {"Command12", 150, 145, "5", colours::red, "抓紧时间！！！", colours::red, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.seconds);
        openDrill(c.button);
        customise({"10", "3", std::to_string(c.timeLimit), "0"});
        pressStart();
        // Runs to one tick before the checked one, so the cues cleared next hold only what the
        // last tick plays.
        desktop.advance(1000LL * (c.afterTicks - 1));
        desktop.cues.clear();
        desktop.advance(1000);
        EXPECT_EQ(secondsBox().text(), c.seconds);
        EXPECT_EQ(secondsBox().foreColour(), c.secondsColour);
        EXPECT_EQ(remarkBox().text(), c.remark);
        EXPECT_EQ(remarkBox().foreColour(), c.remarkColour);
        // A hurry row expects the hurry sound on that very tick, at 3 seconds left as well as at
        // 1, so the sound plays on each tick in the band.
        EXPECT_EQ(desktop.cues, c.hurry ? std::vector<std::string>{"sound\\hurry.wav"}
                                        : std::vector<std::string>{});
        returnToMain();
    }
}

// Option2 is preset 2, whose operand limit, count and time differ by kind. Command12's running
// caption carries "V2.0", but its paused and resumed captions use a shorter name. Resuming
// therefore does not bring back the opening caption.
TEST_F(DrillKindsTest, EachKindHasItsCaptionsAndPresets) {
    const struct {
        const char* button;
        const char* caption;
        const char* paused;
        const char* continued;
        std::int16_t limit2;
        const char* count2;
        const char* time2;
    } cases[] = {
        {"Command8", "乘方口算练习", "乘方口算练习（暂停）", "乘方口算练习", 30, "5", "60"},
        {"Command9", "开方口算练习", "开方口算练习（暂停）", "开方口算练习", 50, "5", "60"},
        {"Command10", "阶乘口算练习", "阶乘口算练习（暂停）", "阶乘口算练习", 17, "5", "90"},
        {"Command11", "排列组合口算练习", "排列组合口算练习（暂停）", "排列组合口算练习", 15, "5",
         "60"},
        {"Command12", "解一元二次方程口算练习 V2.0", "解方程口算练习（暂停）", "解方程口算练习", 10,
         "5", "60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        openDrill(c.button);
        EXPECT_EQ(drill->caption(), c.caption);
        desktop.click(*drill, "Option2");
        EXPECT_EQ(drill->operandLimit(), c.limit2);
        EXPECT_EQ(countBox().text(), c.count2);
        EXPECT_EQ(limitBox().text(), c.time2);
        pause();
        EXPECT_EQ(drill->caption(), c.paused);
        resume();
        EXPECT_EQ(drill->caption(), c.continued);
        returnToMain();
    }
}

// Only Command6's window is 536 wide; the others are 560. Start and Next stay 20 pixels from the
// right edge, and every control lies inside the width.
TEST_F(DrillKindsTest, TheMultiplicationWindowIsALittleNarrowerWithTheSameLayout) {
    const struct {
        const char* button;
        int width;
    } cases[] = {{"Command4", 560},  {"Command5", 560},  {"Command6", 536},
                 {"Command7", 560},  {"Command8", 560},  {"Command9", 560},
                 {"Command10", 560}, {"Command11", 560}, {"Command12", 560}};
    for (const auto& c : cases) {
        openDrill(c.button);
        SCOPED_TRACE(drill->name());
        EXPECT_EQ(drill->width(), c.width);
        for (const char* button : {"Command1", "Command2"}) {
            const Geometry at = drill->control(button).geometry();
            EXPECT_EQ(c.width - (at.x + at.w), 20) << button;
        }
        for (const auto& control : drill->controls()) {
            const Geometry at = control->geometry();
            // Taking the min and max of both edges checks a control with a negative width by both
            // of its ends.
            EXPECT_GE(std::min(at.x, at.x + at.w), 0) << control->name();
            EXPECT_LE(std::max(at.x, at.x + at.w), c.width) << control->name();
        }
        returnToMain();
    }
}

} // namespace
} // namespace shuhai
