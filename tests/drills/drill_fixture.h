// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drill window opened from the main panel on the test desktop, with helpers to script the
// drawn operands and to answer questions.

#include "drills/drill_window.h"
#include "tests/shell/shell_fixture.h"

#include <string>
#include <vector>

namespace shuhai {

struct DrillFixture : ShellFixture {
    // Opens the drill behind the main panel's button.
    DrillWindow& openDrill(const char* button = "Command4");
    // The random value that draws the operand `value` from 1..limit.
    static float drawing(int value, int limit);
    // The random value that draws `value` from 0..limit.
    static float drawingFromZero(int value, int limit) { return drawing(value + 1, limit + 1); }
    // Scripts the operands of the next questions: pairs for a binary drill.
    void script(const std::vector<int>& operands, int limit);
    // Custom settings through the menu: range, count, time limit, penalty.
    void customise(const std::vector<std::string>& answers);
    std::string text(const char* control) const { return drill->control(control).text(); }
    Rgb colour(const char* control) const { return drill->control(control).foreColour(); }
    void answer(const std::string& typed);
    // Answers the shown question right (or wrong) and presses Enter.
    void answerRight();
    void answerWrong();
    // Counts how many cues with this name were played.
    int cueCount(const std::string& cue) const;

    Form* main = nullptr;
    DrillWindow* drill = nullptr;
};

} // namespace shuhai
