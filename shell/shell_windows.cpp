// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shell_windows.h"

#include "shell/about_windows.h"
#include "shell/instructions_window.h"
#include "shell/main_panel.h"
#include "shell/tip_window.h"
#include "ui/desktop.h"

namespace shuhai {

void registerShellWindows(Desktop& desktop) {
    desktop.registerWindow("Main", [](Desktop& d) { return std::make_unique<MainPanel>(d); });
    desktop.registerWindow("kaishi", [](Desktop& d) { return std::make_unique<TipWindow>(d); });
    desktop.registerWindow("ins",
                           [](Desktop& d) { return std::make_unique<InstructionsWindow>(d); });
    desktop.registerWindow("zaiban", makeReleaseNotesWindow);
    desktop.registerWindow("writer", makeAboutWindow);
}

} // namespace shuhai
