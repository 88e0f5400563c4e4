// SPDX-License-Identifier: GPL-3.0-or-later
// The four arithmetic drills: addition, subtraction, multiplication and division. Each draws two
// operands from 1 to the range; they differ in their words, presets, sign and answer. Products
// are computed exactly in double precision, so a correct product is never judged wrong.

#include "drills/binary_question.h"
#include "drills/question_area.h"
#include "ui/window_names.h"

namespace shuhai {
namespace {

// The preset lists follow Preset's field order: operand limit, count, time limit, with rootOffset
// left at 0.
struct Arithmetic {
    const char* window;
    const char* name;    // "加法"
    const char* operand; // "加数"
    const char* sign;
    Preset preset1, preset2;
};

// The option labels join the operand word, "≤" and the preset's limit, for example "加数≤100". The
// sign is copied into a string held by the row-building function. draw is left for each caller to
// set.
DrillKind arithmeticKind(const Arithmetic& a) {
    DrillKind k;
    k.window = a.window;
    const std::string name = a.name;
    const std::string operand = a.operand;
    k.texts = practiceTexts(name, operand + "≤" + std::to_string(a.preset1.operandLimit),
                            operand + "≤" + std::to_string(a.preset2.operandLimit),
                            "  请输入" + operand + "不大于的范围（如≤50,则输入50）");
    k.preset1 = a.preset1;
    k.preset2 = a.preset2;
    const std::string sign = a.sign;
    k.buildQuestionArea = [sign](Form& form) { return buildBinaryQuestionArea(form, sign); };
    return k;
}

// Draws the two operands of a question.
std::pair<double, double> drawPair(RandomSource& random, const DrawSettings& s) {
    // The two draws are separate statements, so a is always drawn before b, each up to the same
    // limit.
    const double a = drawOperand(random, s.operandLimit);
    const double b = drawOperand(random, s.operandLimit);
    return {a, b};
}

} // namespace

// Each kind is built once, on the first call, and the same object is returned on every later call.
const DrillKind& additionDrill() {
    static const DrillKind kind = [] {
        DrillKind k =
            arithmeticKind({windows::addition, "加法", "加数", "+", {100, 10, 20}, {1000, 5, 40}});
        k.draw = [](RandomSource& random, const DrawSettings& s) {
            const auto [a, b] = drawPair(random, s);
            return binaryQuestion(a, "+", b, a + b);
        };
        return k;
    }();
    return kind;
}

const DrillKind& subtractionDrill() {
    static const DrillKind kind = [] {
        DrillKind k = arithmeticKind(
            {windows::subtraction, "减法", "减数", "-", {100, 10, 20}, {1000, 5, 40}});
        k.draw = [](RandomSource& random, const DrawSettings& s) {
            const auto [a, b] = drawPair(random, s);
            // Both operands come from the same range, so the expected difference can be negative
            // or zero.
            return binaryQuestion(a, "-", b, a - b);
        };
        return k;
    }();
    return kind;
}

const DrillKind& multiplicationDrill() {
    static const DrillKind kind = [] {
        DrillKind k = arithmeticKind(
            {windows::multiplication, "乘法", "乘数", "×", {20, 10, 30}, {30, 5, 60}});
        // This kind differs from the shared setup only in these three switches and its presets.
        k.width = 536;
        k.remarkStartsEmpty = true;
        k.choosePromptLabel = false;
        k.draw = [](RandomSource& random, const DrawSettings& s) {
            const auto [a, b] = drawPair(random, s);
            return binaryQuestion(a, "×", b, a * b);
        };
        return k;
    }();
    return kind;
}

const DrillKind& divisionDrill() {
    static const DrillKind kind = [] {
        DrillKind k =
            arithmeticKind({windows::division, "除法", "商数", "÷", {20, 10, 30}, {50, 5, 60}});
        k.yellowBeforeNext = true;
        k.draw = [](RandomSource& random, const DrawSettings& s) {
            const auto [a, b] = drawPair(random, s);
            // The question is built backwards from a product so that it divides exactly: a = 7 and
            // b = 6 show "42 ÷ 6 =" and expect 7.
            return binaryQuestion(a * b, "÷", b, a);
        };
        return k;
    }();
    return kind;
}

} // namespace shuhai
