// SPDX-License-Identifier: GPL-3.0-or-later
// 锐角三角函数综合: sin, cos, tan and cot of an acute angle given in degrees, minutes and
// seconds; or the acute angle with a given value of one of them.

#include "companion/angles.h"
#include "companion/choice_row.h"
#include "companion/exact_number.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "ui/layout.h"

#include <cmath>

namespace shuhai::companion {
namespace {

using namespace layout;

// Factor from degrees to radians, in long double.
constexpr long double kToRadians = kPi / 180;

// Exact values as display text, in the order of kFunctions.
struct SpecialAngle {
    int degrees;
    const char* values[4]; // sin, cos, tan, cot
};

// Compared against the exact rational angle in fromAngle, so 29.5° with 30′ matches 30° exactly.
constexpr SpecialAngle kSpecialAngles[] = {
    {30, {"1/2", "√3/2", "√3/3", "√3"}},
    {45, {"√2/2", "√2/2", "1", "1"}},
    {60, {"√3/2", "1/2", "√3", "√3/3"}},
};

// Index 0 to 3 matches SpecialAngle::values, the results array, values_ and the choices of
// function_.
const char* const kFunctions[] = {"sin", "cos", "tan", "cot"};

class SinCosWindow : public ToolWindow {
public:
    explicit SinCosWindow(Desktop& desktop) : ToolWindow(desktop, "sincos", 600, 272) {
        heading("angleTitle", "已知锐角 α，求三角函数值", 8);
        degrees_ = &numberBox("degrees", "度", {16, 34, 70, 26});
        label(*this, "degreesLabel", "°", {90, 37, 14, 22});
        minutes_ = &numberBox("minutes", "分", {106, 34, 60, 26});
        label(*this, "minutesLabel", "′", {170, 37, 14, 22});
        seconds_ = &numberBox("seconds", "秒", {186, 34, 70, 26});
        label(*this, "secondsLabel", "″", {260, 37, 14, 22});
        Control& forward = button(*this, "fromAngle", "求函数值", {290, 32, 110, 30});
        forward.onClick = [this] { fromAngle(); };
        enterPresses({degrees_, minutes_, seconds_}, forward);
        hint("angleHint", "0° < α < 90°，分、秒可不填", {412, 37, 176, 22});

        for (int i = 0; i < 4; ++i) {
            // Two columns and two rows: i = 0 at (16, 72), 1 at (306, 72), 2 at (16, 106), 3 at
            // (306, 106).
            const int x = 16 + (i % 2) * 290;
            const int y = 72 + (i / 2) * 34;
            const std::string name = kFunctions[i];
            label(*this, name + "Label", name + " α =", {x, y + 3, 60, 22});
            values_[i] = &resultBox(name, name + " α", {x + 60, y, 206, 26});
        }
        special_ = &label(*this, "special", "", {16, 140, 568, 22});
        special_->setForeColour({20, 60, 140});
        line(*this, "rule", {8, 168, 584, 0}, {200, 200, 200});

        heading("valueTitle", "已知一个三角函数值，求锐角 α", 174);
        function_.emplace(*this, "function", std::vector<std::string>{"sin", "cos", "tan", "cot"},
                          Geometry{16, 200, 52, 30});
        // The previous answer named the previously chosen function, so it is cleared.
        function_->onChoose = [this] { angle_->setText(""); };
        label(*this, "equalsLabel", "α =", {244, 203, 30, 22});
        value_ = &numberBox("value", "函数值", {276, 200, 120, 26});
        Control& backward = button(*this, "toAngle", "求角度", {410, 198, 110, 30});
        backward.onClick = [this] { toAngle(); };
        enterPresses({value_}, backward);
        angle_ = &label(*this, "angle", "", {16, 240, 568, 24});
        angle_->setFont({10, true});
        setDefaultButton(&forward);
    }

private:
    void heading(const std::string& name, const std::string& text, int y) {
        label(*this, name, text, {16, y, 400, 22}).setFont({10, true});
    }

    void clearResults() {
        for (Control* box : values_)
            box->setText("");
        special_->setText("");
        angle_->setText("");
        tell("");
    }

    // Minutes and seconds may stay blank; typed, they must be from 0 to below 60.
    std::optional<mpq_class> part(const Control& box, bool optional) {
        // A box holding only spaces and tabs counts as 0.
        if (optional && box.text().find_first_not_of(" \t") == std::string::npos)
            return mpq_class(0);
        const auto value = numberIn(box);
        // An empty result from numberIn is passed on unchanged. Degrees have no upper limit here,
        // because the whole angle is checked in fromAngle.
        if (value && (*value < 0 || (optional && *value >= 60))) {
            refuse("“" + box.accessibleName() + "”要" +
                   (optional ? "在 0 到 60 之间（不含 60）。" : "不小于 0。"));
            return std::nullopt;
        }
        return value;
    }

    void fromAngle() {
        clearResults();
        const auto d = part(*degrees_, false);
        if (!d)
            return;
        const auto m = part(*minutes_, true);
        if (!m)
            return;
        const auto s = part(*seconds_, true);
        if (!s)
            return;
        // Exact sum; for example, 30° 15′ 36″ is 30 + 1/4 + 1/100 = 30.26.
        const mpq_class degrees = *d + *m / 60 + *s / 3600;
        if (degrees <= 0 || degrees >= 90) {
            refuse("锐角要大于 0° 且小于 90°；" + valueText(degrees) + "° 不是锐角。");
            return;
        }
        // Both from a sine of the angle or its complement, taken exactly: a cosine near 90°
        // would lose digits to the rounding of the angle.
        const long double sine = std::sin(toLongDouble(degrees) * kToRadians);
        const long double cosine = std::sin(toLongDouble(90 - degrees) * kToRadians);
        // Neither sine nor cosine is 0 for an angle strictly between 0° and 90°, so both quotients
        // are finite.
        const long double results[] = {sine, cosine, sine / cosine, cosine / sine};
        for (int i = 0; i < 4; ++i)
            values_[i]->setText(extendedText(results[i]));
        // Exact comparison of the rational angle with a whole number of degrees; a near miss such
        // as 30° 0′ 1″ shows no exact values.
        for (const SpecialAngle& special : kSpecialAngles) {
            if (degrees != special.degrees)
                continue;
            std::string text = "特殊角 " + std::to_string(special.degrees) + "° 的准确值：";
            for (int i = 0; i < 4; ++i)
                text += std::string(i ? "，" : "") + kFunctions[i] + " = " + special.values[i];
            special_->setText(text);
        }
    }

    void toAngle() {
        angle_->setText("");
        tell("");
        const auto value = numberIn(*value_);
        if (!value)
            return;
        const int f = function_->chosen();
        const std::string name = kFunctions[f];
        // Indices 0 and 1 (sin, cos) lie strictly between 0 and 1 for acute angles; tan and cot
        // take any positive value.
        const bool bounded = f < 2;
        if (*value <= 0 || (bounded && *value >= 1)) {
            refuse("锐角的 " + name + (bounded ? " 值在 0 和 1 之间（不含 0 和 1）" : " 值大于 0") +
                   "，" + valueText(*value) + " 不是哪个锐角的 " + name + " 值。");
            return;
        }
        const long double v = toLongDouble(*value);
        // All four inverses are computed, and only the one at index f is used. With v > 0, 1 / v
        // is finite and atan(1 / v) gives the cot angle.
        const long double radians[] = {std::asin(v), std::acos(v), std::atan(v), std::atan(1 / v)};
        // For example, sin with v = 0.5 gives π/6 radians, which becomes 30.
        const long double degrees = radians[f] / kToRadians;
        angle_->setText(name + " α = " + valueText(*value) + "，α ≈ " + dmsText(degrees) + "（约 " +
                        extendedText(degrees) + "°）");
    }

    std::optional<ChoiceRow> function_;
    Control* degrees_;
    Control* minutes_;
    Control* seconds_;
    Control* values_[4];
    Control* special_;
    Control* value_;
    Control* angle_;
};

} // namespace

std::unique_ptr<Form> makeSinCos(Desktop& desktop) {
    return std::make_unique<SinCosWindow>(desktop);
}

} // namespace shuhai::companion
