// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/question_area.h"

#include "ui/layout.h"

#include <cmath>

namespace shuhai {

Control& addAnswerBox(Form& form, const std::string& name, Geometry at) {
    Control& box = layout::textBox(form, name, at);
    box.setVisible(false);
    box.setEnabled(false);
    box.setBackColour(colours::buttonFace);
    box.setForeColour(colours::black);
    box.setTabStop(false);
    box.setAlign(Align::Centre);
    box.setFont({16, true});
    box.setAccessibleName("答案");
    box.setNumeric(true);
    return box;
}

Control& addQuestionLabel(Form& form, const std::string& name, const std::string& caption,
                          Geometry at, Font font, Align align) {
    Control& label = layout::label(form, name, caption, at);
    label.setVisible(false);
    label.setForeColour(colours::blue);
    label.setFont(font);
    label.setAlign(align);
    return label;
}

// For example, r = 0.5 and limit 20 give floor(11) = 11. fabs folds the results of a negative
// limit to positive ones: with limit -5, floor(-1.5) = -2 becomes 2.
float drawOperand(RandomSource& random, std::int16_t limit) {
    const float r = random.next();
    return std::fabs(std::floor(r * static_cast<float>(limit) + 1.0f));
}

float drawFromZero(RandomSource& random, std::int16_t limit) {
    const float r = random.next();
    // The bound is capped at 32767 so that limit + 1 stays within 16 bits. With limit 32767 the
    // draws therefore reach only 32766. With limit 10 and r = 0.99, floor(10.89) gives 10.
    const auto bound = static_cast<std::int16_t>(limit < 32767 ? limit + 1 : 32767);
    return std::fabs(std::floor(r * static_cast<float>(bound)));
}

} // namespace shuhai
