// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/shell_windows.h"

#include "shell/about_windows.h"
#include "shell/instructions_window.h"
#include "shell/main_panel.h"
#include "shell/tip_window.h"
#include "ui/desktop.h"
#include "ui/window_names.h"

namespace shuhai {

// Each name is paired with a factory that takes the Desktop and returns a newly owned form. The
// two help-text windows' make functions already have that shape, so they are passed directly,
// while the class windows need a lambda.
void registerShellWindows(Desktop& desktop) {
    desktop.registerWindow(windows::mainPanel,
                           [](Desktop& d) { return std::make_unique<MainPanel>(d); });
    desktop.registerWindow(windows::tip, [](Desktop& d) { return std::make_unique<TipWindow>(d); });
    desktop.registerWindow(windows::instructions,
                           [](Desktop& d) { return std::make_unique<InstructionsWindow>(d); });
    desktop.registerWindow(windows::releaseNotes, makeReleaseNotesWindow);
    desktop.registerWindow(windows::about, makeAboutWindow);
}

} // namespace shuhai
