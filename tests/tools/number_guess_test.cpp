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

const char* const kSmart =
    "    看来你很聪明，掌握了本游戏的奥妙所在！（但愿不是巧合喔），不过还是要恭喜！"
    "毕竟能胜出者不多！Well Done！再接再厉！";
const char* const kLucky =
    "    相信你还真是“猜”中的！好运挡不住！再来一次吧！恐怕没那么好运了，嘻嘻…………";
const char* const kUnskilled =
    "    恭喜哦！不过看得出吗，技巧还不太成熟。再好好领悟吧，百尺竿头，更进一步！";
const char* const kGoodLuck = "                                               祝你好运！";

struct NumberGuessTest : ::testing::Test {
    NumberGuessTest() {
        registerToolWindows(desktop);
        // Stands in for the tools hub, whatever the hub of the day is.
        desktop.registerWindow("mathtools",
                               [](Desktop& d) { return std::make_unique<Form>(d, "mathtools"); });
        game = static_cast<NumberGuessWindow*>(desktop.start("numberguess"));
    }
    std::string text(const char* name) const { return game->control(name).text(); }
    Rgb colour(const char* name) const { return game->control(name).foreColour(); }
    bool enabled(const char* name) const { return game->control(name).enabled(); }
    void setRange(const std::string& low, const std::string& high) {
        desktop.type(*game, "Text8", low);
        desktop.type(*game, "Text9", high);
    }
    // Starts a game from low to high whose secret is `secret`.
    void play(int low, int high, int secret, const char* difficulty = nullptr) {
        setRange(std::to_string(low), std::to_string(high));
        if (difficulty)
            desktop.click(*game, difficulty);
        desktop.scriptedRandom().script(
            {static_cast<float>((secret - low + 0.5) / (high - low + 1.0))});
        desktop.click(*game, "Command1");
        ASSERT_EQ(game->secretNumber(), secret);
    }
    void guess(const std::string& typed) {
        desktop.type(*game, "Text5", typed);
        desktop.pressEnter(*game);
    }

    testing::TestDesktop desktop;
    NumberGuessWindow* game = nullptr;
};

TEST_F(NumberGuessTest, OpensInSetUp) {
    EXPECT_EQ(game->caption(), "猜数游戏V2.1");
    EXPECT_FALSE(game->style().maximiseButton);
    EXPECT_EQ(text("Text7"),
              "                                  \r\n        感谢使用！祝你好运！\r\n");
    EXPECT_FALSE(enabled("Command1"));
    EXPECT_FALSE(enabled("Text5"));
    EXPECT_EQ(game->defaultButton(), &game->control("Command2"));
    const std::pair<const char*, const char*> names[] = {
        {"Text8", "范围下限"},   {"Text9", "范围上限"},   {"Text2", "限时"},
        {"Text1", "剩余秒数"},   {"Text3", "区间下限"},   {"Text4", "区间上限"},
        {"Text7", "提示"},       {"Text6", "猜数次数"},   {"Text5", "猜数"},
        {"Option1", "初试手感"}, {"Option2", "尝试挑战"}, {"Option3", "这才刺激"}};
    for (const auto& [control, name] : names)
        EXPECT_EQ(game->control(control).accessibleName(), name) << control;
    std::vector<std::string> order;
    for (Control* c : game->tabOrder())
        order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Text8", "Text9", "Option1", "Option2", "Option3",
                                               "Command1"}));
    desktop.type(*game, "Text9", "1234567890");
    EXPECT_EQ(text("Text9"), "123456789");
}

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
        game = static_cast<NumberGuessWindow*>(desktop.start("numberguess"));
        const std::string before = text("Text7");
        setRange(c.low, c.high);
        EXPECT_EQ(text("Text8"), c.shownLow);
        EXPECT_EQ(text("Text7"), c.message ? c.message : before);
        EXPECT_EQ(enabled("Command1"), c.startEnabled);
        desktop.pressCloseBox(*game);
    }
}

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
        game = static_cast<NumberGuessWindow*>(desktop.start("numberguess"));
        setRange(c.low, c.high);
        if (c.lowerAfterwards)
            desktop.type(*game, "Text8", c.lowerAfterwards);
        desktop.click(*game, "Command1");
        EXPECT_EQ(text("Text7"), c.message);
        EXPECT_EQ(text("Text8"), c.lowShown);
        EXPECT_EQ(text("Text9"), c.highShown);
        EXPECT_FALSE(game->timer("Timer1").enabled());
        EXPECT_FALSE(enabled("Command2"));
        // The set-up stays locked until a game has been played.
        EXPECT_FALSE(enabled("Option1"));
        EXPECT_FALSE(enabled("mnuFileNew"));
        EXPECT_FALSE(enabled("mnuFileExit"));
        desktop.pressCloseBox(*game);
    }
}

TEST_F(NumberGuessTest, StartCutsTheUpperEndAndPlays) {
    setRange("1", "99.7");
    EXPECT_EQ(text("Text9"), "99.7");
    desktop.scriptedRandom().script({0.5f});
    const int reseeds = desktop.scriptedRandom().reseeds();
    desktop.click(*game, "Command1");
    EXPECT_EQ(desktop.scriptedRandom().reseeds(), reseeds + 1);
    EXPECT_EQ(text("Text9"), "99");
    EXPECT_EQ(text("Text7"), "     预祝你开个好头！");
    EXPECT_EQ(text("Text2"), "14");
    EXPECT_EQ(text("Text1"), "14");
    EXPECT_EQ(text("Text3"), "1");
    EXPECT_EQ(text("Text4"), "99");
    EXPECT_EQ(text("Text6"), "0");
    EXPECT_EQ(game->secretNumber(), 50); // floor(1 + 0.5 × 99)
    EXPECT_TRUE(enabled("Command2"));
    EXPECT_FALSE(enabled("Command1"));
    EXPECT_FALSE(enabled("Text8"));
    EXPECT_EQ(game->control("Text8").backColour(), colours::buttonFace);
    std::vector<std::string> order;
    for (Control* c : game->tabOrder())
        order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Text5", "Command2"}));
}

TEST_F(NumberGuessTest, TimeLimitFollowsWidthAndDifficulty) {
    struct Case {
        int low, high;
        const char* difficulty;
        const char* limit;
    } cases[] = {
        {1, 4, nullptr, "2"},
        {0, 10, nullptr, "3"},
        {0, 10, "Option2", "6"},
        {1, 100, nullptr, "14"},
        {1, 100, "Option1", "29"},
        {1, 100, "Option2", "14"},
        {1, 100, "Option3", "9"},
        {0, 1000, nullptr, "30"},
        {0, 1000, "Option1", "51"},
        {0, 1000, "Option2", "30"},
        {0, 1000, "Option3", "24"},
        {0, 100000000, nullptr, "216"},
        {0, 999999999, "Option3", "130"},
        {-99999999, 900000000, nullptr, "270"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.high - c.low) + (c.difficulty ? c.difficulty : ""));
        game = static_cast<NumberGuessWindow*>(desktop.start("numberguess"));
        play(c.low, c.high, c.low + 1, c.difficulty);
        EXPECT_EQ(text("Text2"), c.limit);
        EXPECT_EQ(text("Text1"), c.limit);
        desktop.pressCloseBox(*game);
    }
}

TEST_F(NumberGuessTest, DifficultyColoursTheMessage) {
    const struct {
        const char* option;
        Rgb colour;
        const char* start;
    } cases[] = {{"Option1", colours::yellow, "   初来乍到"},
                 {"Option2", colours::green, "    不错嘛！"},
                 {"Option3", colours::red, "   有刺激生活才有精彩！"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        desktop.click(*game, c.option);
        EXPECT_EQ(text("Text7").rfind(c.start, 0), 0u);
        EXPECT_EQ(colour("Text7"), c.colour);
    }
    EXPECT_EQ(text("Text7"),
              "   有刺激生活才有精彩！行！不过，这可不是开玩笑的哦。精神高度集中！！！"
              "      愿好运伴你前行！                   准备好了吗？");
}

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
    int count = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.guess);
        guess(s.guess);
        EXPECT_EQ(text("Text3"), s.low);
        EXPECT_EQ(text("Text4"), s.high);
        EXPECT_EQ(colour("Text3"), s.lowColour);
        EXPECT_EQ(colour("Text4"), s.highColour);
        EXPECT_EQ(text("Text7"), s.message);
        EXPECT_EQ(text("Text6"), std::to_string(++count));
        EXPECT_EQ(text("Text5"), "");
    }
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guesses);
        desktop.messages.clear();
        play(0, 100, 50);
        for (int i = 1; i < c.guesses; ++i)
            guess(std::to_string(i));
        guess("50");
        EXPECT_EQ(text("Text7"), c.assessment);
        EXPECT_EQ(colour("Text7"), colours::green);
        EXPECT_EQ(text("Text6"), std::to_string(c.guesses));
        EXPECT_EQ(text("Text5"), "胜出!");
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, "恭喜！猜中了！");
        EXPECT_EQ(desktop.messages[0].title, "数海飞鹰");
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::None);
        desktop.click(*game, "mnuFileNew");
    }
}

TEST_F(NumberGuessTest, AWinStopsTheCountdownAndShowsTheSecondsUsed) {
    play(0, 100, 37);
    desktop.advance(5000);
    EXPECT_EQ(text("Text1"), "9");
    guess("37");
    EXPECT_FALSE(game->timer("Timer1").enabled());
    EXPECT_EQ(text("Text1"), "5");
    EXPECT_EQ(colour("Text1"), colours::green);
    EXPECT_EQ(text("Label1(0)"), "用时");
    EXPECT_EQ(colour("Label1(0)"), colours::red);
    EXPECT_EQ(text("Label2(2)"), "");
    EXPECT_FALSE(enabled("Command2"));
    EXPECT_TRUE(enabled("mnuFileNew"));
    EXPECT_TRUE(enabled("mnuFileExit"));
    EXPECT_FALSE(game->control("Text5").tabStop());
    desktop.advance(60000);
    EXPECT_EQ(text("Text1"), "5");
    EXPECT_EQ(desktop.messages.size(), 1u);
}

TEST_F(NumberGuessTest, CountdownBands) {
    struct Case {
        int high;
        const char* difficulty;
        int ticks;
        const char* left;
        Rgb leftColour, leftBack, messageColour;
        bool hurry;
    } cases[] = {
        // 0 to 100000 with difficulty 1: 17 steps of 7 s and 1 s more, 120 s.
        {100000, "Option1", 1, "119", colours::white, colours::black, colours::white, false},
        {100000, "Option1", 60, "60", colours::white, colours::black, colours::yellow, false},
        // 0 to 1000 with difficulty 1: 51 s.
        {1000, "Option1", 21, "30", colours::green, colours::black, colours::yellow, false},
        {1000, "Option1", 40, "11", colours::green, colours::black, colours::yellow, false},
        {1000, "Option1", 41, "10", colours::red, colours::green, colours::red, false},
        {1000, "Option1", 46, "5", colours::red, colours::green, colours::red, true},
        {1000, "Option1", 50, "1", colours::red, colours::green, colours::red, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.high) + "/" + std::to_string(c.ticks));
        game = static_cast<NumberGuessWindow*>(desktop.start("numberguess"));
        play(0, c.high, 7, c.difficulty);
        desktop.advance(1000LL * c.ticks);
        EXPECT_EQ(text("Text1"), c.left);
        EXPECT_EQ(colour("Text1"), c.leftColour);
        EXPECT_EQ(game->control("Text1").backColour(), c.leftBack);
        EXPECT_EQ(colour("Text7"), c.messageColour);
        EXPECT_EQ(text("Text7") == "   快！快！快！也许这是最后的机会了！", c.hurry);
        desktop.pressCloseBox(*game);
    }
}

TEST_F(NumberGuessTest, TimeOutShowsTheSecret) {
    play(0, 100, 37);
    guess("50");
    desktop.advance(13999);
    EXPECT_TRUE(desktop.messages.empty());
    desktop.advance(1);
    EXPECT_EQ(text("Text1"), "END");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "时间到！猜数失败！下次努力吧！");
    EXPECT_EQ(text("Text5"), "37");
    EXPECT_EQ(colour("Text5"), colours::green);
    EXPECT_EQ(text("Label2(2)"), "答案：");
    EXPECT_EQ(text("Text6"), "1");
    EXPECT_EQ(text("Text7"), "            GAME  OVER                                              "
                             "       GOOD LUCK NEXT TIME！");
    EXPECT_FALSE(enabled("Command2"));
    EXPECT_FALSE(enabled("Text1"));
    EXPECT_TRUE(enabled("mnuFileNew"));
    desktop.advance(5000);
    EXPECT_EQ(desktop.messages.size(), 1u);
}

TEST_F(NumberGuessTest, RestartReturnsToSetUpKeepingTheDifficulty) {
    play(0, 1000, 500, "Option3");
    desktop.advance(24000);
    desktop.click(*game, "mnuFileNew");
    for (const char* box : {"Text8", "Text9", "Text2", "Text1", "Text3", "Text4", "Text5", "Text6"})
        EXPECT_EQ(text(box), "") << box;
    EXPECT_EQ(text("Text7"), kGoodLuck);
    EXPECT_EQ(text("Label1(0)"), "剩余");
    EXPECT_FALSE(enabled("Command1"));
    EXPECT_TRUE(enabled("Text8"));
    EXPECT_TRUE(enabled("Option1"));
    std::vector<std::string> order;
    for (Control* c : game->tabOrder())
        order.push_back(c->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Text8", "Text9", "Option1", "Option2", "Option3",
                                               "Command1"}));
    play(0, 1000, 3);
    EXPECT_EQ(text("Text2"), "24");
}

TEST_F(NumberGuessTest, RestartReadsBothRangeBoxesAsZero) {
    // A lower end left empty keeps its text through Restart, so no change reads it again.
    for (const char* low : {"", "0"}) {
        SCOPED_TRACE(std::string("lower end '") + low + "'");
        game = static_cast<NumberGuessWindow*>(desktop.start("numberguess"));
        setRange(low, "100");
        desktop.scriptedRandom().script({0.5f}); // the secret 50
        desktop.click(*game, "Command1");
        guess("45"); // too small: the lower bound becomes 45
        guess("50");
        desktop.click(*game, "mnuFileNew");
        desktop.type(*game, "Text9", "40");
        EXPECT_TRUE(enabled("Command1"));
        EXPECT_EQ(text("Text7"), kGoodLuck);
        desktop.pressCloseBox(*game);
    }
}

TEST_F(NumberGuessTest, ReturnShowsTheHub) {
    play(0, 100, 37);
    desktop.click(*game, "mnuFileExit"); // disabled while playing
    ASSERT_EQ(desktop.find("numberguess"), game);
    guess("37");
    desktop.click(*game, "mnuFileExit");
    EXPECT_EQ(desktop.find("numberguess"), nullptr);
    ASSERT_NE(desktop.find("mathtools"), nullptr);
    EXPECT_TRUE(desktop.find("mathtools")->visible());
}

TEST_F(NumberGuessTest, TheCloseBoxLeavesEvenWhilePlaying) {
    play(0, 100, 37);
    desktop.pressCloseBox(*game);
    EXPECT_EQ(desktop.find("numberguess"), nullptr);
    EXPECT_NE(desktop.find("mathtools"), nullptr);
}

} // namespace
} // namespace shuhai
