// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pieces the kinds of question share: the answer box in its design state, the blue question
// labels, and the operand draw.

#include "core/random_source.h"
#include "ui/form.h"

#include <cstdint>
#include <string>

namespace shuhai {

// Adds an answer box: hidden, disabled, button-face background, black text, not tabbed to.
Control& addAnswerBox(Form& form, const std::string& name, Geometry at);
// Adds a question label: hidden until Start, blue unless told otherwise.
Control& addQuestionLabel(Form& form, const std::string& name, const std::string& caption,
                          Geometry at, Font font, Align align = Align::Centre);
// |floor(r * limit + 1)| in single precision: a whole number from 1 to limit for limit >= 1.
float drawOperand(RandomSource& random, std::int16_t limit);
// |floor(r * (limit + 1))| with limit + 1 formed in 16 bits: a whole number from 0 to limit.
float drawFromZero(RandomSource& random, std::int16_t limit);

} // namespace shuhai
