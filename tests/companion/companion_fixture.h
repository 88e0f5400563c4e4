// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A companion tool opened on the test desktop, with helpers to fill its boxes and read it.

#include "companion/companion_tools.h"
#include "companion/tool_window.h"
#include "ui/testing/test_desktop.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace shuhai::companion {

struct CompanionFixture : ::testing::Test {
    // The day the day-of-week tool takes for today.
    static constexpr CivilDate kToday{2024, 5, 1};

    CompanionFixture() { registerCompanionTools(desktop, kToday); }

    Form& open(const char* program) {
        form = desktop.start(program);
        EXPECT_NE(form, nullptr) << program;
        if (auto* tool = dynamic_cast<ToolWindow*>(form))
            tool->setWorkClock([this] { return workTime += pieceMicroseconds; });
        return *form;
    }
    // Types each text into its box, then clicks the button.
    void enter(const std::vector<std::pair<const char*, std::string>>& boxes, const char* button) {
        for (const auto& [box, text] : boxes)
            desktop.type(*form, box, text);
        desktop.click(*form, button);
    }
    void click(const char* control) { desktop.click(*form, control); }
    // Lets the long work run to its end.
    void finishWork() { desktop.advance(60'000); }
    std::string text(const char* control) const { return form->control(control).text(); }
    std::string message() const { return text("message"); }
    // The lines of a list box.
    std::vector<std::string> lines(const char* control) const {
        std::vector<std::string> found;
        const std::string all = text(control);
        for (std::size_t start = 0; start <= all.size() && !all.empty();) {
            const std::size_t end = std::min(all.find('\n', start), all.size());
            found.push_back(all.substr(start, end - start));
            start = end + 1;
        }
        return found;
    }

    testing::TestDesktop desktop;
    Form* form = nullptr;
    // The clock of long work: each reading moves it on as if every piece of work took this long.
    std::int64_t pieceMicroseconds = 1000;
    std::int64_t workTime = 0;
};

} // namespace shuhai::companion
