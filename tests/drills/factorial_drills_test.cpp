// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/drills/drill_fixture.h"

namespace shuhai {
namespace {

using FactorialDrillsTest = DrillFixture;

// These are the panel buttons that open the factorial window and the permutation window.
constexpr const char* kFactorial = "Command10";
constexpr const char* kPermutation = "Command11";
constexpr int kRange = 170;

// 170! written out in full is the largest factorial below the limit of a double, which is why 170
// is the accepted range bound.
const char* const k170Factorial =
    "725741561530799896739672821112926311471699168129645137654357779890056184340170615785235074"
    "924261745951149099123783852077666602256544275302532890077320751090240043028005829560396661"
    "259965825710439855829425756896631343961226257109494680671120556888045719334021266145280000"
    "0000000000000000000000000000000000000";

struct ExactCase {
    std::vector<float> draws; // one question's draws
    const char* digits;       // the expected answer typed in full
    const char* display;      // the expected answer as the answer box shows it
};

// Each row asks its question twice: typed in full it is judged right, requested it shows.
void checkExact(DrillFixture& f, const char* button, const ExactCase& c) {
    f.openDrill(button);
    f.customise({std::to_string(kRange), "5", "30", "0"});
    // The draws are queued twice because each row asks the same question twice: first typed in
    // full, then requested after the 3000 ms step.
    f.desktop.scriptedRandom().script(c.draws);
    f.desktop.scriptedRandom().script(c.draws);
    f.pressStart();
    f.answer(c.digits);
    EXPECT_EQ(f.remarkBox().text(), "正确！");
    f.desktop.advance(3000);
    f.requestAnswer();
    // Up to 15 digits are shown in full. Longer results use E notation rounded to 15 significant
    // digits with trailing zeros dropped, so 18! = 6402373705728000 shows as 6.402373705728E+15.
    EXPECT_EQ(f.answerBox().text(), c.display);
    f.returnToMain();
}

// Returns the draw that picks value under range kRange; n(0) gives the case 0! = 1.
float n(int value) {
    return DrillFixture::drawingFromZero(value, kRange);
}

TEST_F(FactorialDrillsTest, FactorialsAreExactToTheLastDigit) {
    const ExactCase cases[] = {
        {{n(0)}, "1", "1"},
        {{n(10)}, "3628800", "3628800"},
        {{n(13)}, "6227020800", "6227020800"},
        {{n(17)}, "355687428096000", "355687428096000"},
        {{n(18)}, "6402373705728000", "6.402373705728E+15"},
        {{n(25)}, "15511210043330985984000000", "1.5511210043331E+25"},
        {{n(170)}, k170Factorial, "7.257415615308E+306"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        checkExact(*this, kFactorial, c);
    }
}

// The first draw picks the kind of question: kA gives an arrangement (shown as "A") and kC a
// combination. The second draw gives the subscript n and the third gives r, so A(10,3) = 720 and
// C(10,3) = 120.
constexpr float kA = 0.25f;
constexpr float kC = 0.75f;

TEST_F(FactorialDrillsTest, ArrangementsAndCombinationsAreExact) {
    const ExactCase cases[] = {
        {{kA, n(10), n(3)}, "720", "720"},
        {{kC, n(10), n(3)}, "120", "120"},
        {{kC, n(15), n(7)}, "6435", "6435"},
        {{kA, n(6), n(6)}, "720", "720"},
        {{kC, n(6), n(6)}, "1", "1"},
        {{kA, n(9), n(0)}, "1", "1"},
        {{kC, n(9), n(0)}, "1", "1"},
        {{kA, n(0), n(0)}, "1", "1"},
        {{kC, n(0), n(0)}, "1", "1"},
        {{kC, n(60), n(30)}, "118264581564861424", "1.18264581564861E+17"},
        {{kC, n(170), n(85)},
         "91448418451315549893681152591738975450186892788720",
         "9.14484184513156E+49"},
        {{kA, n(170), n(170)}, k170Factorial, "7.257415615308E+306"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        checkExact(*this, kPermutation, c);
    }
}

// The first pair would make n = 3 and r = 5, so both are drawn again. The second pair puts n = 10
// in Label4 and r = 3 in Label3, and the answer is 10·9·8 = 720.
TEST_F(FactorialDrillsTest, IndicesAreDrawnAgainUntilTheSubscriptIsTheLarger) {
    openDrill(kPermutation);
    desktop.click(*drill, "Option1");
    const auto i = [](int v) { return drawingFromZero(v, 10); };
    desktop.scriptedRandom().script({kA, i(3), i(5), i(10), i(3)});
    pressStart();
    EXPECT_EQ(text("Label2(2)"), "A");
    EXPECT_EQ(text("Label3"), "3");
    EXPECT_EQ(text("Label4"), "10");
    EXPECT_EQ(drill->question().answers, std::vector<double>{720});
}

// The factorial window accepts 170 and -171 but refuses 171, 32767 and -172, and the permutation
// window refuses 171 and 32767. A refusal keeps the Option1 range of 10 and shows an exclamation
// message naming 170.
TEST_F(FactorialDrillsTest, RangesTheNumbersCannotServeAreRefused) {
    const struct {
        const char* button;
        const char* range;
        std::int16_t kept;
    } cases[] = {
        {kFactorial, "171", 10},     {kFactorial, "32767", 10},  {kFactorial, "-172", 10},
        {kFactorial, "170", 170},    {kFactorial, "-171", -171}, {kPermutation, "171", 10},
        {kPermutation, "32767", 10}, {kPermutation, "170", 170},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.range);
        openDrill(c.button);
        desktop.click(*drill, "Option1");
        desktop.messages.clear();
        customise({c.range, "5", "30", "0"});
        EXPECT_EQ(drill->operandLimit(), c.kept);
        EXPECT_EQ(countBox().text(), "5");
        // Only 170 and -171 are accepted in this table, so any other kept value means the input
        // was refused, adding one message before the closing one.
        const bool refused = c.kept != 170 && c.kept != -171;
        ASSERT_EQ(desktop.messages.size(), refused ? 2u : 1u);
        if (refused) {
            EXPECT_NE(desktop.messages[0].text.find("170"), std::string::npos);
            EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
        }
        returnToMain();
    }
}

// The permutation window empties its answer box as Start shows the question area, before it
// checks the count; the factorial window leaves the shown answer there.
TEST_F(FactorialDrillsTest, ARefusedStartAfterAWrongAnswer) {
    const std::pair<const char*, bool> cases[] = {{kPermutation, true}, {kFactorial, false}};
    for (const auto& [button, emptied] : cases) {
        SCOPED_TRACE(button);
        openDrill(button);
        customise({"10", "3", "30", "0"});
        pressStart();
        answerWrong();
        // After the wrong answer, the box holds the correct answer shown in red, which the
        // factorial window must still show after the refused Start.
        const std::string shown = answerBox().text();
        customise({"10", "0", "25", "0"}); // the time-limit check enables Start again
        pressStart();
        EXPECT_EQ(remarkBox().text(), "请输入你希望的答题数!");
        EXPECT_EQ(answerBox().text(), emptied ? "" : shown);
        returnToMain();
    }
}

// The intro keeps 23 blanks between its two sentences in a multi-line control.
TEST_F(FactorialDrillsTest, ThePermutationIntroKeepsItsBlanks) {
    openDrill(kPermutation);
    const Control& shown = intro();
    EXPECT_EQ(shown.text(), "感谢使用！" + std::string(23, ' ') +
                                "提示：排列组合问题随机出题，注意看清要求，准备好后单击[Start].");
    EXPECT_TRUE(shown.multiLine());
}

} // namespace
} // namespace shuhai
