// SPDX-License-Identifier: GPL-3.0-or-later
// The factorial and permutation/combination drills. Their numbers start at 0 and their answers
// grow fast, so each expected answer is built exactly in whole-number arithmetic when the
// question is drawn and then taken as the nearest double: a learner who types every digit of
// it is judged right, however many digits it has.

#include "core/number_text.h"
#include "core/whole_number.h"
#include "drills/drill_kind.h"
#include "drills/question_area.h"
#include "ui/window_names.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace shuhai {
namespace {

// The largest index whose factorial a double still holds (171! overflows it).
constexpr int kLargestIndex = 170;

// The product first × (first + 1) × … × last; 1 when the range is empty.
WholeNumber product(int first, int last) {
    WholeNumber p(1);
    for (int i = first; i <= last; ++i)
        p *= static_cast<std::uint32_t>(i);
    return p;
}

double factorial(int n) {
    return product(2, n).nearest();
}

double arrangements(int n, int m) {
    return product(n - m + 1, n).nearest();
}

// C(n, m) by the multiplicative formula: after step i the number is C(n - k + i, i), so every
// division is exact.
double combinations(int n, int m) {
    const int k = std::min(m, n - m);
    WholeNumber c(1);
    for (int i = 1; i <= k; ++i) {
        c *= static_cast<std::uint32_t>(n - k + i);
        c /= static_cast<std::uint32_t>(i);
    }
    return c.nearest();
}

// A range whose draws can reach an index above 170 is refused. A negative range L draws
// indices up to |L + 1|, so -171 is the lowest that works.
std::optional<std::string> refuseLargeIndices(std::int16_t range, const char* message) {
    if (range > kLargestIndex || range < -(kLargestIndex + 1))
        return std::string(message);
    return std::nullopt;
}

} // namespace

const DrillKind& factorialDrill() {
    static const DrillKind kind = [] {
        DrillKind k;
        k.window = windows::factorial;
        k.texts = practiceTexts("阶乘", "N ≤ 10", "N ≤ 17",
                                "  请输入底数不大于的范围（如≤10,则输入10）", "10");
        k.preset1 = {10, 8, 30};
        k.preset2 = {17, 5, 90};
        k.countdown = {.easyAbove = 20, .greenUpTo = 10, .hurryUpTo = 2};
        k.yellowBeforeNext = true;
        k.buildQuestionArea = [](Form& form) {
            const Font big{22, true};
            QuestionArea area;
            Control& n =
                addQuestionLabel(form, "Label3(0)", "", {20, 146, 100, 40}, big, Align::Right);
            Control& bang =
                addQuestionLabel(form, "Label3(1)", "！ ", {122, 138, 44, 52}, {30, true});
            Control& equals = addQuestionLabel(form, "Label2(4)", "=", {168, 146, 30, 40}, big);
            area.answer = &addAnswerBox(form, "Text5", {202, 146, 300, 40});
            area.shown = {&n, &bang, &equals, area.answer};
            area.texts = {&n};
            return area;
        };
        k.draw = [](RandomSource& random, const DrawSettings& s) {
            const float n = drawFromZero(random, s.operandLimit);
            const double answer = factorial(static_cast<int>(n));
            const std::string shown = plainText(n);
            return Question{{shown}, {answer}, {plainText(answer)}, shown + "! ="};
        };
        k.refuseRange = [](std::int16_t range) {
            return refuseLargeIndices(range,
                                      "范围太大了：电脑最多只能算到 170 的阶乘，请输入不大于 "
                                      "170 的范围！");
        };
        return k;
    }();
    return kind;
}

const DrillKind& permutationDrill() {
    static const DrillKind kind = [] {
        DrillKind k;
        k.window = windows::permutation;
        k.texts = practiceTexts("排列组合", "角码≤10", "角码≤15",
                                "  请输入角码不大于的范围（如≤10,则输入10）", "10");
        k.texts.intro = "感谢使用！" + std::string(23, ' ') +
                        "提示：排列组合问题随机出题，注意看清要求，准备好后单击[Start].";
        k.preset1 = {10, 10, 30};
        k.preset2 = {15, 5, 60};
        k.yellowBeforeNext = true;
        // The long intro needs three lines.
        k.introAt = Geometry{12, 128, 530, 80};
        k.buildQuestionArea = [](Form& form) {
            const Font small{11, false};
            QuestionArea area;
            Control& letter =
                addQuestionLabel(form, "Label2(2)", "", {40, 130, 50, 76}, {40, true});
            Control& upper =
                addQuestionLabel(form, "Label3", "", {92, 132, 40, 20}, small, Align::Left);
            Control& lower =
                addQuestionLabel(form, "Label4", "", {92, 182, 40, 20}, small, Align::Left);
            upper.setForeColour(colours::black);
            lower.setForeColour(colours::black);
            Control& equals =
                addQuestionLabel(form, "Label2(4)", "=", {140, 146, 30, 40}, {22, true});
            area.answer = &addAnswerBox(form, "Text5", {176, 146, 300, 40});
            area.shown = {&letter, &upper, &lower, &equals, area.answer};
            area.texts = {&letter, &upper, &lower};
            return area;
        };
        k.prepareQuestionArea = [](const QuestionArea& area) { area.answer->setText(""); };
        k.draw = [](RandomSource& random, const DrawSettings& s) {
            const bool combination = std::floor(2.0f * random.next()) != 0;
            float n = 0;
            float m = 0;
            do {
                n = drawFromZero(random, s.operandLimit);
                m = drawFromZero(random, s.operandLimit);
            } while (n < m);
            const int ni = static_cast<int>(n);
            const int mi = static_cast<int>(m);
            const double answer = combination ? combinations(ni, mi) : arrangements(ni, mi);
            const std::string letter = combination ? "C" : "A";
            const std::string shownN = plainText(n);
            const std::string shownM = plainText(m);
            return Question{{letter, shownM, shownN},
                            {answer},
                            {plainText(answer)},
                            letter + "(" + shownN + "," + shownM + ") ="};
        };
        k.refuseRange = [](std::int16_t range) {
            return refuseLargeIndices(range, "范围太大了：角码最大只能是 170，请输入不大于 170 "
                                             "的范围！");
        };
        return k;
    }();
    return kind;
}

} // namespace shuhai
