// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/drill_windows.h"
#include "learning/learning_windows.h"
#include "learning/record_access.h"
#include "shell/shell_windows.h"
#include "tools/tool_windows.h"
#include "ui/testing/test_desktop.h"
#include "ui/window_names.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace shuhai {
namespace {

// The program's windows as app/main.cpp registers them, over a record kept in memory; the
// windows go before the record they write to.
struct Program {
    Program() {
        registerShellWindows(*desktop);
        registerLearningWindows(*desktop, record);
        registerToolWindows(*desktop);
    }
    ~Program() { desktop.reset(); }
    std::unique_ptr<testing::TestDesktop> desktop = std::make_unique<testing::TestDesktop>();
    RecordAccess record{*desktop};
};

// Every name a window is opened by belongs to a registered window that opens under that name,
// and every registered window has its name among them; the mistakes drills are named after
// their kinds.
TEST(WindowNames, EveryNameOpensItsWindowAndEveryWindowIsNamed) {
    const std::set<std::string> named(std::begin(windows::all), std::end(windows::all));
    const Program names;
    for (const std::string& name : names.desktop->windowNames()) {
        const bool mistakes =
            std::any_of(std::begin(windows::all), std::end(windows::all),
                        [&](const char* kind) { return name == mistakesWindow(kind); });
        EXPECT_TRUE(named.contains(name) || mistakes) << name;
    }
    for (const char* name : windows::all) {
        SCOPED_TRACE(name);
        auto program = std::make_unique<Program>();
        const Form* form = program->desktop->start(name);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->name(), name);
    }
}

} // namespace
} // namespace shuhai
