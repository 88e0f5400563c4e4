// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the monkey's events come from: from a seed, it picks among the windows that are open
// and visible and their controls that can be used, with now and then the answer a learner who
// knows it would type, and answers the input boxes the events open.

#include "tests/monkey/monkey_events.h"
#include "tests/monkey/monkey_inputs.h"
#include "ui/testing/test_desktop.h"

#include <cstdint>

namespace shuhai {
class Control;
class Desktop;
class Form;
} // namespace shuhai

namespace shuhai::monkey {

// A text box the learner can type into: visible, enabled and not locked.
bool usableBox(const Control& control);
// A control the learner can click: a visible, enabled button, option button, menu entry or a
// label that answers clicks.
bool clickable(const Control& control);

class EventSource {
public:
    explicit EventSource(std::uint64_t seed) : dice_(seed) {}
    // The next event for the program on this desktop; a start when it is not running.
    Event next(const Desktop* desktop);
    Text answer(const testing::InputRecord& box) { return anyAnswer(dice_, box.defaultText); }

private:
    Event start(bool first);
    Event advance();
    Event click(const Form& form);
    Event typing(const Form& form, Kind kind);
    Text goodAnswer(const Form& form, const Control& box);

    Dice dice_;
};

} // namespace shuhai::monkey
