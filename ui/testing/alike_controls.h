// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls of a window that a screen reader would announce alike: the same role, accessible
// name and accessible description.

#include "ui/form.h"

#include <string>
#include <vector>

namespace shuhai::testing {

// One line per group of visible controls announced alike: the role, name and description,
// then the controls' own names ("push button \"X=\" \"\": Command1 Command5").
std::vector<std::string> alikeControls(const Form& form);

} // namespace shuhai::testing
