// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The thirteen companion tools of the tools hub: their programs, captions and descriptions,
// and their registration with a desktop under their program names.

#include "companion/civil_date.h"

#include <span>
#include <string_view>

namespace shuhai {
class Desktop;
}

namespace shuhai::companion {

struct ToolInfo {
    std::string_view program; // the executable in partmathtools/, also the window's name
    std::string_view caption; // the hub button's caption without its remark
    std::string_view summary; // what the tool does, for its about box
};

std::span<const ToolInfo> toolCatalogue();
const ToolInfo& toolInfo(std::string_view program);

// Registers every tool's window; the day-of-week tool counts days from `today`.
void registerCompanionTools(Desktop& desktop, CivilDate today);

} // namespace shuhai::companion
