// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Short ways to add controls to a form while building its layout.

#include "ui/form.h"

#include <string>

namespace shuhai::layout {

// Each helper returns the control it added, still owned by the form, for further setup.
Control& label(Form& form, const std::string& name, const std::string& caption, Geometry at);
Control& textBox(Form& form, const std::string& name, Geometry at);
Control& button(Form& form, const std::string& name, const std::string& caption, Geometry at);
Control& option(Form& form, const std::string& name, Geometry at);
// The width is in pixels and defaults to 1.
Control& line(Form& form, const std::string& name, Geometry from, Rgb colour, int width = 1);
Control& menu(Form& form, const std::string& name, const std::string& caption);
// The shortcut defaults to empty.
Control& entry(Form& form, const std::string& menu, const std::string& name,
               const std::string& caption, const std::string& shortcut = {});
Control& separator(Form& form, const std::string& menu, const std::string& name);

} // namespace shuhai::layout
