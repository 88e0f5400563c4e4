// SPDX-License-Identifier: GPL-3.0-or-later
// The quadratic-equation drill: X² ± bX ± c = 0 built backwards from two whole roots, answered
// with one root in each of two boxes, in either order. The constant term is computed exactly in
// double precision, so the equation shown always has the roots that are judged.

#include "core/number_text.h"
#include "drills/drill_kind.h"
#include "drills/question_area.h"
#include "ui/window_names.h"

#include <cmath>

namespace shuhai {
namespace {

// A root is RootOffset away from zero beyond the distance of two draws; a distance of 0 counts
// as positive, so with an offset the root -offset never occurs.
float root(float distance, std::int16_t offset) {
    return distance < 0 ? distance - offset : distance + offset;
}

QuestionArea buildQuadraticArea(Form& form) {
    const Font big{20, true};
    const Font small{11, true};
    QuestionArea area;
    auto add = [&](const char* name, const char* caption, Geometry at, Font font,
                   Align align = Align::Centre) -> Control& {
        Control& label = addQuestionLabel(form, name, caption, at, font, align);
        area.shown.push_back(&label);
        return label;
    };
    // The equation row; the question writes the signs and numbers of its two coefficients.
    add("Label2(0)", "X", {20, 124, 24, 36}, big);
    add("Label3(0)", "2", {44, 120, 14, 18}, small);
    Control& signB = add("Label2(1)", "", {60, 124, 22, 36}, big);
    Control& coefB = add("Label3(3)", "", {82, 124, 80, 36}, big);
    add("Label2(2)", "X", {162, 124, 24, 36}, big);
    Control& signC = add("Label2(3)", "", {188, 124, 22, 36}, big);
    Control& coefC = add("Label4", "", {210, 124, 130, 36}, big);
    add("Label2(4)", "=0", {340, 124, 50, 36}, big, Align::Left);
    area.texts = {&signB, &coefB, &signC, &coefC};
    // The answer row, in black.
    const struct {
        const char* name;
        const char* caption;
        Geometry at;
        Font font;
    } answerRow[] = {
        {"Label2(6)", "X", {20, 168, 24, 36}, big},    {"Label3(2)", "1", {44, 186, 14, 18}, small},
        {"Label2(8)", "=", {60, 168, 22, 36}, big},    {"Label2(5)", "X", {214, 168, 24, 36}, big},
        {"Label3(1)", "2", {238, 186, 14, 18}, small}, {"Label2(7)", "=", {254, 168, 22, 36}, big},
    };
    for (const auto& l : answerRow)
        add(l.name, l.caption, l.at, l.font).setForeColour(colours::black);
    area.answer = &addAnswerBox(form, "Text5", {84, 168, 120, 36});
    area.answer->setAccessibleName("第一个根");
    area.second = &addAnswerBox(form, "Text6", {278, 168, 120, 36});
    area.second->setAccessibleName("第二个根");
    area.shown.insert(area.shown.end(), {area.answer, area.second});
    return area;
}

Question quadraticQuestion(RandomSource& random, const DrawSettings& s) {
    const float a = drawOperand(random, s.operandLimit);
    const float b = drawOperand(random, s.operandLimit);
    const float c = drawOperand(random, s.operandLimit);
    const float d = drawOperand(random, s.operandLimit);
    const double root1 = root(a - d, s.rootOffset);
    const double root2 = root(c - b, s.rootOffset);
    const double coefB = -(root1 + root2);
    const double coefC = root1 * root2;
    // A coefficient 0 is written "-0".
    const std::string signB = coefB > 0 ? "+" : "-";
    const std::string signC = coefC > 0 ? "+" : "-";
    const std::string shownB = plainText(std::fabs(coefB));
    const std::string shownC = plainText(std::fabs(coefC));
    Question q;
    q.texts = {signB, shownB, signC, shownC};
    q.answers = {root1, root2};
    q.displays = {plainText(root1), plainText(root2)};
    q.spoken = "X² " + signB + " " + shownB + "X " + signC + " " + shownC + " = 0";
    return q;
}

} // namespace

const DrillKind& quadraticDrill() {
    static const DrillKind kind = [] {
        DrillKind k;
        k.window = windows::quadratic;
        k.texts = practiceTexts("解一元二次方程", "|根|≤10", "10≤|根|≤20",
                                "  请输入根不大于的范围（如≤50,则输入50）");
        k.texts.caption = "解一元二次方程口算练习 V2.0";
        k.texts.pausedCaption = "解方程口算练习（暂停）";
        k.texts.continuedCaption = "解方程口算练习";
        k.preset1 = {.operandLimit = 10, .count = 10, .timeLimit = 30, .rootOffset = 0};
        k.preset2 = {.operandLimit = 10, .count = 5, .timeLimit = 60, .rootOffset = 10};
        k.countdown = {
            .easyAbove = 120, .greenUpTo = 60, .hurryUpTo = 5, .hurryRemark = "抓紧时间！！！"};
        k.timeLimits = {.fastUpTo = 3, .doubtFrom = 180, .boldFrom = 300};
        k.choosePromptLabel = false;
        k.customOptionApart = true;
        k.roundCustomPenalty = false;
        k.buildQuestionArea = buildQuadraticArea;
        k.draw = quadraticQuestion;
        return k;
    }();
    return kind;
}

} // namespace shuhai
