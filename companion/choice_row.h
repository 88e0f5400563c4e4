// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of buttons of which one is chosen, like a group of option buttons: the chosen one is
// shaded and bold, and a screen reader hears it as chosen.

#include "ui/form.h"

#include <functional>
#include <string>
#include <vector>

namespace shuhai::companion {

class ChoiceRow {
public:
    // The buttons are named name0, name1, ... and laid out from `first` to the right.
    ChoiceRow(Form& form, const std::string& name, const std::vector<std::string>& captions,
              Geometry first, int gap = 6);
    int chosen() const { return chosen_; }
    void choose(int index);
    const std::vector<Control*>& buttons() const { return buttons_; }

    // Runs after the learner has chosen.
    std::function<void()> onChoose;

private:
    std::vector<Control*> buttons_;
    int chosen_ = 0;
};

} // namespace shuhai::companion
