// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn from shapes (line segments, dots and short texts), in the coordinates of the
// control that shows it: what a picture control paints, such as a chart.

#include "ui/colour.h"

#include <string>
#include <variant>
#include <vector>

namespace shuhai {

struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Rgb colour;
    int width = 1;
    bool dashed = false;
    friend bool operator==(const Segment&, const Segment&) = default;
};

struct Dot {
    double x = 0, y = 0;
    double radius = 2;
    Rgb colour;
    friend bool operator==(const Dot&, const Dot&) = default;
};

// A text placed by its anchor: the anchor is the text's left, centre or right end (h) and its
// top, middle or bottom (v).
enum class Anchor { Start, Middle, End };

struct PlacedText {
    double x = 0, y = 0;
    std::string text;
    Rgb colour;
    int points = 9;
    Anchor h = Anchor::Start;
    Anchor v = Anchor::Middle;
    bool vertical = false; // read bottom to top, as the label of an upright axis
    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

using Shape = std::variant<Segment, Dot, PlacedText>;

struct Figure {
    std::vector<Shape> shapes;
    // Adds a shape. Out of line: where the vector's growth is inlined into code that builds
    // shapes from constants, GCC 12 warns of overlapping copies that cannot happen.
    void add(Shape shape);
    friend bool operator==(const Figure&, const Figure&) = default;
};

} // namespace shuhai
