// SPDX-License-Identifier: GPL-3.0-or-later
// The frame all thirteen tools share, and the reading and writing of their numbers.

#include "companion/box_reading.h"
#include "companion/exact_number.h"
#include "tests/companion/companion_fixture.h"

namespace shuhai::companion {
namespace {

// The hub's buttons, their remarks in brackets left out.
struct HubButton {
    const char* program;
    const char* caption;
};

constexpr HubButton kHub[] = {
    {"choosenk", "排列组合数计算器"},
    {"sieve", "素数搜索器"},
    {"termview", "数列预览器"},
    {"mirrorpt", "关于直线的对称点坐标"},
    {"threeside", "三边全解三角形"},
    {"weekfind", "求历史或将来的某一天星期几"},
    {"planelen", "平面距离计算"},
    {"goldseq", "斐波那契数列"},
    {"gcdlcm", "求最大公约数与最小公倍数"},
    {"sincos", "锐角三角函数综合"},
    {"squatplay", "蹲蹲站站游戏"},
    {"pytriple", "勾股数搜索"},
    {"meansum", "简单数据求和平均"},
};

using FrameTest = CompanionFixture;

TEST_F(FrameTest, EveryToolOpensUnderItsHubCaptionAndEscEndsIt) {
    ASSERT_EQ(toolCatalogue().size(), std::size(kHub));
    for (const HubButton& tool : kHub) {
        SCOPED_TRACE(tool.program);
        testing::TestDesktop own;
        registerCompanionTools(own, kToday);
        Form* window = own.start(tool.program);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->caption(), tool.caption);
        EXPECT_TRUE(window->visible());
        EXPECT_TRUE(window->style().titleBarButtons);
        Control& quit = window->control("quit");
        EXPECT_EQ(quit.shortcut(), "Esc");
        own.click(*window, "quit");
        EXPECT_TRUE(own.ended());
    }
}

TEST_F(FrameTest, TheCloseBoxEndsTheToolEvenInTheMiddleOfLongWork) {
    open("sieve");
    enter({{"from", "0"}, {"to", "10000000"}}, "findPrimes");
    desktop.advance(1);
    desktop.pressCloseBox(*form);
    EXPECT_TRUE(desktop.ended());
}

TEST_F(FrameTest, TheAboutLineAndF1SpeakOfTheProgramItself) {
    for (const char* opener : {"aboutLine", "about"}) {
        SCOPED_TRACE(opener);
        open("gcdlcm");
        desktop.messages.clear();
        click(opener);
        ASSERT_EQ(desktop.messages.size(), 1u);
        const testing::MessageRecord& box = desktop.messages.front();
        EXPECT_EQ(box.title, "关于求最大公约数与最小公倍数");
        EXPECT_NE(box.text.find("辗转相除"), std::string::npos);
        EXPECT_NE(box.text.find("数海飞鹰"), std::string::npos);
        EXPECT_EQ(box.text.find('@'), std::string::npos);
    }
    EXPECT_NE(text("aboutLine").find("关于"), std::string::npos);
    EXPECT_EQ(form->control("about").shortcut(), "F1");
}

TEST_F(FrameTest, LongWorkShowsProgressDisablesTheInputsAndCanBeCancelled) {
    open("sieve");
    enter({{"from", "0"}, {"to", "10000000"}}, "findPrimes");
    EXPECT_TRUE(form->control("cancel").visible());
    EXPECT_FALSE(form->control("message").visible());
    EXPECT_FALSE(form->control("findPrimes").enabled());
    EXPECT_FALSE(form->control("to").enabled());
    desktop.advance(3);
    EXPECT_EQ(text("progressText"), "已完成 15%");
    EXPECT_GT(form->control("progressFill").geometry().w, 0);
    click("cancel");
    EXPECT_EQ(message(), "已取消，结果没有算完。");
    EXPECT_FALSE(form->control("cancel").visible());
    EXPECT_TRUE(form->control("findPrimes").enabled());
    desktop.advance(1000);
    EXPECT_EQ(text("summary"), "");
    EXPECT_EQ(text("primes"), "");
}

TEST_F(FrameTest, EnterPressesTheButtonOfTheRowLastTypedIn) {
    open("sieve");
    desktop.type(*form, "number", "91");
    desktop.pressEnter(*form);
    EXPECT_EQ(text("summary"), "91 不是素数：91 = 7 × 13。");
    desktop.type(*form, "from", "10");
    desktop.type(*form, "to", "20");
    desktop.pressEnter(*form);
    desktop.advance(10);
    EXPECT_EQ(text("primes"), "11 13 17 19");
}

TEST(BoxReading, ABoxIsReadLenientlyAndExactly) {
    struct Case {
        const char* typed;
        const char* value; // nullptr: no number
    };
    const Case cases[] = {
        {"12abc", "12"},  {" 1 2 ", "12"},
        {"0.1", "1/10"},  {"0.9", "9/10"},
        {"09", "9"},      {"-007", "-7"},
        {"-2.5", "-5/2"}, {"1e3", "1000"},
        {"&H1F", "31"},   {"123456789012345678901234", "123456789012345678901234"},
        {"0", "0"},       {"abc", nullptr},
        {"", nullptr},    {"   ", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto value = boxNumber(c.typed);
        ASSERT_EQ(value.has_value(), c.value != nullptr);
        if (c.value) {
            EXPECT_EQ(*value, mpq_class(c.value));
        }
    }
}

TEST(BoxReading, AListSplitsAtEverySeparatorAndTakesEntriesWhole) {
    EXPECT_EQ(listEntries("12, 18;30\n7、8，9；１０\t 11"),
              (std::vector<std::string>{"12", "18", "30", "7", "8", "9", "10", "11"}));
    EXPECT_EQ(entryNumber("0.1"), mpq_class(1, 10));
    EXPECT_EQ(entryNumber("0.09"), mpq_class(9, 100));
    EXPECT_EQ(entryNumber("089"), mpq_class(89));
    EXPECT_EQ(entryNumber("+3e2"), mpq_class(300));
    EXPECT_EQ(entryNumber("99999999999999999999"), mpq_class("99999999999999999999"));
    for (const char* bad : {"12abc", "abc", "1..2", "--1", "inf"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(entryNumber(bad).has_value());
    }
}

TEST(NumberText, WholeNumbersInFullOtherValuesWithFifteenDigits) {
    struct Case {
        mpq_class value;
        const char* text;
        bool exact;
    };
    mpz_class big;
    mpz_ui_pow_ui(big.get_mpz_t(), 2, 100);
    mpz_class three;
    mpz_ui_pow_ui(three.get_mpz_t(), 3, 1000);
    const Case cases[] = {
        {mpq_class(big), "1267650600228229401496703205376", true},
        {mpq_class(3, 10), "0.3", true},
        {mpq_class(1, 3), "0.333333333333333", false},
        {mpq_class(-7, 8), "-0.875", true},
        {mpq_class(1, 1024 * 1024), "9.5367431640625E-07", true},
        {mpq_class(three, 2), "6.61035409740403E+476", false},
        {mpq_class(1, three), "7.5638913231041E-478", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberText(c.value), c.text);
        EXPECT_EQ(shownExactly(c.value), c.exact);
        EXPECT_EQ(valueText(c.value), (c.exact ? "" : "≈") + std::string(c.text));
    }
    EXPECT_EQ(rootText(mpq_class(9, 4)), "1.5");
    EXPECT_EQ(rootText(2), "≈1.4142135623731");
}

} // namespace
} // namespace shuhai::companion
