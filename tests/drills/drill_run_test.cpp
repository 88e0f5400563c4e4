// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/drills/drill_fixture.h"

namespace shuhai {
namespace {

using DrillRunTest = DrillFixture;

// A freshly opened addition drill shows the intro and the default remark, whose trailing CR-LF
// pair the presets later drop; the question area stays hidden and Next stays disabled until Start.
TEST_F(DrillRunTest, OpensEmpty) {
    openDrill();
    EXPECT_EQ(drill->caption(), "加法口算练习");
    for (const char* box : {"Text8", "Text2", "Text9", "Text1"})
        EXPECT_EQ(text(box), "") << box;
    EXPECT_EQ(remarkBox().text(), "祝你好运！\r\n");
    EXPECT_TRUE(intro().visible());
    EXPECT_EQ(intro().text(), "你将进行的是：     加法口算练习！");
    EXPECT_FALSE(drill->control("Label3").visible());
    EXPECT_FALSE(answerBox().visible());
    EXPECT_FALSE(nextButton().enabled());
    EXPECT_TRUE(drill->control("Option3").enabled());
    EXPECT_TRUE(drill->control("mnuFileKey").visible());
    EXPECT_FALSE(drill->control("mnuFileContinue").visible());
    EXPECT_FALSE(drill->style().titleBarButtons);
    EXPECT_EQ(answerBox().accessibleName(), "答案");
}

// Option2 is clicked before Option1 to show that each preset overwrites the count, the time limit
// and the operand limit that the other one set.
TEST_F(DrillRunTest, PresetsFillCountAndTimeLimit) {
    openDrill();
    desktop.click(*drill, "Option2");
    EXPECT_EQ(countBox().text(), "5");
    EXPECT_EQ(limitBox().text(), "40");
    EXPECT_EQ(drill->operandLimit(), 1000);
    desktop.click(*drill, "Option1");
    EXPECT_EQ(countBox().text(), "10");
    EXPECT_EQ(limitBox().text(), "20");
    EXPECT_EQ(remarkBox().text(), "祝你好运！");
    EXPECT_TRUE(startButton().enabled());
    EXPECT_EQ(drill->operandLimit(), 100);
}

TEST_F(DrillRunTest, StartShowsTheFirstQuestion) {
    openDrill();
    desktop.click(*drill, "Option1");
    // The queued draws must give 23 and 60 under range 100, which Label3 and Label4 are then
    // expected to show.
    script({23, 60}, 100);
    // Cues are cleared so that the only sound left is the one Start plays.
    desktop.cues.clear();
    pressStart();
    EXPECT_EQ(desktop.cues, std::vector<std::string>{"sound\\3.wav"});
    EXPECT_EQ(text("Label3"), "23");
    EXPECT_EQ(text("Label4"), "60");
    EXPECT_EQ(numberBox().text(), "1");
    EXPECT_EQ(secondsBox().text(), "20");
    EXPECT_EQ(remarkBox().text(), "开个好头哦！");
    EXPECT_EQ(answerBox().accessibleDescription(), "23 + 60 =");
    EXPECT_FALSE(intro().visible());
    EXPECT_FALSE(drill->control("Option1").enabled());
    EXPECT_FALSE(startButton().enabled());
    EXPECT_TRUE(nextButton().enabled());
    // With the Option1 count of 10, each question is worth 100 / 10 = 10 points.
    EXPECT_EQ(drill->pointsPerQuestion(), 10);
    // While a run is on, the tab order holds only the answer box and Next.
    std::vector<std::string> order;
    for (Control* c : drill->tabOrder())
        order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Text5", "Command2"}));
}

// Range 50, five questions, 20 seconds and a penalty of 2: the single wrong answer raises the
// count from 5 to 7, so the loop must see exactly seven questions, six of them right.
TEST_F(DrillRunTest, WholeRunWithOneWrongAnswerAndPenalties) {
    openDrill();
    customise({"50", "5", "20", "2"});
    pressStart();
    int asked = 0;
    // The loop runs while the drill window exists; it closes after the pause that follows the last
    // question.
    while (desktop.find("kjia")) {
        ++asked;
        EXPECT_EQ(numberBox().text(), std::to_string(asked));
        if (asked == 2) {
            answerWrong();
            EXPECT_EQ(countBox().text(), "7");
            EXPECT_EQ(answerBox().foreColour(), colours::red);
            EXPECT_EQ(answerBox().text(), drill->question().displays[0]);
            EXPECT_EQ(remarkBox().text(), "Hmmm……这不难嘛……");
        } else {
            answerRight();
            EXPECT_EQ(remarkBox().text(), "正确！");
        }
        // Waiting 2999 ms and then 1 ms pins the step to the next question, or the close after the
        // last one, to exactly 3000 ms.
        desktop.advance(2999);
        ASSERT_NE(desktop.find("kjia"), nullptr);
        desktop.advance(1);
    }
    EXPECT_EQ(asked, 7);
    EXPECT_TRUE(main->visible());
    EXPECT_EQ(cueCount("sound\\right.wav"), 6);
    EXPECT_EQ(cueCount("sound\\wrong.wav"), 1);
}

// With a 5-second limit, 5000 ms of silence times the question out. The answer 42 (40 + 2) is
// shown in red and the count grows by the penalty, so with penalty 0 it stays at 3.
TEST_F(DrillRunTest, TimeOutShowsTheAnswerAndAddsThePenalty) {
    for (int penalty : {0, 2}) {
        SCOPED_TRACE(penalty);
        openDrill();
        customise({"100", "3", "5", std::to_string(penalty)});
        script({40, 2}, 100);
        pressStart();
        // Cues are cleared after Start so that only the countdown and time-out sounds are counted.
        desktop.cues.clear();
        desktop.advance(5000);
        EXPECT_EQ(remarkBox().text(), "时间到！");
        EXPECT_EQ(answerBox().text(), "42");
        EXPECT_EQ(answerBox().foreColour(), colours::red);
        EXPECT_EQ(countBox().text(), std::to_string(3 + penalty));
        EXPECT_FALSE(nextButton().enabled());
        EXPECT_EQ(cueCount("sound\\hurry.wav"), 3);
        EXPECT_EQ(cueCount("sound\\wrong.wav"), 0);
        // After the usual 3000 ms pause, question 2 starts with a fresh 5-second countdown and the
        // answer colour is back to black.
        desktop.advance(3000);
        EXPECT_EQ(numberBox().text(), "2");
        EXPECT_EQ(remarkBox().text(), "请看题.........");
        EXPECT_EQ(secondsBox().text(), "5");
        EXPECT_EQ(answerBox().foreColour(), colours::black);
        returnToMain();
    }
}

// Each expected total is k times 100 / count, rounded half to even. For count 8, 12.5 rounds to
// 12, giving 12, 24 … 96. For count 6, 16.67 rounds to 17 and reaches 102. For count 3, it is 33
// each.
TEST_F(DrillRunTest, PointsRoundTheRunningTotalHalfToEven) {
    const std::pair<int, std::vector<int>> cases[] = {
        {8, {12, 24, 36, 48, 60, 72, 84, 96}},
        {6, {17, 34, 51, 68, 85, 102}},
        {3, {33, 66, 99}},
    };
    for (const auto& [count, totals] : cases) {
        SCOPED_TRACE(count);
        openDrill();
        customise({"100", std::to_string(count), "20", "0"});
        pressStart();
        for (int expected : totals) {
            answerRight();
            EXPECT_EQ(drill->score(), expected);
            desktop.advance(3000);
        }
        EXPECT_EQ(desktop.find("kjia"), nullptr);
    }
}

// r is the scripted random draw. 0.99999994f is the largest float below 1, so with range 100 the
// lowest and highest draws show 1 and 100. The zero and negative ranges are pinned by the table.
TEST_F(DrillRunTest, OperandsFollowTheRange) {
    struct Case {
        const char* range;
        float r;
        const char* shown;
    };
    const Case cases[] = {
        {"100", 0.0f, "1"}, {"100", 0.99999994f, "100"}, {"0", 0.7f, "1"},
        {"-5", 0.0f, "1"},  {"-5", 0.1f, "0"},           {"-5", 0.99f, "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.range) + " " + std::to_string(c.r));
        openDrill();
        customise({c.range, "3", "20", "0"});
        // Two draws are queued, one per operand, but only the first operand is checked.
        desktop.scriptedRandom().script({c.r, c.r});
        pressStart();
        EXPECT_EQ(text("Label3"), c.shown);
        returnToMain();
    }
}

// The scripted operands 5 and 7 make 12 the right answer. Text after the digits, blanks between
// them and a ".0" fraction still read as 12, while "13" and an empty box are judged wrong.
TEST_F(DrillRunTest, AnswersAreReadLeniently) {
    const std::pair<const char*, bool> cases[] = {
        {"12abc", true}, {" 1 2", true}, {"12.0", true}, {"13", false}, {"", false}};
    for (const auto& [typed, right] : cases) {
        SCOPED_TRACE(typed);
        openDrill();
        desktop.click(*drill, "Option1");
        script({5, 7}, 100);
        pressStart();
        answer(typed);
        EXPECT_EQ(remarkBox().text(), right ? "正确！" : "Hmmm……这不难嘛……");
        returnToMain();
    }
}

// Enter before Start must not be judged as a wrong answer. Enter after a judged answer must not
// judge it again, so only one right cue is heard and the score stays at 10.
TEST_F(DrillRunTest, NextJudgesOnceAndEnterDoesNothingBeforeStart) {
    openDrill();
    desktop.click(*drill, "Option1");
    desktop.pressEnter(*drill);
    EXPECT_TRUE(desktop.cues.back() != "sound\\wrong.wav");
    pressStart();
    answerRight();
    desktop.pressEnter(*drill);
    EXPECT_EQ(cueCount("sound\\right.wav"), 1);
    EXPECT_EQ(drill->score(), 10);
}

// With no count entered, Start still shows the question area and disables the options before it
// refuses. It marks the count box with "？" and leaves both Start and Next disabled.
TEST_F(DrillRunTest, StartRefusesAMissingCountOrTimeLimit) {
    openDrill();
    pressStart();
    EXPECT_EQ(remarkBox().text(), "请输入你希望的答题数!");
    EXPECT_EQ(countBox().text(), "？");
    EXPECT_FALSE(startButton().enabled());
    EXPECT_TRUE(drill->control("Label3").visible());
    EXPECT_FALSE(drill->control("Option1").enabled());
    EXPECT_FALSE(nextButton().enabled());

    // A zero time limit with a valid count lets Start be pressed, but Start then refuses and stays
    // disabled.
    customise({"100", "5", "0", "0"});
    pressStart(); // the count check enabled Start again
    EXPECT_FALSE(startButton().enabled());
    // A zero count with a 30-second limit re-enables Start through the time-limit check, and
    // pressing Start refuses the zero count just as it refused a missing one.
    customise({"100", "0", "30", "0"});
    EXPECT_TRUE(startButton().enabled());
    pressStart();
    EXPECT_EQ(remarkBox().text(), "请输入你希望的答题数!");
    EXPECT_EQ(countBox().text(), "？");
}

// The score box and Label1(12) must stay hidden through every question of a full ten-question run.
TEST_F(DrillRunTest, ScoreBoxNeverShows) {
    openDrill();
    desktop.click(*drill, "Option1");
    pressStart();
    for (int i = 0; i < 10; ++i) {
        answerRight();
        EXPECT_FALSE(scoreBox().visible());
        EXPECT_FALSE(drill->control("Label1(12)").visible());
        desktop.advance(3000);
    }
    EXPECT_EQ(desktop.find("kjia"), nullptr);
}

// Closing a running drill from its title bar removes the window and shows the panel. The 60 s
// advance checks that no timer of the closed window fires, and Command4 then opens a fresh window
// with an empty Text8.
TEST_F(DrillRunTest, DesktopCloseCommandReturnsToThePanel) {
    openDrill();
    desktop.click(*drill, "Option1");
    pressStart();
    desktop.pressCloseBox(*drill);
    EXPECT_EQ(desktop.find("kjia"), nullptr);
    EXPECT_TRUE(main->visible());
    desktop.advance(60000); // no timer of the closed window fires
    desktop.click(*main, "Command4");
    EXPECT_EQ(desktop.find("kjia")->control("Text8").text(), "");
}

} // namespace
} // namespace shuhai
