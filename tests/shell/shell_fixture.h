// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program started on the test desktop with all its windows registered.

#include "drills/drill_windows.h"
#include "shell/shell_windows.h"
#include "tools/tool_windows.h"
#include "ui/testing/test_desktop.h"

#include <gtest/gtest.h>

namespace shuhai {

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
