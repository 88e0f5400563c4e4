// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tool_windows.h"

namespace shuhai {

// The hub's windows register before the game windows.
void registerToolWindows(Desktop& desktop) {
    registerHubWindows(desktop);
    registerGameWindows(desktop);
}

} // namespace shuhai
