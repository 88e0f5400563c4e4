// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/binary_question.h"

#include "core/number_text.h"
#include "drills/question_area.h"

namespace shuhai {

// Lays out one row at y = 146. The answer box is form width − 360 wide, so it ends 24 short of the
// form's right edge, which gives 200 at the default width of 560. Only the two operand labels go
// into texts, in the order binaryQuestion fills them.
QuestionArea buildBinaryQuestionArea(Form& form, const std::string& sign) {
    const Font big{22, true};
    Control& first = addQuestionLabel(form, "Label3", "", {20, 146, 130, 40}, big, Align::Right);
    Control& signLabel = addQuestionLabel(form, "Label2(2)", sign, {152, 146, 36, 40}, big);
    Control& second = addQuestionLabel(form, "Label4", "", {190, 146, 110, 40}, big, Align::Left);
    Control& equals = addQuestionLabel(form, "Label2(4)", "=", {300, 146, 30, 40}, big);
    // The answer box reaches to the buttons' edge.
    Control& answer = addAnswerBox(form, "Text5", {336, 146, form.width() - 360, 40});
    QuestionArea area;
    area.answer = &answer;
    area.shown = {&first, &second, &signLabel, &equals, &answer};
    area.texts = {&first, &second};
    return area;
}

// Operands and answer are formatted by plainText: a = 12, b = 30 with "+" and answer 42 give texts
// "12" and "30", the display "42" and the spoken text "12 + 30 =".
Question binaryQuestion(double shownA, const std::string& sign, double shownB, double answer) {
    Question q;
    const std::string a = plainText(shownA);
    const std::string b = plainText(shownB);
    q.texts = {a, b};
    q.answers = {answer};
    q.displays = {plainText(answer)};
    q.spoken = a + " " + sign + " " + b + " =";
    return q;
}

} // namespace shuhai
