// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/number_guess_rules.h"
#include "tools/number_guess_window.h"
#include "tools/tool_windows.h"
#include "ui/testing/test_desktop.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shuhai {
namespace {

// The three win assessments, chosen by the guess count against the ideal count; kGoodLuck is the
// set-up message once a playable range is entered.
const char* const kSmart =
    "    看来你很聪明，掌握了本游戏的奥妙所在！（但愿不是巧合喔），不过还是要恭喜！"
    "毕竟能胜出者不多！Well Done！再接再厉！";
const char* const kLucky =
    "    相信你还真是“猜”中的！好运挡不住！再来一次吧！恐怕没那么好运了，嘻嘻…………";
const char* const kUnskilled =
    "    恭喜哦！不过看得出吗，技巧还不太成熟。再好好领悟吧，百尺竿头，更进一步！";
const char* const kGoodLuck = "                                               祝你好运！";

// Each test opens the game once; tests that loop over cases close it with the close box and call
// open() again.
struct NumberGuessTest : ::testing::Test {
    NumberGuessTest() {
        registerToolWindows(desktop);
        // Stands in for the tools hub, whatever the hub of the day is.
        desktop.registerWindow("mathtools",
                               [](Desktop& d) { return std::make_unique<Form>(d, "mathtools"); });
        open();
    }
    // Opens the game, afresh once the one before has closed.
    void open() { game = static_cast<NumberGuessWindow*>(desktop.start("numberguess")); }
    // The window's controls by what they are.
    Control& lowerEndBox() const { return game->control("Text8"); }
    Control& upperEndBox() const { return game->control("Text9"); }
    // difficulty runs from 1 to 3 and picks Option1 to Option3.
    Control& difficultyOption(int difficulty) const {
        return game->control("Option" + std::to_string(difficulty));
    }
    Control& limitBox() const { return game->control("Text2"); }
    Control& secondsLeftBox() const { return game->control("Text1"); }
    Control& leftLabel() const { return game->control("Label1(0)"); } // "剩余" or "用时"
    Control& startButton() const { return game->control("Command1"); }
    Control& lowBox() const { return game->control("Text3"); }
    Control& highBox() const { return game->control("Text4"); }
    Control& messageBox() const { return game->control("Text7"); }
    Control& countBox() const { return game->control("Text6"); }
    Control& promptLabel() const { return game->control("Label2(2)"); } // over the guess box
    Control& guessBox() const { return game->control("Text5"); }
    Control& guessButton() const { return game->control("Command2"); }
    Control& newGameEntry() const { return game->control("mnuFileNew"); }
    Control& exitEntry() const { return game->control("mnuFileExit"); }
    Timer& countdown() const { return game->timer("Timer1"); }

    void click(const Control& c) { desktop.click(*game, c.name()); }
    void type(const Control& box, const std::string& text) {
        desktop.type(*game, box.name(), text);
    }
    std::vector<std::string> tabOrder() const {
        std::vector<std::string> order;
        for (Control* c : game->tabOrder())
            order.push_back(c->name());
        return order;
    }
    void setRange(const std::string& low, const std::string& high) {
        type(lowerEndBox(), low);
        type(upperEndBox(), high);
    }
    // Starts a game from low to high whose secret is `secret`, at a difficulty from 1 to 3 if
    // one is given.
    void play(int low, int high, int secret, int difficulty = 0) {
        setRange(std::to_string(low), std::to_string(high));
        if (difficulty)
            click(difficultyOption(difficulty));
        desktop.scriptedRandom().script(
            {static_cast<float>((secret - low + 0.5) / (high - low + 1.0))});
        click(startButton());
        // ASSERT ends the test at once if the scripted value did not give the secret, since every
        // later step depends on it.
        ASSERT_EQ(game->secretNumber(), secret);
    }
    // Typing and then pressing Enter submits through the guess button, which the window holds as
    // its default button.
    void guess(const std::string& typed) {
        type(guessBox(), typed);
        desktop.pressEnter(*game);
    }

    testing::TestDesktop desktop;
    NumberGuessWindow* game = nullptr;
};

// In set-up the guess box and Start are disabled, and only the range boxes, the difficulty options
// and Start are in the tab order. The upper end box accepts at most nine characters.
TEST_F(NumberGuessTest, OpensInSetUp) {
    EXPECT_EQ(game->caption(), "猜数游戏V2.1");
    EXPECT_FALSE(game->style().maximiseButton);
    EXPECT_EQ(messageBox().text(),
              "                                  \r\n        感谢使用！祝你好运！\r\n");
    EXPECT_FALSE(startButton().enabled());
    EXPECT_FALSE(guessBox().enabled());
    EXPECT_EQ(game->defaultButton(), &guessButton());
    const std::pair<const char*, const char*> names[] = {
        {"Text8", "范围下限"},   {"Text9", "范围上限"},   {"Text2", "限时"},
        {"Text1", "剩余秒数"},   {"Text3", "区间下限"},   {"Text4", "区间上限"},
        {"Text7", "提示"},       {"Text6", "猜数次数"},   {"Text5", "猜数"},
        {"Option1", "初试手感"}, {"Option2", "尝试挑战"}, {"Option3", "这才刺激"}};
    for (const auto& [control, name] : names)
        EXPECT_EQ(game->control(control).accessibleName(), name) << control;
    EXPECT_EQ(tabOrder(), (std::vector<std::string>{"Text8", "Text9", "Option1", "Option2",
                                                    "Option3", "Command1"}));
    type(upperEndBox(), "1234567890");
    EXPECT_EQ(upperEndBox().text(), "123456789");
}

// Each range is typed into a fresh window. Lower ends are shown as whole numbers, 2.5 as 2 and
// -5.5 as -6, and a negative lower or upper end gets its own refusal. Start is enabled only for 1
// to 20 here, and where no message is given the message box keeps its earlier text.
TEST_F(NumberGuessTest, RangeBoxes) {
    struct Case {
        const char *low, *high;
        const char* shownLow;
        const char* message;
        bool startEnabled;
    } cases[] = {
        {"1", "20", "1", kGoodLuck, true},
        {"2.5", "", "2", nullptr, false},
        {"-5", "", "-5", "    没必要从负数开始吧？请输入一个正整数!", false},
        {"-5.5", "", "-6", "    没必要从负数开始吧？请输入一个正整数!", false},
        {"", "-3", "", "    什么意思？用负数逗我啊？不跟你玩了！", false},
        {"30", "20", "30", nullptr, false},
        {"1", "2", "1", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.low) + " to " + c.high);
        open();
        const std::string before = messageBox().text();
        setRange(c.low, c.high);
        EXPECT_EQ(lowerEndBox().text(), c.shownLow);
        EXPECT_EQ(messageBox().text(), c.message ? c.message : before);
        EXPECT_EQ(startButton().enabled(), c.startEnabled);
        desktop.pressCloseBox(*game);
    }
}

// Start itself rejects a width of 2, a lower end raised above the upper end after typing, and a
// width over 999999999, and the reversed range puts placeholders into both boxes. No countdown
// starts, and the options and menu entries stay disabled.
TEST_F(NumberGuessTest, StartRefusesARangeItCannotPlay) {
    struct Case {
        const char *low, *high, *lowerAfterwards;
        const char* message;
        const char *lowShown, *highShown;
    } cases[] = {
        {"1", "3", nullptr, "    这还用得着猜吗？范围大一点嘛！", "1", "3"},
        {"1", "20", "30", "    什么意思？从大到小，你要倒着来吗？大意喔………重新输入吧！", "（小）",
         "（大）"},
        {"-99999999", "999999999", nullptr,
         "    范围也太大了吧？上下限最多只能相差999999999，缩小一点再来！", "-99999999",
         "999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.low) + " to " + c.high);
        open();
        setRange(c.low, c.high);
        if (c.lowerAfterwards)
            type(lowerEndBox(), c.lowerAfterwards);
        click(startButton());
        EXPECT_EQ(messageBox().text(), c.message);
        EXPECT_EQ(lowerEndBox().text(), c.lowShown);
        EXPECT_EQ(upperEndBox().text(), c.highShown);
        EXPECT_FALSE(countdown().enabled());
        EXPECT_FALSE(guessButton().enabled());
        // The set-up stays locked until a game has been played.
        EXPECT_FALSE(difficultyOption(1).enabled());
        EXPECT_FALSE(newGameEntry().enabled());
        EXPECT_FALSE(exitEntry().enabled());
        desktop.pressCloseBox(*game);
    }
}

// Start reseeds the random source once and cuts 99.7 to 99. It fills the limit and seconds-left
// boxes with 14 and the interval boxes with the range, greys the lower end box, and leaves only
// the guess box and its button in the tab order.
TEST_F(NumberGuessTest, StartCutsTheUpperEndAndPlays) {
    setRange("1", "99.7");
    EXPECT_EQ(upperEndBox().text(), "99.7");
    desktop.scriptedRandom().script({0.5f});
    const int reseeds = desktop.scriptedRandom().reseeds();
    click(startButton());
    EXPECT_EQ(desktop.scriptedRandom().reseeds(), reseeds + 1);
    EXPECT_EQ(upperEndBox().text(), "99");
    EXPECT_EQ(messageBox().text(), "     预祝你开个好头！");
    EXPECT_EQ(limitBox().text(), "14");
    EXPECT_EQ(secondsLeftBox().text(), "14");
    EXPECT_EQ(lowBox().text(), "1");
    EXPECT_EQ(highBox().text(), "99");
    EXPECT_EQ(countBox().text(), "0");
    EXPECT_EQ(game->secretNumber(), 50); // floor(1 + 0.5 × 99)
    EXPECT_TRUE(guessButton().enabled());
    EXPECT_FALSE(startButton().enabled());
    EXPECT_FALSE(lowerEndBox().enabled());
    EXPECT_EQ(lowerEndBox().backColour(), colours::buttonFace);
    EXPECT_EQ(tabOrder(), (std::vector<std::string>{"Text5", "Command2"}));
}

// The secret is low + 1 in every case, so only the width and the difficulty matter, with 0 meaning
// no option was clicked. Where all three difficulties are listed, 1 gives the longest limit and 3
// the shortest, as 29, 14 and 9 for 1 to 100.
TEST_F(NumberGuessTest, TimeLimitFollowsWidthAndDifficulty) {
    struct Case {
        int low, high;
        int difficulty; // 0: none chosen
        const char* limit;
    } cases[] = {
        {1, 4, 0, "2"},           {0, 10, 0, "3"},
        {0, 10, 2, "6"},          {1, 100, 0, "14"},
        {1, 100, 1, "29"},        {1, 100, 2, "14"},
        {1, 100, 3, "9"},         {0, 1000, 0, "30"},
        {0, 1000, 1, "51"},       {0, 1000, 2, "30"},
        {0, 1000, 3, "24"},       {0, 100000000, 0, "216"},
        {0, 999999999, 3, "130"}, {-99999999, 900000000, 0, "270"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.high - c.low) + " at " + std::to_string(c.difficulty));
        open();
        play(c.low, c.high, c.low + 1, c.difficulty);
        EXPECT_EQ(limitBox().text(), c.limit);
        EXPECT_EQ(secondsLeftBox().text(), c.limit);
        desktop.pressCloseBox(*game);
    }
}

// Clicking an option during set-up rewrites the message at once in that difficulty's colour
// without starting a game; the last click leaves the full difficulty-3 text.
TEST_F(NumberGuessTest, DifficultyColoursTheMessage) {
    const struct {
        int difficulty;
        Rgb colour;
        const char* start;
    } cases[] = {{1, colours::yellow, "   初来乍到"},
                 {2, colours::green, "    不错嘛！"},
                 {3, colours::red, "   有刺激生活才有精彩！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        click(difficultyOption(c.difficulty));
        EXPECT_EQ(messageBox().text().rfind(c.start, 0), 0u);
        EXPECT_EQ(messageBox().foreColour(), c.colour);
    }
    EXPECT_EQ(messageBox().text(),
              "   有刺激生活才有精彩！行！不过，这可不是开玩笑的哦。精神高度集中！！！"
              "      愿好运伴你前行！                   准备好了吗？");
}

// With the secret 37, a guess above it lowers the upper bound and a guess below raises the lower
// one, and the bound that moved turns blue; a guess outside the interval turns both bounds red.
// The remark comes by distance: 50 is 13 away, 20 is 17 and 200 is 163, while 39, only 2 away,
// keeps the previous remark.
TEST_F(NumberGuessTest, GuessesNarrowTheInterval) {
    play(0, 100, 37);
    struct Step {
        const char* guess;
        const char *low, *high;
        Rgb lowColour, highColour;
        const char* message;
    } steps[] = {
        {"50", "0", "50", colours::black, colours::blue, "     离目标不远了，继续！"},
        {"20", "20", "50", colours::blue, colours::black, "     离目标不远了，继续！"},
        {"200", "20", "50", colours::red, colours::red, "     还差得远呢！慢慢来吧…呵呵………………"},
        {"39", "20", "39", colours::black, colours::blue, "     还差得远呢！慢慢来吧…呵呵………………"},
        {"40", "20", "39", colours::red, colours::red, "     老兄！看清范围！！！"},
        {"", "20", "39", colours::red, colours::red, "     近了点点，继续……"},
    };
    // Every guess, refused or not, adds one to the count and clears the guess box.
    int count = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.guess);
        guess(s.guess);
        EXPECT_EQ(lowBox().text(), s.low);
        EXPECT_EQ(highBox().text(), s.high);
        EXPECT_EQ(lowBox().foreColour(), s.lowColour);
        EXPECT_EQ(highBox().foreColour(), s.highColour);
        EXPECT_EQ(messageBox().text(), s.message);
        EXPECT_EQ(countBox().text(), std::to_string(++count));
        EXPECT_EQ(guessBox().text(), "");
    }
}

// For a width of 100 the bands are more than 50, 34 to 50, 26 to 33, 13 to 25, 11 to 12 and 6 to
// 10. A distance of 5 or less returns nullptr, which leaves the message as it was.
TEST_F(NumberGuessTest, ClosenessBands) {
    struct Case {
        double distance;
        const char* remark;
    } cases[] = {
        {51, "     还差得远呢！慢慢来吧…呵呵………………"},
        {50, "     近了点点，继续……"},
        {34, "     近了点点，继续……"},
        {33, "     近了，继续……"},
        {26, "     近了，继续……"},
        {25, "     离目标不远了，继续！"},
        {13, "     离目标不远了，继续！"},
        {12, "     很近很近的啦！快！继续……"},
        {11, "     很近很近的啦！快！继续……"},
        {10, "     哇！快！如果是我，应该要中了！"},
        {6, "     哇！快！如果是我，应该要中了！"},
        {5, nullptr},
        {0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const char* remark = closenessRemark(c.distance, 100);
        EXPECT_EQ(remark ? std::string(remark) : "(unchanged)",
                  c.remark ? std::string(c.remark) : "(unchanged)");
    }
}

TEST_F(NumberGuessTest, AssessmentOfAWinAroundTheIdealCount) {
    // Range 0 to 100: the width 100 needs 7 halving steps.
    const struct {
        int guesses;
        const char* assessment;
    } cases[] = {{1, kLucky}, {5, kLucky},     {6, kSmart},     {7, kSmart},
                 {8, kSmart}, {9, kUnskilled}, {12, kUnskilled}};
    // Wins in up to 5 guesses count as lucky, 6 to 8 around the ideal 7 as smart, and 9 or more as
    // unskilled.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guesses);
        // Clearing first makes this case's win message the only one recorded.
        desktop.messages.clear();
        play(0, 100, 50);
        // The guesses 1 to guesses − 1 all miss the secret 50 before the winning guess.
        for (int i = 1; i < c.guesses; ++i)
            guess(std::to_string(i));
        guess("50");
        EXPECT_EQ(messageBox().text(), c.assessment);
        EXPECT_EQ(messageBox().foreColour(), colours::green);
        EXPECT_EQ(countBox().text(), std::to_string(c.guesses));
        EXPECT_EQ(guessBox().text(), "胜出!");
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, "恭喜！猜中了！");
        EXPECT_EQ(desktop.messages[0].title, "数海飞鹰");
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::None);
        // New game returns to set-up, so the next play starts from a clean game.
        click(newGameEntry());
    }
}

// The 0 to 100 limit is 14 s, so 9 remain after 5 s. The win stops the countdown and the box turns
// to the 5 seconds used, and a further minute neither changes it nor raises a timeout message.
TEST_F(NumberGuessTest, AWinStopsTheCountdownAndShowsTheSecondsUsed) {
    play(0, 100, 37);
    desktop.advance(5000);
    EXPECT_EQ(secondsLeftBox().text(), "9");
    guess("37");
    EXPECT_FALSE(countdown().enabled());
    EXPECT_EQ(secondsLeftBox().text(), "5");
    EXPECT_EQ(secondsLeftBox().foreColour(), colours::green);
    EXPECT_EQ(leftLabel().text(), "用时");
    EXPECT_EQ(leftLabel().foreColour(), colours::red);
    EXPECT_EQ(promptLabel().text(), "");
    EXPECT_FALSE(guessButton().enabled());
    EXPECT_TRUE(newGameEntry().enabled());
    EXPECT_TRUE(exitEntry().enabled());
    EXPECT_FALSE(guessBox().tabStop());
    desktop.advance(60000);
    EXPECT_EQ(secondsLeftBox().text(), "5");
    EXPECT_EQ(desktop.messages.size(), 1u);
}

// Colours follow the seconds left: 119 and 60 of 120, and 30 and 11 of 51, keep a black back. At
// 10 the box turns red on green and the message turns red, and from 5 down the hurry text replaces
// the message.
TEST_F(NumberGuessTest, CountdownBands) {
    struct Case {
        int high;
        int difficulty;
        int ticks;
        const char* left;
        Rgb leftColour, leftBack, messageColour;
        bool hurry;
    } cases[] = {
        // 0 to 100000 with difficulty 1: 17 steps of 7 s and 1 s more, 120 s.
        {100000, 1, 1, "119", colours::white, colours::black, colours::white, false},
        {100000, 1, 60, "60", colours::white, colours::black, colours::yellow, false},
        // 0 to 1000 with difficulty 1: 51 s.
        {1000, 1, 21, "30", colours::green, colours::black, colours::yellow, false},
        {1000, 1, 40, "11", colours::green, colours::black, colours::yellow, false},
        {1000, 1, 41, "10", colours::red, colours::green, colours::red, false},
        {1000, 1, 46, "5", colours::red, colours::green, colours::red, true},
        {1000, 1, 50, "1", colours::red, colours::green, colours::red, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.high) + "/" + std::to_string(c.ticks));
        open();
        // The secret 7 is never guessed, so only the clock moves.
        play(0, c.high, 7, c.difficulty);
        desktop.advance(1000LL * c.ticks);
        EXPECT_EQ(secondsLeftBox().text(), c.left);
        EXPECT_EQ(secondsLeftBox().foreColour(), c.leftColour);
        EXPECT_EQ(secondsLeftBox().backColour(), c.leftBack);
        EXPECT_EQ(messageBox().foreColour(), c.messageColour);
        EXPECT_EQ(messageBox().text() == "   快！快！快！也许这是最后的机会了！", c.hurry);
        desktop.pressCloseBox(*game);
    }
}

// One guess and then exactly 14 s. At 13999 ms nothing is said; at 14000 the box reads END, one
// failure message appears, the secret shows in green in the guess box and the count keeps the 1
// guess made.
TEST_F(NumberGuessTest, TimeOutShowsTheSecret) {
    play(0, 100, 37);
    guess("50");
    desktop.advance(13999);
    EXPECT_TRUE(desktop.messages.empty());
    desktop.advance(1);
    EXPECT_EQ(secondsLeftBox().text(), "END");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "时间到！猜数失败！下次努力吧！");
    EXPECT_EQ(guessBox().text(), "37");
    EXPECT_EQ(guessBox().foreColour(), colours::green);
    EXPECT_EQ(promptLabel().text(), "答案：");
    EXPECT_EQ(countBox().text(), "1");
    EXPECT_EQ(messageBox().text(),
              "            GAME  OVER                                              "
              "       GOOD LUCK NEXT TIME！");
    EXPECT_FALSE(guessButton().enabled());
    EXPECT_FALSE(secondsLeftBox().enabled());
    EXPECT_TRUE(newGameEntry().enabled());
    // The stopped clock raises no second message.
    desktop.advance(5000);
    EXPECT_EQ(desktop.messages.size(), 1u);
}

// 24 s is the whole limit for 0 to 1000 at difficulty 3, so the game times out. New game then
// empties every box and restores set-up, yet the next play with no click still gets the
// difficulty-3 limit of 24 rather than 30.
TEST_F(NumberGuessTest, RestartReturnsToSetUpKeepingTheDifficulty) {
    play(0, 1000, 500, 3);
    desktop.advance(24000);
    click(newGameEntry());
    for (const Control* box : {&lowerEndBox(), &upperEndBox(), &limitBox(), &secondsLeftBox(),
                               &lowBox(), &highBox(), &guessBox(), &countBox()})
        EXPECT_EQ(box->text(), "") << box->name();
    EXPECT_EQ(messageBox().text(), kGoodLuck);
    EXPECT_EQ(leftLabel().text(), "剩余");
    EXPECT_FALSE(startButton().enabled());
    EXPECT_TRUE(lowerEndBox().enabled());
    EXPECT_TRUE(difficultyOption(1).enabled());
    EXPECT_EQ(tabOrder(), (std::vector<std::string>{"Text8", "Text9", "Option1", "Option2",
                                                    "Option3", "Command1"}));
    play(0, 1000, 3);
    EXPECT_EQ(limitBox().text(), "24");
}

TEST_F(NumberGuessTest, RestartReadsBothRangeBoxesAsZero) {
    // A lower end left empty keeps its text through Restart, so no change reads it again.
    for (const char* low : {"", "0"}) {
        SCOPED_TRACE(std::string("lower end '") + low + "'");
        open();
        setRange(low, "100");
        desktop.scriptedRandom().script({0.5f}); // the secret 50
        click(startButton());
        guess("45"); // too small: the lower bound becomes 45
        guess("50");
        click(newGameEntry());
        // The upper end 40 lies below the 45 the interval reached, so an enabled Start shows the
        // lower end read as 0 after New game.
        type(upperEndBox(), "40");
        EXPECT_TRUE(startButton().enabled());
        EXPECT_EQ(messageBox().text(), kGoodLuck);
        desktop.pressCloseBox(*game);
    }
}

// Only after the win does the exit entry close the game and show the hub.
TEST_F(NumberGuessTest, ReturnShowsTheHub) {
    play(0, 100, 37);
    click(exitEntry()); // disabled while playing
    ASSERT_EQ(desktop.find("numberguess"), game);
    guess("37");
    click(exitEntry());
    EXPECT_EQ(desktop.find("numberguess"), nullptr);
    ASSERT_NE(desktop.find("mathtools"), nullptr);
    EXPECT_TRUE(desktop.find("mathtools")->visible());
}

// The close box needs no finished game: it closes the window mid-play, and a hub is found
// afterwards.
TEST_F(NumberGuessTest, TheCloseBoxLeavesEvenWhilePlaying) {
    play(0, 100, 37);
    desktop.pressCloseBox(*game);
    EXPECT_EQ(desktop.find("numberguess"), nullptr);
    EXPECT_NE(desktop.find("mathtools"), nullptr);
}

} // namespace
} // namespace shuhai
