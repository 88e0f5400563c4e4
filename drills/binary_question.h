// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question row of the four arithmetic drills: first operand, sign, second operand, "=" and
// the answer box, and the question they show.

#include "drills/drill_kind.h"

namespace shuhai {

QuestionArea buildBinaryQuestionArea(Form& form, const std::string& sign);
// A question showing "shownA sign shownB =" and expecting answer.
Question binaryQuestion(double shownA, const std::string& sign, double shownB, double answer);

} // namespace shuhai
