// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/choice_row.h"

#include "ui/layout.h"

namespace shuhai::companion {

namespace {
// The shade that marks the chosen button; every other button goes back to the ordinary button face
// colour.
constexpr Rgb kChosen{178, 206, 244};
} // namespace

ChoiceRow::ChoiceRow(Form& form, const std::string& name, const std::vector<std::string>& captions,
                     Geometry first, int gap) {
    for (std::size_t i = 0; i < captions.size(); ++i) {
        Geometry at = first;
        // Buttons sit side by side at equal steps of width plus gap: with a width of 100 and a gap
        // of 6, button 2 starts 212 to the right of `first`.
        at.x += static_cast<int>(i) * (first.w + gap);
        Control& button = layout::button(form, name + std::to_string(i), captions[i], at);
        const int index = static_cast<int>(i);
        // The handler keeps `this`, so a copied or moved ChoiceRow would leave the buttons calling
        // the original object; a click first marks the button, then runs onChoose.
        button.onClick = [this, index] {
            choose(index);
            if (onChoose)
                onChoose();
        };
        buttons_.push_back(&button);
    }
    // The first button starts chosen; onChoose is not run, since only clicks run it.
    choose(0);
}

// choose() is also the path for code that sets the choice itself, and it never calls onChoose; an
// index with no button leaves every button unshaded.
void ChoiceRow::choose(int index) {
    chosen_ = index;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const bool on = static_cast<int>(i) == index;
        buttons_[i]->setBackColour(on ? kChosen : colours::buttonFace);
        buttons_[i]->setFont({10, on});
        buttons_[i]->setAccessibleDescription(on ? "已选" : "");
    }
}

} // namespace shuhai::companion
