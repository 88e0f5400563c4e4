// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/drills/drill_fixture.h"

#include "core/number_text.h"

#include <algorithm>

namespace shuhai {

// Starts the main panel from the given text and clicks the button. It then keeps the last
// DrillWindow among the open forms as drill.
DrillWindow& DrillFixture::openDrill(const char* button) {
    main = &startWith("\"2.71828\"\r\n");
    desktop.click(*main, button);
    for (Form* f : desktop.openForms())
        if (auto* d = dynamic_cast<DrillWindow*>(f))
            drill = d;
    return *drill;
}

// The midpoint of the value-th of limit equal slices of [0, 1): for value 3 and limit 10, (3 -
// 0.5) / 10 = 0.25, which lies in [0.2, 0.3).
float DrillFixture::drawing(int value, int limit) {
    return (static_cast<float>(value) - 0.5f) / static_cast<float>(limit);
}

// Queues one draw per operand, in order, on the desktop's scripted random source.
void DrillFixture::script(const std::vector<int>& operands, int limit) {
    std::vector<float> draws;
    for (int v : operands)
        draws.push_back(drawing(v, limit));
    desktop.scriptedRandom().script(draws);
}

// The answers are queued before the menu click because the input boxes that click raises take them
// in order.
void DrillFixture::customise(const std::vector<std::string>& answers) {
    desktop.answerInputBoxes(answers);
    desktop.click(*drill, "mnus");
}

void DrillFixture::answer(const std::string& typed) {
    desktop.type(*drill, answerBox().name(), typed);
    desktop.pressEnter(*drill);
}

// Types the question's first display text, the form the drill judges right.
void DrillFixture::answerRight() {
    answer(drill->question().displays.at(0));
}

// Adds one to the first numeric answer so the typed text cannot match it.
void DrillFixture::answerWrong() {
    answer(plainText(drill->question().answers.at(0) + 1));
}

int DrillFixture::cueCount(const std::string& cue) const {
    // Counts exact name matches among every cue the desktop recorded.
    return static_cast<int>(std::count(desktop.cues.begin(), desktop.cues.end(), cue));
}

} // namespace shuhai
