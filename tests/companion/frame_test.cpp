// SPDX-License-Identifier: GPL-3.0-or-later
// The frame all thirteen tools share, and the reading and writing of their numbers.

#include "companion/box_reading.h"
#include "companion/exact_number.h"
#include "companion_catalogue.h"
#include "core/concat.h"
#include "tests/companion/companion_fixture.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace shuhai::companion {
namespace {

using FrameTest = CompanionFixture;

// insert().second is false for a program already in the set, which is how duplicates are reported.
// Equal sets then mean a one-to-one match between catalogue and makers.
TEST(Catalogue, EachProgramHasOneWindowAndEachWindowAProgram) {
    std::set<std::string_view> catalogued;
    for (const CompanionTool& tool : kCompanionTools)
        EXPECT_TRUE(catalogued.insert(tool.program).second) << tool.program << " twice";
    std::set<std::string_view> made;
    for (const ToolWindowMaker& maker : toolWindowMakers())
        EXPECT_TRUE(made.insert(maker.program).second) << maker.program << " twice";
    EXPECT_EQ(made, catalogued);
    EXPECT_EQ(catalogued.size(), 13u);
}

// The hub caption is the title, optionally followed by a remark that opens with an ASCII or a
// full-width bracket. The hub path is built from the program name.
TEST(Catalogue, ATitleIsItsHubCaptionWithoutTheRemarkInBrackets) {
    for (const CompanionTool& tool : kCompanionTools) {
        SCOPED_TRACE(tool.program);
        ASSERT_TRUE(tool.hubCaption.starts_with(tool.title));
        const std::string_view remark = tool.hubCaption.substr(tool.title.size());
        EXPECT_TRUE(remark.empty() || remark.starts_with("(") || remark.starts_with("（"));
        EXPECT_EQ(tool.hubPath, concat("partmathtools\\", tool.program, ".exe"));
    }
}

// Each tool gets its own desktop, so quitting one does not end the fixture's desktop or affect the
// next tool.
TEST_F(FrameTest, EveryToolOpensUnderItsTitleAndEscEndsIt) {
    for (const CompanionTool& tool : kCompanionTools) {
        SCOPED_TRACE(tool.program);
        testing::TestDesktop own;
        registerCompanionTools(own, kToday);
        Form* window = own.start(std::string(tool.program));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->caption(), tool.title);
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
    // One slice runs, so the close box is pressed while the sieve is still working.
    desktop.advance(1);
    desktop.pressCloseBox(*form);
    EXPECT_TRUE(desktop.ended());
}

// Each opener gets a freshly opened window and an emptied message list, so exactly one box is
// counted per click.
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
        // The about text must contain no '@'.
        EXPECT_EQ(box.text.find('@'), std::string::npos);
    }
    // These checks use the window opened last in the loop.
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
    // With the default 1000 µs per piece, a 30 ms slice does 30 pieces. Three slices do 90 × 65536
    // = 5,898,240 of the 10,000,001 numbers, which is 58.98%, and it is shown as 58%.
    EXPECT_EQ(text("progressText"), "已完成 58%"); // 3 slices of 30 pieces of 65536 numbers
    EXPECT_GT(form->control("progressFill").geometry().w, 0);
    click("cancel");
    EXPECT_EQ(message(), "已取消，结果没有算完。");
    EXPECT_FALSE(form->control("cancel").visible());
    EXPECT_TRUE(form->control("findPrimes").enabled());
    desktop.advance(1000);
    // Slices that would come later must not fill in a result after the cancel.
    EXPECT_EQ(text("summary"), "");
    EXPECT_EQ(text("primes"), "");
}

TEST_F(FrameTest, EachSliceOfLongWorkEndsWhenItsTimeIsUsedUpHoweverLongThePiecesTake) {
    struct Case {
        std::int64_t pieceMicroseconds;
        const char* afterOneSlice; // of 64 pieces of the sieve
    };
    // The range holds exactly 64 pieces. 16/64 = 25%, 2/64 = 3.125% shows as 3%, and 1/64 = 1.56%
    // shows as 1%, so the percentage is rounded down.
    const Case cases[] = {
        {1875, "已完成 25%"}, // 16 pieces fill the 30 ms
        {15000, "已完成 3%"}, // 2 pieces
        {40000, "已完成 1%"}, // a piece longer than a slice is still one piece
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieceMicroseconds);
        open("sieve");
        // The clock that open() installs reads this field on every call, so setting it after
        // opening still takes effect.
        pieceMicroseconds = c.pieceMicroseconds;
        enter({{"from", "0"}, {"to", std::to_string(65536 * 64 - 1)}}, "findPrimes");
        desktop.advance(1);
        EXPECT_EQ(text("progressText"), c.afterOneSlice);
        click("cancel");
        EXPECT_TRUE(form->control("findPrimes").enabled());
    }
}

TEST_F(FrameTest, EnterPressesTheButtonOfTheRowLastTypedIn) {
    open("sieve");
    desktop.type(*form, "number", "91");
    desktop.pressEnter(*form);
    EXPECT_EQ(text("summary"), "91 不是素数：91 = 7 × 13。");
    desktop.type(*form, "from", "10");
    desktop.type(*form, "to", "20");
    desktop.pressEnter(*form);
    // The number row answers at once, but a from/to range is long work, so its result needs timer
    // time first.
    desktop.advance(10);
    EXPECT_EQ(text("primes"), "11 13 17 19");
}

// A number's exact value from its decimal text, read apart from the readings under test.
mpq_class decimal(const char* text) {
    return exactDecimal(text).value();
}

// why is checked only when value is nullptr. It defaults to NotANumber.
struct ReadingCase {
    std::string typed;
    const char* value; // its decimal text; nullptr: no number
    Unreadable why = Unreadable::NotANumber;
};

void expectReadings(Reading (*read)(std::string_view), const std::vector<ReadingCase>& cases) {
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE(c.typed.substr(0, 60));
        const Reading reading = read(c.typed);
        // Asserted, so the value is never dereferenced when it is missing.
        ASSERT_EQ(reading.value.has_value(), c.value != nullptr);
        if (c.value) {
            EXPECT_EQ(*reading.value, decimal(c.value));
        } else {
            EXPECT_EQ(reading.why, c.why);
        }
    }
}

// 10^309 + 7 has 310 digits and lies past the largest double, so only an exact reading keeps the
// final 7.
const std::string k309Digits = concat("1", std::string(308, '0'), "7");

// boxNumber takes the number at the start and stops at the first character that cannot continue
// it: "12abc" gives 12, "1.5.3" gives 1.5, "2e" gives 2. It also accepts &H hexadecimal and D
// exponents. A zero stays 0 whatever its exponent.
TEST(BoxReading, ABoxIsReadLenientlyAndExactlyBeyondADoublesRange) {
    expectReadings(boxNumber, {
                                  {"12abc", "12"},
                                  {" 1 2 ", "12"},
                                  {"0.1", "0.1"},
                                  {"09", "9"},
                                  {"-007", "-7"},
                                  {"-2.5", "-2.5"},
                                  {"1e3", "1000"},
                                  {"1.5.3", "1.5"},
                                  {"2e", "2"},
                                  {"&H1F", "31"},
                                  {"&H" + std::string(40, 'F'),
                                   "1461501637330902918203684832716283019655932542975"},
                                  {"123456789012345678901234", "123456789012345678901234"},
                                  {k309Digits, k309Digits.c_str()},
                                  {"1e400", "1e400"},
                                  {"-2.5D400", "-2.5e400"},
                                  {"3e-400", "3e-400"},
                                  {"9.9e99999", "9.9e99999"},
                                  {"1e100000", nullptr, Unreadable::TooLarge},
                                  {"-1e99999999999999999999", nullptr, Unreadable::TooLarge},
                                  {"1e-100001", nullptr, Unreadable::TooSmall},
                                  {"0e99999999999999999999", "0"},
                                  {"0", "0"},
                                  {"abc", nullptr},
                                  {"-", nullptr},
                                  {"", nullptr},
                                  {"   ", nullptr},
                              });
}

TEST(BoxReading, AListSplitsAtEverySeparatorAndTakesEntriesWholeAndExactly) {
    EXPECT_EQ(listEntries("12, 18;30\n7、8，9；１０\t 11"),
              (std::vector<std::string>{"12", "18", "30", "7", "8", "9", "10", "11"}));
    // Unlike boxNumber, entryNumber refuses an entry unless all of it is a number: "12abc", "1e"
    // and the D exponent in "1D5" are all refused.
    expectReadings(entryNumber, {
                                    {"0.1", "0.1"},
                                    {"089", "89"},
                                    {"+3e2", "300"},
                                    {".5", "0.5"},
                                    {"5.", "5"},
                                    {"99999999999999999999", "99999999999999999999"},
                                    {k309Digits, k309Digits.c_str()},
                                    {"1e400", "1e400"},
                                    {"-1E-400", "-1e-400"},
                                    {"1e100000", nullptr, Unreadable::TooLarge},
                                    {"1e-999999", nullptr, Unreadable::TooSmall},
                                    {"12abc", nullptr},
                                    {"abc", nullptr},
                                    {"1..2", nullptr},
                                    {"--1", nullptr},
                                    {"+-5", nullptr},
                                    {"1e", nullptr},
                                    {"1D5", nullptr},
                                    {"inf", nullptr},
                                });
}

TEST(NumberText, LongWholeNumbersShowTheirFirstDigitsTheirLengthAndTheirSize) {
    mpz_class limit;
    mpz_ui_pow_ui(limit.get_mpz_t(), 10, kLongestWholeShown);
    const std::string fifty = concat("1", std::string(49, '0'));
    // 10^k has k+1 digits, and the count of 50001 shows that kLongestWholeShown is 50000. So
    // 10^50000 - 1, at 50000 nines, is still shown in full.
    EXPECT_EQ(numberText(mpq_class(limit - 1)), std::string(kLongestWholeShown, '9'));
    EXPECT_EQ(numberText(mpq_class(limit)), fifty + "…（共 50001 位，≈1E+50000）");
    // -(10^50001 - 1) has 50001 nines, and its size reads as -1E+50001 because it is that close to
    // the next power of ten.
    EXPECT_EQ(numberText(mpq_class(-limit * 10 + 1)),
              concat("-", std::string(50, '9'), "…（共 50001 位，≈-1E+50001）"));
    // mpz division truncates, so this is the whole number 4.2857…×10^50000, and its first digits
    // repeat 428571.
    EXPECT_EQ(numberText(mpq_class(limit * 30 / 7)),
              "42857142857142857142857142857142857142857142857142…（共 50001 位，"
              "≈4.28571428571429E+50000）");
}

TEST(NumberText, LeadingDigitsStayRightWhateverSizeCameBefore) {
    // One reader for all, as a sequence uses it: each number moves its power of ten.
    LeadingDigits leading;
    // The sizes jump up and down, so any power of ten carried over from the previous number would
    // give the wrong length.
    for (unsigned long digits : {1ul, 60ul, 59ul, 61ul, 1000ul, 998ul, 3ul, 2000ul, 1ul}) {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, digits);
        for (const mpz_class& n :
             {mpz_class(power - 1), power, mpz_class(power + 1), mpz_class(-power * 7 / 3)}) {
            const std::string all = mpz_class(abs(n)).get_str();
            SCOPED_TRACE(all.substr(0, 30) + " of " + std::to_string(all.size()));
            // For 1 digit, power - 1 is 9: length 1, and substr(0, 24) gives back the whole of
            // "9".
            const auto shown = leading.of(n, 24);
            EXPECT_EQ(shown.length, all.size());
            EXPECT_EQ(shown.digits, all.substr(0, 24));
        }
    }
}

TEST(NumberText, RootsOfSquaresBeyondALongDoubleKeepTheirDigits) {
    mpz_class huge;
    mpz_ui_pow_ui(huge.get_mpz_t(), 10, 6000);
    // √(2·10^6000) = √2·10^3000, and √(2/10^6000) = √2·10^-3000.
    EXPECT_EQ(rootText(mpq_class(huge * 2)), "≈1.4142135623731E+3000");
    EXPECT_EQ(rootText(mpq_class(2, huge)), "≈1.4142135623731E-3000");
    EXPECT_NEAR(static_cast<double>(toLongDouble(mpq_class(huge * 3, huge * 4))), 0.75, 1e-15);
}

// exact says whether the shown digits are the whole value, and valueText prefixes ≈ when they are
// not.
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
    // 2^-20 has 14 significant digits, so it shows exactly. 3^1000 is odd, so 3^1000/2 is not
    // whole and shows only 15 digits.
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
    // 9/4 has the exact root 1.5, while the root of 2 is marked as approximate.
    EXPECT_EQ(rootText(mpq_class(9, 4)), "1.5");
    EXPECT_EQ(rootText(2), "≈1.4142135623731");
}

} // namespace
} // namespace shuhai::companion
