// SPDX-License-Identifier: GPL-3.0-or-later
// 三边全解三角形: from three sides, whether they make a triangle, its angles, perimeter, area,
// kind, and the radii of its inscribed and circumscribed circles.

#include "companion/angles.h"
#include "companion/exact_number.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "ui/layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace shuhai::companion {
namespace {

using namespace layout;

// The angle whose cosine is given; a right angle exactly when the cosine is 0.
std::string angleText(const mpq_class& cosine) {
    // A cosine of exactly 0 gives 90 directly, so a right angle shows as exactly 90° and not as a
    // rounded acos result; for sides 3, 4, 5 the cosine of C is (9 + 16 − 25)/24 = 0. Any other
    // cosine is turned into degrees through acos in long double and handed to dmsText.
    return dmsText(cosine == 0 ? 90.0L : std::acos(toLongDouble(cosine)) * 180 / kPi);
}

class ThreeSideWindow : public ToolWindow {
public:
    // The content area is 262 pixels tall, and the frame's rows come below it. The three side
    // boxes start at x = 16, 154 and 292, each with its " =" label 30 pixels to its left.
    explicit ThreeSideWindow(Desktop& desktop) : ToolWindow(desktop, "threeside", 600, 262) {
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            const int x = 16 + i * 138;
            label(*this, std::string(names[i]) + "Label", std::string(names[i]) + " =",
                  {x, 17, 30, 22});
            sides_[i] = &numberBox(names[i], std::string("边长 ") + names[i], {x + 30, 14, 96, 26});
        }
        Control& solve = button(*this, "solve", "求解", {448, 12, 136, 30});
        solve.onClick = [this] { calculate(); };
        // Typing in any of the three side boxes makes Enter press 求解.
        enterPresses({sides_[0], sides_[1], sides_[2]}, solve);

        verdict_ = &summaryLine("verdict", {16, 52, 568, 40});

        const char* angleNames[] = {"angleA", "angleB", "angleC"};
        const char* angleTitles[] = {"角 A =", "角 B =", "角 C ="};
        for (int i = 0; i < 3; ++i) {
            const int x = 16 + i * 190;
            label(*this, std::string(angleNames[i]) + "Label", angleTitles[i], {x, 101, 50, 22});
            angles_[i] =
                &resultBox(angleNames[i], std::string("角 ") + "ABC" [i], { x + 50, 98, 126, 26 });
        }
        const char* titles[] = {"周长 =", "面积 S =", "内切圆半径 r =", "外接圆半径 R ="};
        const char* names2[] = {"perimeter", "area", "inradius", "circumradius"};
        const char* spoken[] = {"周长", "面积", "内切圆半径", "外接圆半径"};
        for (int i = 0; i < 4; ++i) {
            // The four measures sit in a two-by-two grid: i = 0..3 go to (16,134), (306,134),
            // (16,170) and (306,170).
            const int x = 16 + (i % 2) * 290;
            const int y = 134 + (i / 2) * 36;
            label(*this, std::string(names2[i]) + "Label", titles[i], {x, y + 3, 110, 22});
            measures_[i] = &resultBox(names2[i], spoken[i], {x + 110, y, 168, 26});
        }
        explanation("how",
                    "角 A、B、C 分别是边 a、b、c 的对角。面积用海伦公式\n"
                    "S = √(p(p − a)(p − b)(p − c))，p 是半周长；r = S/p，R = abc/(4S)。",
                    {16, 208, 568, 44});
    }

private:
    // Every result and the message row are emptied first, so a refusal never leaves an earlier
    // triangle's answers showing.
    void clearResults() {
        verdict_->setText("");
        for (Control* box : angles_)
            box->setText("");
        for (Control* box : measures_)
            box->setText("");
        tell("");
    }

    void calculate() {
        clearResults();
        std::array<mpq_class, 3> s;
        for (int i = 0; i < 3; ++i) {
            const auto value = numberIn(*sides_[i]);
            // numberIn has already refused in words, so the calculation simply stops.
            if (!value)
                return;
            // Zero and negative sides are refused, and the refusal names the side.
            if (*value <= 0) {
                refuse("边长 " + std::string(1, "abc"[i]) + " 必须大于 0。");
                return;
            }
            s[i] = *value;
        }
        // isTriangle writes its own refusal, so nothing more is needed here.
        if (!isTriangle(s))
            return;
        const auto& [a, b, c] = s;
        // These follow the law of cosines, worked in exact rationals, with the i-th cosine
        // belonging to the angle opposite side i. Their signs therefore decide right, acute and
        // obtuse exactly, with no rounding.
        const mpq_class cosines[] = {(b * b + c * c - a * a) / (2 * b * c),
                                     (a * a + c * c - b * b) / (2 * a * c),
                                     (a * a + b * b - c * c) / (2 * a * b)};
        for (int i = 0; i < 3; ++i)
            angles_[i]->setText(angleText(cosines[i]));

        const mpq_class half = (a + b + c) / 2;
        // This is Heron's formula under the root, with half the semi-perimeter p. For 3, 4, 5: p =
        // 6 and S² = 6·3·2·1 = 36, so S = 6. The strict triangle test keeps every factor above 0.
        const mpq_class areaSquared = half * (half - a) * (half - b) * (half - c);
        measures_[0]->setText(valueText(a + b + c));
        // rootText is given the square, so the area is shown as the root of an exact rational.
        measures_[1]->setText(rootText(areaSquared));
        // r = S/p, so r² = S²/p² = (p−a)(p−b)(p−c)/p; for 3, 4, 5 that is 3·2·1/6 = 1, so r = 1.
        measures_[2]->setText(rootText((half - a) * (half - b) * (half - c) / half));
        // R = abc/(4S), so R² = a²b²c²/(16S²); for 3, 4, 5 that is 3600/576 = 6.25, so R = 2.5. S²
        // is never 0 here.
        measures_[3]->setText(rootText(a * a * b * b * c * c / (16 * areaSquared)));
        verdict_->setText("能构成三角形：" + kindText(cosines, s) + "。");
    }

    // Refuses in words when the longest side is not shorter than the other two together.
    bool isTriangle(const std::array<mpq_class, 3>& s) {
        // The sides are sorted in a copy, so s keeps the input order that the angle names depend
        // on.
        std::array<mpq_class, 3> sorted = s;
        std::sort(sorted.begin(), sorted.end());
        const mpq_class together = sorted[0] + sorted[1];
        // The test is strict: when the two shorter sides add up to exactly the third, the case is
        // refused as a flat triangle.
        if (together > sorted[2])
            return true;
        const std::string sum = valueText(sorted[0]) + " + " + valueText(sorted[1]);
        if (together == sorted[2])
            refuse(sum + " = " + valueText(sorted[2]) +
                   "：两边之和等于第三边，三条线段只能叠成一条线段，构不成三角形。");
        else
            refuse(sum + " < " + valueText(sorted[2]) +
                   "：两边之和小于第三边，三条线段围不起来，构不成三角形。");
        return false;
    }

    // In a triangle at most one cosine is zero or negative, so the loop names at most one right or
    // obtuse angle. If none is found, the triangle stays acute.
    static std::string kindText(const mpq_class (&cosines)[3], const std::array<mpq_class, 3>& s) {
        std::string byAngle = "锐角三角形";
        for (int i = 0; i < 3; ++i) {
            const std::string name(1, "ABC"[i]);
            if (cosines[i] == 0)
                byAngle = "直角三角形（角 " + name + " 是直角）";
            else if (cosines[i] < 0)
                byAngle = "钝角三角形（角 " + name + " 是钝角）";
        }
        std::string bySides = "不等边三角形";
        // Equilateral is tested before isosceles, because three equal sides would also pass the
        // test for two.
        if (s[0] == s[1] && s[1] == s[2])
            bySides = "等边三角形";
        else if (s[0] == s[1] || s[1] == s[2] || s[0] == s[2])
            bySides = "等腰三角形";
        return byAngle + "，" + bySides;
    }

    // These point to controls created in the constructor. They are set there once and used on
    // every solve.
    Control* sides_[3];
    Control* verdict_;
    Control* angles_[3];
    Control* measures_[4];
};

} // namespace

// Each call builds a new window for the given desktop.
std::unique_ptr<Form> makeThreeSide(Desktop& desktop) {
    return std::make_unique<ThreeSideWindow>(desktop);
}

} // namespace shuhai::companion
