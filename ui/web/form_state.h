// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form's and a control's whole visible state as JSON, as the page builds or updates the
// element that shows it.

#include "ui/form.h"

#include <functional>
#include <string>

namespace shuhai::web {

std::string controlState(const Control& control);
// The window: caption, size, colours, style, drawing, and the default button and tab order
// as control indices (indexOf gives a control's index in the form's list, -1 for none).
std::string formState(const Form& form, const std::function<int(const Control*)>& indexOf);

} // namespace shuhai::web
