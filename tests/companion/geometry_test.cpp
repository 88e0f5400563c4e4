// SPDX-License-Identifier: GPL-3.0-or-later
// The mirror point, plane distance and three-side tools: exact coordinates and verdicts.

#include "tests/companion/companion_fixture.h"

namespace shuhai::companion {
namespace {

using GeometryTest = CompanionFixture;

// Each case checks the mirror of P across Ax + By + C = 0, the foot of the perpendicular from P
// and the distance. It also checks how the line is echoed back: a zero term is left out, a
// coefficient of 1 is written bare and a minus sign is shown as "−". Example: P(0, 0) with 3x + 4y
// − 25 = 0 gives distance |−25|/√25 = 5, foot (3, 4), and mirror (6, 8), which is twice the foot
// minus P.
TEST_F(GeometryTest, MirrorPointFootAndDistance) {
    struct Case {
        const char* x0;
        const char* y0;
        const char* a;
        const char* b;
        const char* c;
        const char* line;
        const char* mirror;
        const char* foot;
        const char* distance;
    };
    // An exact result is written plainly and an irrational one carries "≈". P(0.1, 0.2) across x =
    // 0.5 must give exactly 0.4 and (0.9, 0.2), with no binary rounding residue.
    const Case cases[] = {
        {"1", "2", "1", "-1", "0", "x − y = 0", "(2, 1)", "(1.5, 1.5)", "≈0.707106781186548"},
        {"0", "0", "3", "4", "-25", "3x + 4y − 25 = 0", "(6, 8)", "(3, 4)", "5"},
        {"2", "5", "0", "1", "1", "y + 1 = 0", "(2, -7)", "(2, -1)", "6"},
        {"0.1", "0.2", "-1", "0", "0.5", "−x + 0.5 = 0", "(0.9, 0.2)", "(0.5, 0.2)", "0.4"},
        {"0", "0", "1", "1", "-1", "x + y − 1 = 0", "(1, 1)", "(0.5, 0.5)", "≈0.707106781186548"},
    };
    open("mirrorpt");
    // One form serves every case, and each enter fills all five boxes, so nothing carries over
    // from the previous case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        enter({{"x0", c.x0}, {"y0", c.y0}, {"a", c.a}, {"b", c.b}, {"c", c.c}}, "compute");
        EXPECT_EQ(text("understood"),
                  "点 P(" + std::string(c.x0) + ", " + c.y0 + ")，直线 l：" + c.line);
        EXPECT_EQ(text("mirror"), c.mirror);
        EXPECT_EQ(text("foot"), c.foot);
        EXPECT_EQ(text("distance"), c.distance);
    }
}

TEST_F(GeometryTest, APointOnTheLineIsItsOwnMirrorAndNoLineIsRefused) {
    open("mirrorpt");
    // (3, 3) satisfies x − y = 0, so the mirror is the point itself and the message says so.
    enter({{"x0", "3"}, {"y0", "3"}, {"a", "1"}, {"b", "-1"}, {"c", "0"}}, "compute");
    EXPECT_EQ(text("mirror"), "(3, 3)");
    EXPECT_EQ(message(), "点 P 就在直线 l 上，它的对称点就是它自己。");
    // Only A, B and C are retyped here, so x0 and y0 keep their values. The refusal must also
    // clear the mirror left over from the previous answer.
    enter({{"a", "0"}, {"b", "0"}, {"c", "5"}}, "compute");
    EXPECT_EQ(message(), "A 和 B 不能都是 0：那样的式子不是一条直线。");
    EXPECT_EQ(text("mirror"), "");
    // An empty box is refused by naming its label.
    enter({{"a", "1"}, {"x0", ""}}, "compute");
    EXPECT_EQ(message(), "请在“x0”里填一个数。");
}

TEST_F(GeometryTest, PlaneDistancesOfPointsAndLines) {
    open("planelen");
    // (0, 0) to (3, 4) gives exactly 5 and midpoint (1.5, 2).
    enter({{"ax", "0"}, {"ay", "0"}, {"bx", "3"}, {"by", "4"}}, "pointsCompute");
    EXPECT_EQ(text("pointsResult"), "|AB| = √((x2 − x1)² + (y2 − y1)²) = 5，中点 M = (1.5, 2)");
    // Only B changes, so A stays at (0, 0). √2 = 1.41421356237309…, rounded to 15 significant
    // digits, is 1.41421356237310, and the trailing zero is dropped.
    enter({{"bx", "1"}, {"by", "1"}}, "pointsCompute");
    EXPECT_EQ(text("pointsResult"),
              "|AB| = √((x2 − x1)² + (y2 − y1)²) ≈ 1.4142135623731，中点 M = (0.5, 0.5)");

    // |3·0 + 4·0 − 10|/√(9 + 16) = 10/5 = 2.
    enter({{"px", "0"}, {"py", "0"}, {"la", "3"}, {"lb", "4"}, {"lc", "-10"}}, "pointLineCompute");
    EXPECT_EQ(text("pointLineResult"), "d = |A·x0 + B·y0 + C|/√(A² + B²) = 2");
    EXPECT_NE(text("pointsResult"), ""); // each row keeps its own result
    // With C = 0 the origin lies on the line, so d is 0 and a note is added.
    enter({{"lc", "0"}}, "pointLineCompute");
    EXPECT_EQ(text("pointLineResult"), "d = |A·x0 + B·y0 + C|/√(A² + B²) = 0（点在直线上）");

    struct Case {
        const char* second[3];
        const char* result;
        const char* refusal;
    };
    const Case cases[] = {
        {{"2", "-2", "4"}, "l2 即 x − y + 2 = 0，d = |C1 − C2|/√(A² + B²) ≈ 1.4142135623731", ""},
        {{"-3", "3", "0"}, "l2 即 x − y = 0，d = |C1 − C2|/√(A² + B²) = 0（两直线重合）", ""},
        {{"1", "1", "0"},
         "",
         "这两条直线不平行（A1·B2 ≠ A2·B1），它们会相交，谈不上两线间的距离。"},
        {{"0", "0", "1"}, "", "直线 l2 的 A 和 B 不能都是 0：那样的式子不是一条直线。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        enter({{"ma", "1"},
               {"mb", "-1"},
               {"mc", "0"},
               {"na", c.second[0]},
               {"nb", c.second[1]},
               {"nc", c.second[2]}},
              "parallelCompute");
        EXPECT_EQ(text("parallelResult"), c.result);
        // On success the message must be empty, and on refusal the result must be empty.
        EXPECT_EQ(message(), c.refusal);
    }
}

TEST_F(GeometryTest, ThreeSidesSolveTheTriangle) {
    struct Case {
        const char* sides[3];
        const char* verdict;
        const char* angles[3];
        const char* perimeter;
        const char* area;
        const char* inradius;
        const char* circumradius;
    };
    // Angles are given in degrees, minutes and seconds. For 3-4-5, arctan(3/4) = 36.8699° =
    // 36°52′11.6″, which rounds to 36°52′12″. The right angle is named after the side opposite it,
    // so 0.3, 0.5, 0.4 puts it at B. The inradius is area divided by half the perimeter (6/6 = 1),
    // and the circumradius of a right triangle is half the hypotenuse (2.5).
    const Case cases[] = {
        {{"3", "4", "5"},
         "能构成三角形：直角三角形（角 C 是直角），不等边三角形。",
         {"36°52′12″", "53°7′48″", "90°0′0″"},
         "12",
         "6",
         "1",
         "2.5"},
        {{"0.3", "0.5", "0.4"},
         "能构成三角形：直角三角形（角 B 是直角），不等边三角形。",
         {"36°52′12″", "90°0′0″", "53°7′48″"},
         "1.2",
         "0.06",
         "0.1",
         "0.25"},
        {{"2", "2", "2"},
         "能构成三角形：锐角三角形，等边三角形。",
         {"60°0′0″", "60°0′0″", "60°0′0″"},
         "6",
         "≈1.73205080756888",
         "≈0.577350269189626",
         "≈1.15470053837925"},
        // Far beyond a double's range, read and worked out exactly.
        {{"3e-2000", "4e-2000", "5e-2000"},
         "能构成三角形：直角三角形（角 C 是直角），不等边三角形。",
         {"36°52′12″", "53°7′48″", "90°0′0″"},
         "1.2E-1999",
         "6E-4000",
         "1E-2000",
         "2.5E-2000"},
        {{"2e-3000", "2e-3000", "2e-3000"},
         "能构成三角形：锐角三角形，等边三角形。",
         {"60°0′0″", "60°0′0″", "60°0′0″"},
         "6E-3000",
         "≈1.73205080756888E-6000",
         "≈5.77350269189626E-3001",
         "≈1.15470053837925E-3000"},
        {{"2", "2", "3"},
         "能构成三角形：钝角三角形（角 C 是钝角），等腰三角形。",
         {"41°24′35″", "41°24′35″", "97°10′51″"},
         "7",
         "≈1.98431348329844",
         "≈0.566946709513841",
         "≈1.51185789203691"},
    };
    open("threeside");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict);
        enter({{"a", c.sides[0]}, {"b", c.sides[1]}, {"c", c.sides[2]}}, "solve");
        EXPECT_EQ(text("verdict"), c.verdict);
        EXPECT_EQ(text("angleA"), c.angles[0]);
        EXPECT_EQ(text("angleB"), c.angles[1]);
        EXPECT_EQ(text("angleC"), c.angles[2]);
        EXPECT_EQ(text("perimeter"), c.perimeter);
        EXPECT_EQ(text("area"), c.area);
        EXPECT_EQ(text("inradius"), c.inradius);
        EXPECT_EQ(text("circumradius"), c.circumradius);
    }
}

TEST_F(GeometryTest, SidesThatMakeNoTriangleAreRefusedWithTheReason) {
    struct Case {
        const char* sides[3];
        const char* answer;
    };
    // The two shorter sides are named in ascending order, so 4, 1, 2 reads "1 + 2 < 4". 0.1 + 0.2
    // must equal 0.3 exactly; in binary doubles the sum would exceed 0.3, and the sides would pass
    // as a triangle.
    const Case cases[] = {
        {{"1", "2", "3"},
         "1 + 2 = 3：两边之和等于第三边，三条线段只能叠成一条线段，构不成三角形。"},
        {{"0.1", "0.3", "0.2"},
         "0.1 + 0.2 = 0.3：两边之和等于第三边，三条线段只能叠成一条线段，构不成三角形。"},
        {{"4", "1", "2"}, "1 + 2 < 4：两边之和小于第三边，三条线段围不起来，构不成三角形。"},
        {{"3", "0", "4"}, "边长 b 必须大于 0。"},
        {{"3", "4", "-5"}, "边长 c 必须大于 0。"},
        {{"", "4", "5"}, "请在“边长 a”里填一个数。"},
    };
    open("threeside");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        enter({{"a", c.sides[0]}, {"b", c.sides[1]}, {"c", c.sides[2]}}, "solve");
        EXPECT_EQ(message(), c.answer);
        // A refused entry leaves the verdict and the results empty.
        EXPECT_EQ(text("verdict"), "");
        EXPECT_EQ(text("area"), "");
    }
}

} // namespace
} // namespace shuhai::companion
