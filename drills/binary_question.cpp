// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/binary_question.h"

#include "core/number_text.h"
#include "drills/question_area.h"

namespace shuhai {

std::vector<std::string> buildBinaryQuestionArea(Form& form, const std::string& sign) {
    const Font big{22, true};
    addQuestionLabel(form, "Label3", "", {20, 146, 130, 40}, big, Align::Right);
    addQuestionLabel(form, "Label2(2)", sign, {152, 146, 36, 40}, big);
    addQuestionLabel(form, "Label4", "", {190, 146, 110, 40}, big, Align::Left);
    addQuestionLabel(form, "Label2(4)", "=", {300, 146, 30, 40}, big);
    addAnswerBox(form, "Text5", {336, 146, form.width() - 360, 40}); // to the buttons' edge
    return {"Label3", "Label4", "Label2(2)", "Label2(4)", "Text5"};
}

Question binaryQuestion(double shownA, const std::string& sign, double shownB, double answer) {
    Question q;
    const std::string a = plainText(shownA);
    const std::string b = plainText(shownB);
    q.labels = {{"Label3", a}, {"Label4", b}};
    q.answers = {answer};
    q.displays = {plainText(answer)};
    q.spoken = a + " " + sign + " " + b + " =";
    return q;
}

} // namespace shuhai
