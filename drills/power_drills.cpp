// SPDX-License-Identifier: GPL-3.0-or-later
// The power and square-root drills: the square of a base, and the root of a perfect square under
// a radical sign. A failed question comes back until it is answered right. Squares are computed
// exactly in double precision, so even the radicands of large custom ranges show in full.

#include "core/number_text.h"
#include "drills/drill_kind.h"
#include "drills/question_area.h"
#include "ui/layout.h"
#include "ui/window_names.h"

namespace shuhai {
namespace {

const Font kBig{22, true};

DrillKind powersKind(const char* window, const char* name, const char* operand, Preset preset1,
                     Preset preset2) {
    DrillKind k;
    k.window = window;
    const std::string n = name;
    const std::string o = operand;
    k.texts = practiceTexts(n, o + "≤" + std::to_string(preset1.operandLimit),
                            o + "≤" + std::to_string(preset2.operandLimit),
                            "  请输入底数不大于的范围（如≤50,则输入50）");
    k.preset1 = preset1;
    k.preset2 = preset2;
    k.yellowBeforeNext = true;
    k.retry = true;
    return k;
}

QuestionArea buildPowerArea(Form& form) {
    Control& base = addQuestionLabel(form, "Label3", "", {20, 146, 130, 40}, kBig, Align::Right);
    Control& exponent =
        addQuestionLabel(form, "Label2(2)", "2", {152, 138, 20, 24}, {12, true}, Align::Left);
    Control& equals = addQuestionLabel(form, "Label2(4)", "=", {176, 146, 30, 40}, kBig);
    Control& answer = addAnswerBox(form, "Text5", {212, 146, 110, 40});
    QuestionArea area;
    area.answer = &answer;
    area.shown = {&base, &exponent, &equals, &answer};
    area.texts = {&base};
    area.retryLabels = {&base, &exponent, &equals};
    return area;
}

// The radical sign: a short rising tick, a short falling stroke, a long rising stroke and the
// bar over the radicand.
QuestionArea buildSquareRootArea(Form& form) {
    const Geometry strokes[] = {
        {26, 172, 8, -5}, {34, 167, 10, 19}, {44, 186, 16, -40}, {60, 146, 150, 0}};
    QuestionArea area;
    int number = 2;
    for (const Geometry& stroke : strokes) {
        Control& line =
            layout::line(form, "Line" + std::to_string(number++), stroke, colours::blue, 3);
        line.setVisible(false);
        area.shown.push_back(&line);
    }
    Control& radicand = addQuestionLabel(form, "Label3", "", {62, 150, 146, 36}, kBig);
    Control& equals = addQuestionLabel(form, "Label2(4)", "=", {216, 146, 30, 40}, kBig);
    Control& answer = addAnswerBox(form, "Text5", {252, 146, 150, 40});
    area.shown.insert(area.shown.end(), {&radicand, &equals, &answer});
    area.answer = &answer;
    area.texts = {&radicand};
    area.retryLabels = {&radicand};
    return area;
}

} // namespace

const DrillKind& powerDrill() {
    static const DrillKind kind = [] {
        DrillKind k = powersKind(windows::power, "乘方", "底数", {20, 10, 30}, {30, 5, 60});
        k.retryAnswerBack = colours::green;
        k.buildQuestionArea = buildPowerArea;
        k.draw = [](RandomSource& random, const DrawSettings& s) {
            const double base = drawOperand(random, s.operandLimit);
            drawOperand(random, s.operandLimit); // drawn with the base, as every drill draws two
            const double square = base * base;
            const std::string shown = plainText(base);
            return Question{{shown}, {square}, {plainText(square)}, shown + "² ="};
        };
        return k;
    }();
    return kind;
}

const DrillKind& squareRootDrill() {
    static const DrillKind kind = [] {
        DrillKind k = powersKind(windows::squareRoot, "开方", "结果", {20, 10, 30}, {50, 5, 60});
        k.countdown.hurryUpTo = 2;
        k.retryAnswerBack = colours::yellow;
        k.buildQuestionArea = buildSquareRootArea;
        // Start undoes the look of a retry here, before it knows whether the run can start.
        k.prepareQuestionArea = [](const QuestionArea& area) {
            area.answer->setBackColour(colours::white);
            for (Control* label : area.retryLabels)
                label->setForeColour(colours::blue);
        };
        k.draw = [](RandomSource& random, const DrawSettings& s) {
            const double root = drawOperand(random, s.operandLimit);
            drawOperand(random, s.operandLimit);
            const std::string radicand = plainText(root * root);
            return Question{{radicand}, {root}, {plainText(root)}, "√" + radicand + " ="};
        };
        return k;
    }();
    return kind;
}

} // namespace shuhai
