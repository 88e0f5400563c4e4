// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/companion_tools.h"
#include "companion_catalogue.h"
#include "ui/testing/alike_controls.h"
#include "ui/testing/test_desktop.h"

#include <gtest/gtest.h>

namespace shuhai::companion {
namespace {

// A screen-reader user tells every control of a tool's window from the others by what is
// announced: its role, name and description.
TEST(AlikeControls, NoTwoControlsOfAToolWindowAreAnnouncedAlike) {
    for (const CompanionTool& tool : kCompanionTools) {
        const std::string program(tool.program);
        SCOPED_TRACE(program);
        testing::TestDesktop desktop;
        registerCompanionTools(desktop, {2024, 5, 1});
        const Form* form = desktop.start(program);
        ASSERT_NE(form, nullptr);
        for (const std::string& alike : testing::alikeControls(*form))
            ADD_FAILURE() << program << ": " << alike;
    }
}

} // namespace
} // namespace shuhai::companion
