// SPDX-License-Identifier: GPL-3.0-or-later
// The companion tools in the browser page, where the hub cannot start programs: the hub's path
// of each tool opens that tool's window, a second start keeps the one window, and a path that
// names no window (the calculator) opens nothing, so that the hub says it cannot be started.

#include "companion/companion_tools.h"
#include "companion_catalogue.h"
#include "ui/form.h"
#include "ui/web/web_desktop.h"

#include <gtest/gtest.h>
#include <string>

namespace shuhai::companion {
namespace {

struct ToolsInThePage : ::testing::Test {
    web::WebDesktop desktop{[] { return 0.0; }};
    ToolsInThePage() { registerCompanionTools(desktop, {2024, 2, 29}); }
};

TEST_F(ToolsInThePage, EachHubPathOpensItsToolsWindowAndAgainTheSameOne) {
    for (const CompanionTool& tool : kCompanionTools) {
        SCOPED_TRACE(tool.program);
        ASSERT_TRUE(desktop.startProgram(tool.hubPath));
        Form* form = desktop.find(std::string(tool.program));
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->visible());
        EXPECT_EQ(form->caption(), tool.title);
        EXPECT_TRUE(desktop.startProgram(tool.hubPath));
        EXPECT_EQ(desktop.find(std::string(tool.program)), form);
    }
    EXPECT_EQ(desktop.openForms().size(), kCompanionTools.size());
}

TEST_F(ToolsInThePage, AToolClosedByTheLearnerStartsAfresh) {
    const CompanionTool& tool = companionTool("weekfind");
    ASSERT_TRUE(desktop.startProgram(tool.hubPath));
    // A window the program keeps open, so that closing the tool does not end it.
    desktop.registerWindow("kept", [](Desktop& d) { return std::make_unique<Form>(d, "kept"); });
    desktop.open("kept");
    desktop.close(*desktop.find("weekfind"));
    ASSERT_EQ(desktop.find("weekfind"), nullptr);
    EXPECT_TRUE(desktop.startProgram(tool.hubPath));
    EXPECT_NE(desktop.find("weekfind"), nullptr);
}

TEST_F(ToolsInThePage, APathThatNamesNoWindowOpensNothing) {
    for (const char* path : {"calc.exe", "partmathtools\\calc.exe", "partmathtools\\missing.exe",
                             "partmathtools\\", "", "partmathtools\\choosenk.exe\\x"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(desktop.startProgram(path));
    }
    EXPECT_TRUE(desktop.openForms().empty());
}

} // namespace
} // namespace shuhai::companion
