// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/math_table_items.h"
#include "tools/math_table_page.h"
#include "tools/tool_windows.h"
#include "ui/testing/test_desktop.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace shuhai {
namespace {

// Passed as the page's colour argument; the last three lines of a page and the big-number remark
// take it.
constexpr Rgb kInverse{0x80, 0x80, 0xFF};

// A page as a screen reader reads it: one string per line, a zone jump as a tab.
std::vector<std::string> linesOf(const std::vector<DrawnLine>& page) {
    // Printing through a Drawing, rather than joining item texts, turns each zone jump into a tab
    // the same way the window's own plain text does.
    Drawing drawing;
    for (const DrawnLine& line : page) {
        for (const DrawnItem& item : line.items)
            drawing.print(item.text, item.toNextZone);
        drawing.endLine();
    }
    // Splits the plain text on newlines, one entry per endLine.
    std::vector<std::string> lines;
    std::istringstream text(drawing.plainText());
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// The page for a box's text in reader form, always drawn with kInverse.
std::vector<std::string> pageFor(const std::string& box) {
    return linesOf(mathTablePage(box, kInverse));
}

// Items carry a sign or a space in front and a space behind, drop the zero before the point and
// keep fifteen significant digits. E notation starts at 1e15 and below 0.0001, so 123456789012345
// and .0001 stay plain but 1E+15 and 1E-05 do not.
TEST(MathTableItems, NumberItemForm) {
    const struct {
        double value;
        const char* item;
    } cases[] = {
        {2, " 2 "},
        {-8, "-8 "},
        {0.5, " .5 "},
        {-0.5, "-.5 "},
        {0, " 0 "},
        {-0.0, " 0 "},
        {1.4142135623730951, " 1.4142135623731 "},
        {2.6525285981219107e32, " 2.65252859812191E+32 "},
        {123456789012345, " 123456789012345 "},
        {1e15, " 1E+15 "},
        {0.0001, " .0001 "},
        {0.00001, " 1E-05 "},
        {-7.25741561530799e306, "-7.25741561530799E+306 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(numberItem(c.value), c.item);
    }
}

// Among these cases the two roundings differ only on 0.12345, which goes up to 0.1235 or to the
// even 0.1234. Both take -0.00125 to -0.0012, and a value too large to have four places passes
// through unchanged.
TEST(MathTableItems, RoundingToFourPlaces) {
    const struct {
        double value, halfUp, halfEven;
    } cases[] = {
        {0.693147180559945, 0.6931, 0.6931},
        {7.38905609893065, 7.3891, 7.3891},
        {0.12345, 0.1235, 0.1234},
        {0.00135, 0.0014, 0.0014},
        {-0.00125, -0.0012, -0.0012},
        {1.01423245720255e304, 1.01423245720255e304, 1.01423245720255e304},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(roundHalfUp4(c.value), c.halfUp);
        EXPECT_EQ(roundHalfEven4(c.value), c.halfEven);
    }
}

// The page for 2 has sixteen lines; all items on a line share one colour from colours, and the
// last three lines use the colour passed in.
TEST(MathTablePage, TheWholePageForTwoInItsColours) {
    const std::vector<std::string> expected = {
        "       1 /  2 = .5 ",
        " 2 的平方= 4 ",
        " 2 的平方根= 1.4142135623731 ",
        " 2 的立方= 8 ",
        " 2 的立方根= 1.25992104989487 ",
        " ln( 2 )= .6931 \t lg( 2 )= .301 ",
        " 2  ! = 2 ",
        " e^ 2 = 7.3891 \te^- 2 = .1353 ",
        " 2 等分圆周直径系数 k= 1 ",
        "以下的三角/反三角函数均以<度>为角度单位。",
        " sin 2  = .0349 \t cos 2  = .9994 ",
        " tan 2  = .0349 \t cot 2  = 28.6363 ",
        " sec 2  = 1.0006 \t csc 2  = 28.6537 ",
        " arctan( 2 )= 63.4349488229221 ",
        " 2 不在反正弦函数定义域内!",
        " 2 不在反余弦函数定义域内!",
    };
    const std::vector<DrawnLine> page = mathTablePage("2", kInverse);
    EXPECT_EQ(linesOf(page), expected);
    const Rgb colours[] = {
        {0xFF, 0xFF, 0x00}, {0x00, 0xFF, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0x80, 0xFF},
        {0xFF, 0x80, 0xFF}, {0xFF, 0x80, 0x80}, {0xFF, 0xC0, 0x80}, {0xC0, 0xC0, 0xFF},
        {0xFF, 0xC0, 0xC0}, {0x40, 0x40, 0x40}, {0x00, 0xFF, 0xFF}, {0x00, 0xFF, 0xFF},
        {0x00, 0xFF, 0xFF}, kInverse,           kInverse,           kInverse};
    // ASSERT keeps the index into colours in range.
    ASSERT_EQ(page.size(), std::size(colours));
    for (std::size_t i = 0; i < page.size(); ++i)
        for (const DrawnItem& item : page[i].items)
            EXPECT_EQ(item.colour, colours[i]) << "line " << i + 1;
}

// The pages turn impossible results into words: 0 has no reciprocal, 171! and e^701 are too big,
// and tan 90 does not exist, while -8! shows 1. An input past the double range is printed as it
// was read, so 1E-310 shows as 9.99999999999997E-311 and -1E+400 as minus the largest double.
TEST(MathTablePage, LinesForChosenNumbers) {
    const struct {
        const char* box;
        int line; // 1 to 16
        const char* text;
    } cases[] = {
        {"6", 9, " 6 等分圆周直径系数 k= .5 "},
        {"6", 7, " 6  ! = 720 "},
        {"30", 11, " sin 30  = .5 \t cos 30  = .866 "},
        {"30", 13, " sec 30  = 1.1547 \t csc 30  = 2 "},
        {"30", 7, " 30  ! = 2.65252859812191E+32 "},
        {"30", 8, " e^ 30 = 10686474763264.7 \te^- 30 = 0 "},
        {"-8", 3, "-8 没有平方根！"},
        {"-8", 5, "-8 的立方根=-2 "},
        {"-8", 6, "负数和0没有对数！\t负数和0没有对数！"},
        {"-8", 7, "-8  ! = 1 "},
        {"90", 12, " tan 90  不存在!\t cot 90  = 0 "},
        {"90", 13, " sec 90  不存在！\t csc 90  = 1 "},
        {"0", 1, "       0没有倒数！"},
        {"0", 9, "0不能等分圆周!"},
        {"0", 12, " tan 0  = 0 \t cot 0  不存在!"},
        {"0", 13, " sec 0  = 1 \t csc 0  不存在！"},
        {"0", 15, " arcsin( 0 )= 0 "},
        {"0", 16, " arccos( 0 )=90"},
        {"170", 7, " 170  ! = 7.25741561530799E+306 "},
        {"171", 7, " 171 的阶乘太大!"},
        {"700", 8, " e^ 700 = 1.01423245720255E+304 \te^- 700 = 0 "},
        {"701", 8, " e^ 701  和 e^- 701 幂太大!"},
        {"1E+20", 1, "       1 /  1E+20 = 1E-20 "},
        {"1E+20", 12, " tan 1E+20  不存在!\t cot 1E+20  = .0325 "},
        // The arcsine and the arccosine over their whole domain; the arccosine is the
        // principal value, from 0 to 180.
        {"1", 15, " arcsin( 1 )=90"},
        {"-1", 15, " arcsin(-1 )=-90"},
        {".5", 15, " arcsin( .5 )= 30 "},
        {"1", 16, " arccos( 1 )= 0 "},
        {"-1", 16, " arccos(-1 )= 180 "},
        {"-.5", 16, " arccos(-.5 )= 120 "},
        {"-1.5", 16, "-1.5 不在反余弦函数定义域内!"},
        // Results beyond the double range are told in words.
        {"1E-310", 1, "        9.99999999999997E-311 的倒数太大!"},
        {"1E-310", 9, " 9.99999999999997E-311 太小，不能等分圆周!"},
        {"-1E+200", 2, "-1E+200 的平方太大!"},
        {"-1E+200", 4, "-1E+200 的立方太大!"},
        {"-1E+200", 5, "-1E+200 的立方根=-4.64158883361274E+66 "},
        {"-1E+200", 9, "-1E+200 等分圆周直径系数 k= 0 "},
        {"-800", 8, " e^-800 = 0 \te^--800 幂太大!"},
        {"-1E+400", 11,
         " sin-1.79769313486232E+308  =-.9502 \t cos-1.79769313486232E+308  = .3118 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " line " + std::to_string(c.line));
        const std::vector<std::string> page = pageFor(c.box);
        // line counts from 1, so page[line - 1] is read; the ASSERT on sixteen lines keeps that
        // index valid even for inputs whose lines are refusals.
        ASSERT_EQ(page.size(), 16u);
        EXPECT_EQ(page[c.line - 1], c.text);
    }
}

// The inputs sit near both ends of the double range, where a reciprocal, a power or an exponential
// could overflow; every line is searched for the largest double's digits.
TEST(MathTablePage, NoResultLeavesTheDoubleRange) {
    // An infinite result would be written as the largest double.
    for (const char* box : {"-1E+308", "-1E+200", "1E-310", "-4.9E-324", "-800", "-1000", "1E+20",
                            "-1E+20", "1E-306", "-3E-306"}) {
        SCOPED_TRACE(box);
        for (const std::string& line : pageFor(box))
            EXPECT_EQ(line.find("1.79769313486232E+308"), std::string::npos) << line;
    }
}

// An empty box gives the same page as 0. 1.0000001E+20 is just past 1E+20 and yields four empty
// lines and one remark in the colour passed in, while 1E+20 itself still gets all sixteen lines.
TEST(MathTablePage, AnEmptyBoxIsZeroAndAnythingAbove1E20IsOneRemark) {
    EXPECT_EQ(pageFor(""), pageFor("0"));
    const std::vector<DrawnLine> page = mathTablePage("1.0000001E+20", kInverse);
    EXPECT_EQ(linesOf(page),
              (std::vector<std::string>{"", "", "", "", "  哇!好大的数，我可望不可及……"}));
    EXPECT_EQ(page.back().items.at(0).colour, kInverse);
}

// Starts the hub before the table so that leaving the table has a hub to return to; mathtools is
// registered as a plain Form beside the real tool windows.
struct MathTableTest : ::testing::Test {
    MathTableTest() {
        registerToolWindows(desktop);
        desktop.registerWindow("mathtools",
                               [](Desktop& d) { return std::make_unique<Form>(d, "mathtools"); });
        hub = desktop.start("mathtools");
        table = desktop.start("mathtable");
    }
    // The window's controls by what they are.
    Control& greetingLabel() const { return table->control("Label1"); }
    Control& hintLabel() const { return table->control("Label2"); }
    Control& numberBox() const { return table->control("Text1"); }
    Control& piButton() const { return table->control("Command1"); }
    Control& eButton() const { return table->control("Command2"); }
    Control& aboutButton() const { return table->control("Command3"); }
    Control& byeButton() const { return table->control("Command4"); }
    Control& normalSizeButton() const { return table->control("Command5"); }
    void click(const Control& c) { desktop.click(*table, c.name()); }
    std::string drawn() const { return table->drawing().plainText(); }
    // The expected page for a box, joined with newlines and with no trailing one, to compare with
    // drawn().
    static std::string pageText(const std::string& box) {
        const std::vector<std::string> lines = pageFor(box);
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i)
            text += (i > 0 ? "\n" : "") + lines[i];
        return text;
    }
    // Nine seconds of desktop time is when the table shows its number box.
    void reveal() { desktop.advance(9000); }

    testing::TestDesktop desktop;
    Form* hub = nullptr;
    Form* table = nullptr;
};

// At eight seconds the box already holds "1" but stays hidden, with nothing drawn. One more second
// shows the box emptied, hides both labels, paints the back black, draws the page for 0 and stops
// Timer1.
TEST_F(MathTableTest, TheBoxIsRevealedAfterNineSeconds) {
    EXPECT_EQ(table->caption(), "电子数学用表");
    EXPECT_TRUE(table->style().maximiseButton);
    EXPECT_TRUE(table->style().resizable);
    EXPECT_EQ(table->drawingName(), "数学用表");
    EXPECT_EQ(numberBox().accessibleName(), "输入数");
    EXPECT_TRUE(greetingLabel().visible());
    EXPECT_TRUE(hintLabel().visible());
    desktop.advance(8000);
    EXPECT_EQ(numberBox().text(), "1");
    EXPECT_FALSE(numberBox().visible());
    EXPECT_TRUE(table->drawing().lines().empty());
    EXPECT_FALSE(byeButton().visible());
    EXPECT_FALSE(table->backIcon()); // the decorative picture while waiting
    desktop.advance(1000);
    EXPECT_TRUE(numberBox().visible());
    EXPECT_EQ(numberBox().text(), "");
    EXPECT_FALSE(greetingLabel().visible());
    EXPECT_FALSE(hintLabel().visible());
    for (const Control* button : {&piButton(), &eButton(), &aboutButton(), &byeButton()})
        EXPECT_TRUE(button->visible()) << button->name();
    EXPECT_FALSE(normalSizeButton().visible());
    EXPECT_EQ(table->backColour(), colours::black);
    EXPECT_EQ(table->backColourBottom(), colours::black);
    EXPECT_TRUE(table->backIcon());
    EXPECT_EQ(drawn(), pageText("0"));
    EXPECT_FALSE(table->timer("Timer1").enabled());
}

// Every typed text, including a lone "-", a number past 1E+20 and an empty box, redraws the window
// to match mathTablePage for that text.
TEST_F(MathTableTest, EveryChangeOfTheBoxRedrawsThePage) {
    reveal();
    for (const char* typed : {"2", "-", "-8", "1E+21", "1E+20", ""}) {
        SCOPED_TRACE(typed);
        desktop.type(*table, numberBox().name(), typed);
        EXPECT_EQ(drawn(), pageText(typed));
    }
    // With a number past 1E+20 typed last, the window's remark line is also drawn in kInverse.
    desktop.type(*table, numberBox().name(), "1E+21");
    EXPECT_EQ(table->drawing().lines().back().items.at(0).colour, kInverse);
}

// Pi and e each maximise the window, show the normal-size button and draw the page for their
// value. Normal size restores the window, empties the box and redraws the page for 0.
TEST_F(MathTableTest, PiAndEMaximiseTheWindowAndNormalSizeRestoresIt) {
    reveal();
    const struct {
        Control& button;
        const char* firstLine;
    } cases[] = {{piButton(), "       1 /  3.14159265358979 = .318309886183791 "},
                 {eButton(), "       1 /  2.718281828 = .367879441233567 "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button.text());
        click(c.button);
        EXPECT_EQ(table->windowState(), WindowState::Maximised);
        EXPECT_TRUE(normalSizeButton().visible());
        EXPECT_EQ(drawn().substr(0, drawn().find('\n')), c.firstLine);
        click(normalSizeButton());
        EXPECT_EQ(table->windowState(), WindowState::Normal);
        EXPECT_FALSE(normalSizeButton().visible());
        EXPECT_EQ(numberBox().text(), "");
        EXPECT_EQ(drawn(), pageText("0"));
    }
    // The box then holds pi to far more digits than a double keeps, yet the page's first line
    // above was drawn from 3.14159265358979.
    click(piButton());
    EXPECT_EQ(numberBox().text(),
              "3.1415926535897932384626433832795028841971693993751058209749445923078164062862089"
              "986280348253421170679");
}

// About shows one message with no icon. Bye and the close box both close the table and leave the
// same hub the fixture started, not a new one.
TEST_F(MathTableTest, AboutAndBye) {
    reveal();
    click(aboutButton());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::None);
    click(byeButton());
    EXPECT_EQ(desktop.find("mathtable"), nullptr);
    EXPECT_EQ(desktop.find("mathtools"), hub);
    // Opened again, the table starts from the reveal.
    table = desktop.start("mathtable");
    EXPECT_FALSE(numberBox().visible());
    desktop.pressCloseBox(*table);
    EXPECT_EQ(desktop.find("mathtable"), nullptr);
    EXPECT_EQ(desktop.find("mathtools"), hub);
}

} // namespace
} // namespace shuhai
