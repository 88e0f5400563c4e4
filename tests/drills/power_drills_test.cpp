// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/drills/drill_fixture.h"

namespace shuhai {
namespace {

using PowerDrillsTest = DrillFixture;

constexpr const char* kPower = "Command8";
constexpr const char* kRoot = "Command9";

enum class Failure { Wrong, TimeOut };

struct RetryCase {
    const char* name;
    const char* button;
    int count;
    int penalty;
    Failure failure;
    int failures;
    const char* countAfter;
    int scoreAfterRetries;
    int scoreAfterRight;
    Rgb retryBack;
    std::vector<const char*> redLabels;
};

TEST_F(PowerDrillsTest, AFailedQuestionComesBackUntilItIsRight) {
    const std::vector<const char*> powerLabels = {"Label3", "Label2(2)", "Label2(4)"};
    const RetryCase cases[] = {
        {"power, penalty 2", kPower, 10, 2, Failure::Wrong, 1, "12", -20, -10, colours::green,
         powerLabels},
        {"root, eight questions",
         kRoot,
         8,
         0,
         Failure::Wrong,
         2,
         "8",
         -48,
         -36,
         colours::yellow,
         {"Label3"}},
        {"power, time-out", kPower, 10, 3, Failure::TimeOut, 1, "13", -20, -10, colours::green,
         powerLabels},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openDrill(c.button);
        customise({"20", std::to_string(c.count), "30", std::to_string(c.penalty)});
        script({15, 1}, 20);
        desktop.click(*drill, "Command1");
        const std::string shown = text("Label3");
        for (int i = 0; i < c.failures; ++i) {
            if (c.failure == Failure::Wrong)
                answerWrong();
            else
                desktop.advance(30000);
            EXPECT_EQ(text("Text5"), drill->question().displays[0]);
            EXPECT_EQ(colour("Text5"), colours::red);
            desktop.advance(3000);
            EXPECT_EQ(text("Text7"), "再做一次.........");
            EXPECT_EQ(text("Label3"), shown);
            for (const char* label : c.redLabels)
                EXPECT_EQ(colour(label), colours::red) << label;
            EXPECT_EQ(text("Text5"), "");
            EXPECT_EQ(drill->control("Text5").backColour(), c.retryBack);
            EXPECT_EQ(text("Text1"), "30");
            EXPECT_EQ(text("Text9"), "1");
        }
        EXPECT_EQ(text("Text8"), c.countAfter);
        EXPECT_EQ(drill->score(), c.scoreAfterRetries);
        EXPECT_EQ(text("Text10"), std::to_string(c.scoreAfterRetries));
        answerRight();
        EXPECT_EQ(drill->score(), c.scoreAfterRight);
        desktop.advance(3000);
        EXPECT_EQ(text("Text9"), "2");
        for (const char* label : c.redLabels)
            EXPECT_EQ(colour(label), colours::blue) << label;
        EXPECT_EQ(drill->control("Text5").backColour(), colours::white);
        EXPECT_EQ(colour("Text5"), colours::black);
        desktop.click(*drill, "mnuFileExit");
    }
}

TEST_F(PowerDrillsTest, AnAnswerRequestBringsTheSameQuestionBackUnderItsNumber) {
    openDrill(kPower);
    customise({"20", "5", "30", "0"});
    desktop.click(*drill, "Command1");
    for (int i = 0; i < 2; ++i) {
        answerRight();
        desktop.advance(3000);
    }
    const std::string shown = text("Label3");
    desktop.click(*drill, "mnuFileKey");
    EXPECT_EQ(colour("Text5"), colours::red);
    EXPECT_EQ(text("Text5"), drill->question().displays[0]);
    EXPECT_EQ(text("Text8"), "6");
    EXPECT_EQ(drill->questionNo(), 2);
    EXPECT_EQ(text("Text9"), "3");
    desktop.advance(3000);
    EXPECT_EQ(text("Text7"), "再做一次.........");
    EXPECT_EQ(text("Label3"), shown);
    answerRight();
    desktop.advance(3000);
    EXPECT_EQ(text("Text9"), "3");
    EXPECT_EQ(text("Text7"), "请看题.........");
}

TEST_F(PowerDrillsTest, ARetryWhilePausedWaitsForContinue) {
    openDrill(kRoot);
    desktop.click(*drill, "Option1");
    desktop.click(*drill, "Command1");
    answerWrong();
    desktop.click(*drill, "mnuFilePause");
    desktop.advance(3000);
    EXPECT_EQ(text("Text7"), "再做一次.........");
    desktop.advance(60000);
    EXPECT_EQ(text("Text1"), "30");
    EXPECT_EQ(text("Text8"), "10");
    desktop.click(*drill, "mnuFileContinue");
    desktop.advance(1000);
    EXPECT_EQ(text("Text1"), "29");
}

// Start undoes the look of a retry in the square-root window before it checks the count; the
// power window keeps it until the next question step.
TEST_F(PowerDrillsTest, ARefusedStartAfterARetry) {
    const struct {
        const char* button;
        Rgb answerBack;
        Rgb label3;
    } cases[] = {{kRoot, colours::white, colours::blue}, {kPower, colours::green, colours::red}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        openDrill(c.button);
        customise({"20", "3", "30", "0"});
        desktop.click(*drill, "Command1");
        answerWrong();
        desktop.advance(3000);
        customise({"20", "0", "25", "0"}); // the time-limit check enables Start again
        desktop.click(*drill, "Command1");
        EXPECT_EQ(text("Text7"), "请输入你希望的答题数!");
        EXPECT_EQ(drill->control("Text5").backColour(), c.answerBack);
        EXPECT_EQ(colour("Label3"), c.label3);
        desktop.click(*drill, "mnuFileExit");
    }
}

TEST_F(PowerDrillsTest, LargeRangesShowTheRadicandInFull) {
    openDrill(kRoot);
    customise({"32767", "3", "30", "0"});
    script({32767, 1}, 32767);
    desktop.click(*drill, "Command1");
    EXPECT_EQ(text("Label3"), "1073676289");
    answer("32767");
    EXPECT_EQ(text("Text7"), "正确！");
}

} // namespace
} // namespace shuhai
