// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equation solver open on the test desktop, with ways to fill in its boxes and read the
// message boxes it shows.

#include "tools/tool_windows.h"
#include "ui/testing/test_desktop.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace shuhai {

using Entries = std::vector<std::pair<const char*, const char*>>;

struct EquationSession {
    EquationSession() {
        registerHubWindows(desktop);
        window = desktop.start("equation");
    }
    void enter(const Entries& entries) {
        for (const auto& [box, text] : entries)
            desktop.type(*window, box, text);
    }
    std::string text(const char* box) const { return window->control(box).text(); }
    bool enabled(const char* control) const { return window->control(control).enabled(); }
    // The texts of the message boxes shown since the last call.
    std::vector<std::string> newMessages() {
        std::vector<std::string> texts;
        for (std::size_t i = seen; i < desktop.messages.size(); ++i)
            texts.push_back(desktop.messages[i].text);
        seen = desktop.messages.size();
        return texts;
    }

    testing::TestDesktop desktop;
    Form* window = nullptr;
    std::size_t seen = 0;
};

struct EquationFixture : ::testing::Test, EquationSession {};

inline const char* const kRight = "计算正确";
inline const char* const kWrong = "计算可能有误，请刷新后再试。";
inline const char* const kOutOfRange =
    "系数或计算的中间结果超出了数的表示范围，无法求解。请换用小一些的系数再试。";

} // namespace shuhai
