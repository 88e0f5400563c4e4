// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/drill_windows.h"
#include "shell/shell_windows.h"
#include "tools/tool_windows.h"
#include "ui/testing/alike_controls.h"
#include "ui/testing/test_desktop.h"

#include <gtest/gtest.h>

namespace shuhai {
namespace {

using testing::alikeControls;
using testing::TestDesktop;

void registerAll(Desktop& desktop) {
    registerShellWindows(desktop);
    registerDrillWindows(desktop);
    registerToolWindows(desktop);
}

// A screen-reader user tells every control of a window from the others by what is announced:
// its role, name and description.
TEST(AlikeControls, NoTwoControlsOfAWindowAreAnnouncedAlike) {
    TestDesktop names;
    registerAll(names);
    ASSERT_GE(names.windowNames().size(), 18u); // shell 5, drills 9, tools 4
    for (const std::string& name : names.windowNames()) {
        SCOPED_TRACE(name);
        TestDesktop desktop;
        registerAll(desktop);
        ASSERT_NE(desktop.start(name), nullptr);
        for (const Form* form : desktop.openForms())
            for (const std::string& alike : alikeControls(*form))
                ADD_FAILURE() << form->name() << ": " << alike;
    }
}

// The check itself: controls alike only in what is not announced are still alike.
TEST(AlikeControls, ControlsAlikeInRoleNameAndDescriptionAreFound) {
    TestDesktop desktop;
    Form form(desktop, "sample");
    form.add(ControlKind::Button, "Command1").setText("X=");
    form.add(ControlKind::Button, "Command2").setText("X=");
    form.add(ControlKind::Label, "Label1").setText("X=");
    form.add(ControlKind::Label, "Label2").setText("X=");
    form.add(ControlKind::Button, "Command3").setText("&Y");
    form.add(ControlKind::Button, "Command4").setText("Y");
    form.control("Command4").setAccessibleDescription("另一个");
    form.add(ControlKind::Button, "Command5").setText("X=");
    form.control("Command5").setVisible(false);
    EXPECT_EQ(alikeControls(form),
              std::vector<std::string>{"push button \"X=\" \"\": Command1 Command2"});
}

} // namespace
} // namespace shuhai
