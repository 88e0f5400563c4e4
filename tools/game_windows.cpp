// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/math_table_window.h"
#include "tools/number_guess_window.h"
#include "tools/tool_windows.h"
#include "ui/desktop.h"

namespace shuhai {

void registerGameWindows(Desktop& desktop) {
    desktop.registerWindow("numberguess",
                           [](Desktop& d) { return std::make_unique<NumberGuessWindow>(d); });
    desktop.registerWindow("mathtable",
                           [](Desktop& d) { return std::make_unique<MathTableWindow>(d); });
}

} // namespace shuhai
