// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/drills/drill_fixture.h"

namespace shuhai {
namespace {

using DrillSettingsTest = DrillFixture;

// The answers feed the four input boxes in the order range, count, time limit, penalty; an empty
// list cancels every box.
struct CustomCase {
    std::vector<std::string> answers;
    const char* remark;
    bool startEnabled;
};

// The last check made is the time-limit check, so its remark is the one left showing. A 1.5-second
// limit gets the same remark as 2 seconds but leaves Start disabled, a count of 2.50 still enables
// Start, and cancelling every box keeps the opening remark with its CR-LF.
TEST_F(DrillSettingsTest, CustomSettingsEndOnTheTimeLimitCheck) {
    const CustomCase cases[] = {
        {{"50", "25", "100", "2"}, "没必要对自己这么没信心吧？", true},
        {{"50", "10", "2", "2"}, "这么快！你也太“虎”了吧！", true},
        {{"50", "10", "1.5", "2"}, "这么快！你也太“虎”了吧！", false},
        {{"50", "10", "200", "2"}, "你还真“强”！？！", true},
        {{"50", "25", "0", "2"}, "沉住气…行百里者半九十！", false},
        {{"50", "2.50", "30", "2"}, "祝你好运！", true},
        {{}, "祝你好运！\r\n", false}, // Cancel on every box
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remark);
        openDrill();
        customise(c.answers);
        EXPECT_EQ(remarkBox().text(), c.remark);
        EXPECT_EQ(startButton().enabled(), c.startEnabled);
        returnToMain();
    }
}

TEST_F(DrillSettingsTest, TheMenuAsksFourBoxesThenDisablesTheOptions) {
    openDrill();
    customise({"30", "2.50", "12", "3"});
    // One entry is recorded per input box shown, so exactly four prompts are asked.
    ASSERT_EQ(desktop.inputs.size(), 4u);
    EXPECT_EQ(desktop.inputs[0].prompt, "  请输入加数不大于的范围（如≤50,则输入50）");
    EXPECT_EQ(desktop.inputs[0].title, "自定范围");
    EXPECT_EQ(desktop.inputs[0].defaultText, "50");
    EXPECT_EQ(desktop.inputs[3].title, "自定惩罚");
    EXPECT_EQ(drill->operandLimit(), 30);
    // The count typed as "2.50" comes back as "2.5".
    EXPECT_EQ(countBox().text(), "2.5");
    EXPECT_EQ(limitBox().text(), "12");
    EXPECT_EQ(drill->penaltyQuestions(), 3);
    for (const char* option : {"Option1", "Option2", "Option3"})
        EXPECT_FALSE(drill->control(option).enabled());
    // A single information message closes a successful setup.
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "设置完毕，单击 ◇ Start ◇ 后立即开始练习！");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(desktop.messages[0].title, "数海飞鹰");
}

// Input-box answers are queued in case the click asks for them. The test checks only that the bird
// is the sole cue, that Option1 stays enabled and that no message box appears.
TEST_F(DrillSettingsTest, OptionThreePlaysTheBirdAndKeepsTheOptions) {
    openDrill();
    desktop.answerInputBoxes({"20", "10", "30", "0"});
    desktop.cues.clear();
    desktop.click(*drill, "Option3");
    EXPECT_EQ(desktop.cues, std::vector<std::string>{"sound\\bird.wav"});
    EXPECT_TRUE(drill->control("Option1").enabled());
    EXPECT_TRUE(desktop.messages.empty());
}

// After Option1, each refused value keeps the preset: range 100, limit 20, penalty 0. The count of
// 10 is accepted, so three exclamation messages come before the closing one.
TEST_F(DrillSettingsTest, OutOfRangeValuesAreRefusedAndTheOldValueKept) {
    openDrill();
    desktop.click(*drill, "Option1");
    customise({"40000", "10", "40000", "-40000"});
    EXPECT_EQ(drill->operandLimit(), 100);
    EXPECT_EQ(limitBox().text(), "20");
    EXPECT_EQ(drill->penaltyQuestions(), 0);
    EXPECT_EQ(desktop.messages.size(), 4u); // three refusals and the closing message
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
}

// Lowering the count to 3 while question 5 is showing makes that question the last one, so the
// window closes 3000 ms after it is answered.
TEST_F(DrillSettingsTest, TheMenuDuringARunShortensIt) {
    openDrill();
    customise({"100", "8", "20", "0"});
    pressStart();
    for (int i = 0; i < 4; ++i) {
        answerRight();
        desktop.advance(3000);
    }
    ASSERT_EQ(numberBox().text(), "5");
    customise({"100", "3", "20", "0"});
    answerRight();
    desktop.advance(3000);
    EXPECT_EQ(desktop.find("kjia"), nullptr);
}

// Eight seconds into a 20-second countdown the box reads 12. Pausing renames and minimises the
// window and swaps the pause and continue menu items. A minute of pause leaves 12, and after
// Continue the next second shows 11.
TEST_F(DrillSettingsTest, PauseAndContinueCountOnFromTheBox) {
    openDrill();
    desktop.click(*drill, "Option1");
    pressStart();
    desktop.advance(8000);
    ASSERT_EQ(secondsBox().text(), "12");
    pause();
    EXPECT_EQ(drill->caption(), "加法口算练习（暂停）");
    EXPECT_EQ(drill->windowState(), WindowState::Minimised);
    EXPECT_TRUE(drill->control("mnuFileContinue").visible());
    EXPECT_FALSE(drill->control("mnuFilePause").visible());
    desktop.advance(60000);
    EXPECT_EQ(secondsBox().text(), "12");
    resume();
    EXPECT_EQ(drill->caption(), "加法口算练习");
    EXPECT_EQ(cueCount("sound\\leave.wav"), 1);
    EXPECT_EQ(desktop.cues.back(), "sound\\Tada.wav");
    desktop.advance(1000);
    EXPECT_EQ(secondsBox().text(), "11");
}

// A pause taken during the 3000 ms gap still lets question 2 appear, but its countdown starts only
// after Continue, and the count is left unchanged.
TEST_F(DrillSettingsTest, AQuestionStepWhilePausedLeavesTheCountdownOff) {
    openDrill();
    desktop.click(*drill, "Option1");
    pressStart();
    answerRight();
    pause();
    desktop.advance(3000);
    EXPECT_EQ(numberBox().text(), "2"); // the next question is shown
    desktop.advance(60000);
    EXPECT_EQ(secondsBox().text(), "20"); // but not counted down
    EXPECT_EQ(countBox().text(), "10");
    resume();
    desktop.advance(1000);
    EXPECT_EQ(secondsBox().text(), "19");
}

// Requesting the answer to question 3 leaves the score unchanged and raises the count from 5 to 6.
// The number then stays at 3 for the next question, so questions 3 to 6 still follow.
TEST_F(DrillSettingsTest, AnswerRequestCostsTwoQuestions) {
    openDrill();
    customise({"100", "5", "20", "0"});
    pressStart();
    answerRight();
    desktop.advance(3000);
    answerRight();
    desktop.advance(3000);
    ASSERT_EQ(numberBox().text(), "3");
    const int score = drill->score();
    requestAnswer();
    EXPECT_EQ(answerBox().text(), drill->question().displays[0]);
    EXPECT_EQ(answerBox().foreColour(), colours::red);
    EXPECT_EQ(countBox().text(), "6");
    EXPECT_EQ(remarkBox().text(), "看答案喔...这题不算！");
    EXPECT_EQ(drill->score(), score);
    desktop.advance(3000);
    EXPECT_EQ(numberBox().text(), "3");
    int asked = 3;
    while (desktop.find("kjia")) {
        answerRight();
        desktop.advance(3000);
        ++asked;
    }
    EXPECT_EQ(asked, 7); // questions 3 to 6 after the request
}

// A wrong answer with penalty 2 moves the count from 5 to 7, and a request on the same question
// adds one more, making 8.
TEST_F(DrillSettingsTest, AnswerRequestAfterAWrongAnswerAddsOneMore) {
    openDrill();
    customise({"100", "5", "20", "2"});
    pressStart();
    answerWrong();
    EXPECT_EQ(countBox().text(), "7");
    requestAnswer();
    EXPECT_EQ(countBox().text(), "8");
}

// Before any question, requesting the answer, pausing, continuing and waiting change no box and do
// not close the window.
TEST_F(DrillSettingsTest, NothingHappensWithoutAQuestion) {
    openDrill();
    requestAnswer();
    pause();
    resume();
    desktop.advance(10000);
    EXPECT_EQ(countBox().text(), "");
    EXPECT_EQ(answerBox().text(), "");
    EXPECT_NE(desktop.find("kjia"), nullptr);
}

} // namespace
} // namespace shuhai
