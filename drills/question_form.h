// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawn question as one line of text and back, so that a question kept elsewhere (the
// learning record) can be asked again exactly as it was: its texts, expected answers (bit for
// bit), the texts shown with the answers, and how a screen reader reads it.

#include "drills/drill_kind.h"

#include <optional>
#include <string>
#include <string_view>

namespace shuhai {

std::string questionForm(const Question& question);
// nullopt when the text is not a question written by questionForm.
std::optional<Question> questionFromForm(std::string_view form);

} // namespace shuhai
