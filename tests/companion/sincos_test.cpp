// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/companion/companion_fixture.h"

namespace shuhai::companion {
namespace {

// Opens the "sincos" window for each test.
struct SinCosTest : CompanionFixture {
    SinCosTest() { open("sincos"); }
    // Enters degrees, minutes and seconds as text and presses "fromAngle". Minutes and seconds may
    // be left empty, as in the 30° case.
    void angle(const std::string& d, const std::string& m, const std::string& s) {
        enter({{"degrees", d}, {"minutes", m}, {"seconds", s}}, "fromAngle");
    }
};

TEST_F(SinCosTest, TheFourFunctionsOfAnAcuteAngle) {
    struct Case {
        const char* angle[3];
        const char* values[4];
        const char* special;
    };
    // A case whose first value is empty is one that must be refused. 44°59′60″ is rejected because
    // the seconds must stay below 60, rather than being carried over into 45°.
    const Case cases[] = {
        {{"30", "", ""},
         {"0.5", "0.866025403784439", "0.577350269189626", "1.73205080756888"},
         "特殊角 30° 的准确值：sin = 1/2，cos = √3/2，tan = √3/3，cot = √3"},
        {{"44", "59", "60"}, {"", "", "", ""}, ""},
        {{"45", "0", "0"},
         {"0.707106781186548", "0.707106781186548", "1", "1"},
         "特殊角 45° 的准确值：sin = √2/2，cos = √2/2，tan = 1，cot = 1"},
        {{"30", "30", ""},
         {"0.507538362960704", "0.861629160441526", "0.589045016420551", "1.69766311932609"},
         ""},
        // sin is 0.04652531219774665042…: π short of a long double's precision rounds it down.
        {{"2", "40", ""},
         {"0.0465253121977467", "0.998917111338525", "0.0465757485477487", "21.4704010387469"},
         ""},
        {{"89", "59", "59"},
         {"0.999999999988248", "4.84813681107637E-06", "206264.80624548", "4.84813681113334E-06"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.angle[0]) + "° " + c.angle[1] + "′ " + c.angle[2] + "″");
        angle(c.angle[0], c.angle[1], c.angle[2]);
        // Checks whether the first character of the expected sin text is the terminator, that is,
        // whether the case expects a refusal.
        if (!*c.values[0]) {
            EXPECT_EQ(message(), "“秒”要在 0 到 60 之间（不含 60）。");
            continue;
        }
        EXPECT_EQ(text("sin"), c.values[0]);
        EXPECT_EQ(text("cos"), c.values[1]);
        EXPECT_EQ(text("tan"), c.values[2]);
        EXPECT_EQ(text("cot"), c.values[3]);
        // Exact values are shown only for the special angles 30° and 45°. 30°30′ and the other
        // cases expect an empty "special" text.
        EXPECT_EQ(text("special"), c.special);
    }
}

// The limits are checked one by one: 90° and 0° are not acute, 60 minutes is out of range, a
// negative degree is refused, and an empty degrees field is asked for even when minutes are
// filled. In each case sin stays empty.
TEST_F(SinCosTest, AnglesThatAreNotAcuteAreRefusedInWords) {
    struct Case {
        const char* angle[3];
        const char* answer;
    };
    const Case cases[] = {
        {{"90", "", ""}, "锐角要大于 0° 且小于 90°；90° 不是锐角。"},
        {{"0", "0", "0"}, "锐角要大于 0° 且小于 90°；0° 不是锐角。"},
        {{"89", "60", ""}, "“分”要在 0 到 60 之间（不含 60）。"},
        {{"120", "", ""}, "锐角要大于 0° 且小于 90°；120° 不是锐角。"},
        {{"-30", "", ""}, "“度”要不小于 0。"},
        {{"", "30", ""}, "请在“度”里填一个数。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        angle(c.angle[0], c.angle[1], c.angle[2]);
        EXPECT_EQ(message(), c.answer);
        EXPECT_EQ(text("sin"), "");
    }
}

// function0 to function3 pick sin, cos, tan and cot in that order, as the expected texts show. For
// tan α = 0.6 the answer is about 30.964°, written as 30°57′50″. Sin and cos must lie strictly
// between 0 and 1, while tan and cot only need to be above 0.
TEST_F(SinCosTest, TheAcuteAngleOfAValue) {
    struct Case {
        const char* function;
        const char* value;
        const char* angle;
        const char* answer;
    };
    const Case cases[] = {
        {"function0", "0.5", "sin α = 0.5，α ≈ 30°0′0″（约 30°）", ""},
        {"function1", "0.5", "cos α = 0.5，α ≈ 60°0′0″（约 60°）", ""},
        {"function2", "1", "tan α = 1，α ≈ 45°0′0″（约 45°）", ""},
        {"function3", "1.73205080756888", "cot α = 1.73205080756888，α ≈ 30°0′0″（约 30°）", ""},
        {"function2", "0.6", "tan α = 0.6，α ≈ 30°57′50″（约 30.9637565320735°）", ""},
        {"function0", "1", "",
         "锐角的 sin 值在 0 和 1 之间（不含 0 和 1），1 不是哪个锐角的 sin 值。"},
        {"function1", "1.5", "",
         "锐角的 cos 值在 0 和 1 之间（不含 0 和 1），1.5 不是哪个锐角的 cos 值。"},
        {"function3", "0", "", "锐角的 cot 值大于 0，0 不是哪个锐角的 cot 值。"},
        {"function2", "-1", "", "锐角的 tan 值大于 0，-1 不是哪个锐角的 tan 值。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " " + c.value);
        click(c.function);
        enter({{"value", c.value}}, "toAngle");
        EXPECT_EQ(text("angle"), c.angle);
        // A value that is accepted leaves the message empty, and a refused value leaves the angle
        // empty, so both are checked in every case.
        EXPECT_EQ(message(), c.answer);
    }
}

} // namespace
} // namespace shuhai::companion
