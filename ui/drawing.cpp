// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drawing.h"

namespace shuhai {

void Drawing::clear() {
    lines_.clear();
    lineOpen_ = false;
}

// A new line starts only when none is open, so prints run on along one line until endLine().
void Drawing::print(const std::string& text, bool toNextZone) {
    if (!lineOpen_) {
        lines_.emplace_back();
        lineOpen_ = true;
    }
    lines_.back().items.push_back({text, colour_, toNextZone});
}

// Without an open line this adds an empty one: print("a"), endLine(), endLine() gives the lines
// "a" and "".
void Drawing::endLine() {
    if (!lineOpen_)
        lines_.emplace_back();
    lineOpen_ = false;
}

std::string Drawing::plainText() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0)
            text += '\n';
        for (const DrawnItem& item : lines_[i].items) {
            if (item.toNextZone)
                text += '\t';
            text += item.text;
        }
    }
    return text;
}

} // namespace shuhai
