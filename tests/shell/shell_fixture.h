// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program started on the test desktop with all its windows registered.

#include "drills/drill_windows.h"
#include "shell/shell_windows.h"
#include "tools/tool_windows.h"
#include "ui/testing/test_desktop.h"

#include <gtest/gtest.h>

namespace shuhai {

// The controls of the shell windows that the tests press or read, by what they are.
namespace panel {
inline const char* const randomButton = "Command1";
inline const char* const byeButton = "Command2";
inline const char* const additionButton = "Command4"; // the first drill button
inline const char* const toolsButton = "Command13";
inline const char* const randomEntry = "mnuFileStart";
inline const char* const exitEntry = "mnuFileExit";
inline const char* const instructionsEntry = "mnuAboutWord";
inline const char* const releaseNotesEntry = "mnuAboutfre";
inline const char* const aboutEntry = "mnuAboutMe";
} // namespace panel
namespace tipWindow {
inline const char* const neverAgainButton = "Command1";
inline const char* const nextStartButton = "Command2";
inline const char* const everyStartButton = "Command3";
inline const char* const startButton = "Command4"; // in place of the three at every start
} // namespace tipWindow
namespace instructions {
inline const char* const returnButton = "Command1";
inline const char* const hintLabel = "Label5";
} // namespace instructions

struct ShellFixture : ::testing::Test {
    ShellFixture() {
        registerShellWindows(desktop);
        registerDrillWindows(desktop);
        registerToolWindows(desktop);
    }
    // Starts the program with the given preference file content (none: no file).
    Form& startWith(const char* preference) {
        if (preference)
            desktop.files["Kestrel.SWC"] = preference;
        return *desktop.start("Main");
    }
    Form* window(const char* name) { return desktop.find(name); }

    testing::TestDesktop desktop;
};

} // namespace shuhai
