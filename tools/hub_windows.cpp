// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/equation_window.h"
#include "tools/tool_windows.h"
#include "tools/tools_hub.h"
#include "ui/window_names.h"

namespace shuhai {

// Registers the tools hub and the equation solver under their window names, each factory building
// a new window on the desktop it is given.
void registerHubWindows(Desktop& desktop) {
    desktop.registerWindow(windows::toolsHub,
                           [](Desktop& d) { return std::make_unique<ToolsHub>(d); });
    desktop.registerWindow(windows::equationSolver,
                           [](Desktop& d) { return std::make_unique<EquationWindow>(d); });
}

} // namespace shuhai
