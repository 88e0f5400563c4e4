// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/drills/drill_fixture.h"

namespace shuhai {
namespace {

using PowerDrillsTest = DrillFixture;

constexpr const char* kPower = "Command8";
constexpr const char* kRoot = "Command9";

// A Wrong failure is a wrong answer, and a TimeOut failure lets the 30-second limit run out.
enum class Failure { Wrong, TimeOut };

// Each case gives the count text after the failures, the score after the failures and after the
// final right answer, the answer-box colour during a retry, and the labels that turn red.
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

// For power with ten questions, a failure costs 20 and the right retry earns 10, giving -20 and
// then -10. For root with eight questions (12 points each), two failures cost 48 and the retry
// earns 12, giving -36. The count grows by the penalty per failure: 12, 8 and 13.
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
        pressStart();
        // The shown question is kept so that each retry can be checked as the same question, still
        // numbered 1.
        const std::string shown = text("Label3");
        for (int i = 0; i < c.failures; ++i) {
            if (c.failure == Failure::Wrong)
                answerWrong();
            else
                desktop.advance(30000);
            EXPECT_EQ(answerBox().text(), drill->question().displays[0]);
            EXPECT_EQ(answerBox().foreColour(), colours::red);
            // The 3000 ms step brings the failed question back with a cleared answer box and a
            // fresh 30-second countdown.
            desktop.advance(3000);
            EXPECT_EQ(remarkBox().text(), "再做一次.........");
            EXPECT_EQ(text("Label3"), shown);
            for (const char* label : c.redLabels)
                EXPECT_EQ(colour(label), colours::red) << label;
            EXPECT_EQ(answerBox().text(), "");
            EXPECT_EQ(answerBox().backColour(), c.retryBack);
            EXPECT_EQ(secondsBox().text(), "30");
            EXPECT_EQ(numberBox().text(), "1");
        }
        EXPECT_EQ(countBox().text(), c.countAfter);
        EXPECT_EQ(drill->score(), c.scoreAfterRetries);
        EXPECT_EQ(scoreBox().text(), std::to_string(c.scoreAfterRetries));
        answerRight();
        EXPECT_EQ(drill->score(), c.scoreAfterRight);
        // The step after the right retry moves to question 2 and restores the blue labels and the
        // white and black answer box.
        desktop.advance(3000);
        EXPECT_EQ(numberBox().text(), "2");
        for (const char* label : c.redLabels)
            EXPECT_EQ(colour(label), colours::blue) << label;
        EXPECT_EQ(answerBox().backColour(), colours::white);
        EXPECT_EQ(answerBox().foreColour(), colours::black);
        returnToMain();
    }
}

// The request raises the count from 5 to 6 and shows question number 3 while questionNo() still
// reads 2. The same question then comes back as a retry, and the question after it is still
// numbered 3.
TEST_F(PowerDrillsTest, AnAnswerRequestBringsTheSameQuestionBackUnderItsNumber) {
    openDrill(kPower);
    customise({"20", "5", "30", "0"});
    pressStart();
    for (int i = 0; i < 2; ++i) {
        answerRight();
        desktop.advance(3000);
    }
    const std::string shown = text("Label3");
    requestAnswer();
    EXPECT_EQ(answerBox().foreColour(), colours::red);
    EXPECT_EQ(answerBox().text(), drill->question().displays[0]);
    EXPECT_EQ(countBox().text(), "6");
    EXPECT_EQ(drill->questionNo(), 2);
    EXPECT_EQ(numberBox().text(), "3");
    desktop.advance(3000);
    EXPECT_EQ(remarkBox().text(), "再做一次.........");
    EXPECT_EQ(text("Label3"), shown);
    answerRight();
    desktop.advance(3000);
    EXPECT_EQ(numberBox().text(), "3");
    EXPECT_EQ(remarkBox().text(), "请看题.........");
}

// The retry remark appears during the pause, but the countdown and the count stay put until
// Continue.
TEST_F(PowerDrillsTest, ARetryWhilePausedWaitsForContinue) {
    openDrill(kRoot);
    desktop.click(*drill, "Option1");
    pressStart();
    answerWrong();
    pause();
    desktop.advance(3000);
    EXPECT_EQ(remarkBox().text(), "再做一次.........");
    desktop.advance(60000);
    EXPECT_EQ(secondsBox().text(), "30");
    EXPECT_EQ(countBox().text(), "10");
    resume();
    desktop.advance(1000);
    EXPECT_EQ(secondsBox().text(), "29");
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
        pressStart();
        answerWrong();
        desktop.advance(3000);
        customise({"20", "0", "25", "0"}); // the time-limit check enables Start again
        pressStart();
        EXPECT_EQ(remarkBox().text(), "请输入你希望的答题数!");
        EXPECT_EQ(answerBox().backColour(), c.answerBack);
        EXPECT_EQ(colour("Label3"), c.label3);
        returnToMain();
    }
}

// With range 32767, the radicand 32767² = 1073676289 is shown in full rather than in E notation,
// and 32767 is judged right.
TEST_F(PowerDrillsTest, LargeRangesShowTheRadicandInFull) {
    openDrill(kRoot);
    customise({"32767", "3", "30", "0"});
    script({32767, 1}, 32767);
    pressStart();
    EXPECT_EQ(text("Label3"), "1073676289");
    answer("32767");
    EXPECT_EQ(remarkBox().text(), "正确！");
}

} // namespace
} // namespace shuhai
