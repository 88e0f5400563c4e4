// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/math_table_window.h"
#include "tools/number_guess_window.h"
#include "tools/tool_windows.h"
#include "ui/desktop.h"
#include "ui/window_names.h"

namespace shuhai {

// Registers the factories for the number guess game and the math table under their window names;
// each factory builds a new window on the desktop it is handed.
void registerGameWindows(Desktop& desktop) {
    desktop.registerWindow(windows::numberGuess,
                           [](Desktop& d) { return std::make_unique<NumberGuessWindow>(d); });
    desktop.registerWindow(windows::mathTable,
                           [](Desktop& d) { return std::make_unique<MathTableWindow>(d); });
}

} // namespace shuhai
