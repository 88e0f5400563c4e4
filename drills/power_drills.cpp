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

std::vector<std::string> buildPowerArea(Form& form) {
    addQuestionLabel(form, "Label3", "", {20, 146, 130, 40}, kBig, Align::Right);
    addQuestionLabel(form, "Label2(2)", "2", {152, 138, 20, 24}, {12, true}, Align::Left);
    addQuestionLabel(form, "Label2(4)", "=", {176, 146, 30, 40}, kBig);
    addAnswerBox(form, "Text5", {212, 146, 110, 40});
    return {"Label3", "Label2(2)", "Label2(4)", "Text5"};
}

// The radical sign: a short rising tick, a short falling stroke, a long rising stroke and the
// bar over the radicand.
std::vector<std::string> buildSquareRootArea(Form& form) {
    const Geometry strokes[] = {
        {26, 172, 8, -5}, {34, 167, 10, 19}, {44, 186, 16, -40}, {60, 146, 150, 0}};
    std::vector<std::string> shown;
    int number = 2;
    for (const Geometry& stroke : strokes) {
        const std::string name = "Line" + std::to_string(number++);
        layout::line(form, name, stroke, colours::blue, 3).setVisible(false);
        shown.push_back(name);
    }
    addQuestionLabel(form, "Label3", "", {62, 150, 146, 36}, kBig);
    addQuestionLabel(form, "Label2(4)", "=", {216, 146, 30, 40}, kBig);
    addAnswerBox(form, "Text5", {252, 146, 150, 40});
    shown.insert(shown.end(), {"Label3", "Label2(4)", "Text5"});
    return shown;
}

} // namespace

const DrillKind& powerDrill() {
    static const DrillKind kind = [] {
        DrillKind k = powersKind(windows::power, "乘方", "底数", {20, 10, 30}, {30, 5, 60});
        k.retryLabels = {"Label3", "Label2(2)", "Label2(4)"};
        k.retryAnswerBack = colours::green;
        k.buildQuestionArea = buildPowerArea;
        k.draw = [](RandomSource& random, const DrawSettings& s) {
            const double base = drawOperand(random, s.operandLimit);
            drawOperand(random, s.operandLimit); // drawn with the base, as every drill draws two
            const double square = base * base;
            const std::string shown = plainText(base);
            return Question{{{"Label3", shown}}, {square}, {plainText(square)}, shown + "² ="};
        };
        return k;
    }();
    return kind;
}

const DrillKind& squareRootDrill() {
    static const DrillKind kind = [] {
        DrillKind k = powersKind(windows::squareRoot, "开方", "结果", {20, 10, 30}, {50, 5, 60});
        k.countdown.hurryUpTo = 2;
        k.retryLabels = {"Label3"};
        k.retryAnswerBack = colours::yellow;
        k.buildQuestionArea = buildSquareRootArea;
        // Start undoes the look of a retry here, before it knows whether the run can start.
        k.prepareQuestionArea = [](Form& form) {
            form.control("Text5").setBackColour(colours::white);
            form.control("Label3").setForeColour(colours::blue);
        };
        k.draw = [](RandomSource& random, const DrawSettings& s) {
            const double root = drawOperand(random, s.operandLimit);
            drawOperand(random, s.operandLimit);
            const std::string radicand = plainText(root * root);
            return Question{
                {{"Label3", radicand}}, {root}, {plainText(root)}, "√" + radicand + " ="};
        };
        return k;
    }();
    return kind;
}

} // namespace shuhai
