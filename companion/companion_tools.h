// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows of the companion tools, one for each program of the catalogue
// (companion_catalogue.h, made from catalogue.txt), with what each tool does for its about box,
// and their registration with a desktop under their program names.

#include "companion/civil_date.h"
#include "ui/form.h"

#include <memory>
#include <span>
#include <string_view>

namespace shuhai {
class Desktop;
}

namespace shuhai::companion {

struct ToolWindowMaker {
    std::string_view program;
    // The day-of-week tool counts days from `today`; the others leave it.
    std::unique_ptr<Form> (*make)(Desktop& desktop, CivilDate today);
    std::string_view summary; // what the tool does, for its about box
};

// One maker for each program this folder builds; the catalogue names the same programs.
std::span<const ToolWindowMaker> toolWindowMakers();
const ToolWindowMaker& toolWindowMaker(std::string_view program);

// Registers the window of every tool of the catalogue.
void registerCompanionTools(Desktop& desktop, CivilDate today);

} // namespace shuhai::companion
