// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text drawn directly onto a window, line by line: items in their colours, with jumps to the
// next print zone (zones are 14 average character widths apart). Clearing returns the drawing
// position to the top left.

#include "ui/colour.h"

#include <string>
#include <vector>

namespace shuhai {

struct DrawnItem {
    std::string text;
    Rgb colour;
    bool toNextZone = false; // jump to the next print zone before this item
    friend bool operator==(const DrawnItem&, const DrawnItem&) = default;
};

struct DrawnLine {
    std::vector<DrawnItem> items;
    friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

class Drawing {
public:
    const std::vector<DrawnLine>& lines() const { return lines_; }
    Rgb colour() const { return colour_; }
    void setColour(Rgb colour) { colour_ = colour; }
    void clear();
    // Draws an item in the current colour at the current position.
    void print(const std::string& text, bool toNextZone = false);
    // Ends the current line (an empty line if nothing was drawn on it).
    void endLine();
    // The drawing as a screen reader reads it: a line per line, a zone jump as a tab.
    std::string plainText() const;

private:
    std::vector<DrawnLine> lines_;
    bool lineOpen_ = false;
    Rgb colour_ = colours::black;
};

} // namespace shuhai
