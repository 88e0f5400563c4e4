// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/drill_windows.h"
#include "shell/shell_windows.h"
#include "tools/tool_windows.h"
#include "ui/testing/test_desktop.h"
#include "ui/window_names.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>

namespace shuhai {
namespace {

// Every name a window is opened by belongs to a registered window that opens under that name,
// and every registered window has its name among them.
TEST(WindowNames, EveryNameOpensItsWindowAndEveryWindowIsNamed) {
    testing::TestDesktop names;
    registerShellWindows(names);
    registerDrillWindows(names);
    registerToolWindows(names);
    EXPECT_EQ(names.windowNames().size(), std::size(windows::all));
    for (const char* name : windows::all) {
        SCOPED_TRACE(name);
        testing::TestDesktop desktop;
        registerShellWindows(desktop);
        registerDrillWindows(desktop);
        registerToolWindows(desktop);
        const Form* form = desktop.start(name);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->name(), name);
    }
}

} // namespace
} // namespace shuhai
