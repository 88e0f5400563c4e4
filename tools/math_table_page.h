// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page of the electronic math table for the text of its number box: reciprocal, powers and
// roots, logarithms, factorial, powers of e, the circle-division coefficient and the
// trigonometric functions in degrees, as lines of coloured items with print-zone jumps.

#include "ui/drawing.h"

#include <string_view>
#include <vector>

namespace shuhai {

// The page for the box's text, read leniently (empty text is 0). A number above 1E+20 gives a
// single remark after four empty lines, in the colour the drawing has at that moment.
std::vector<DrawnLine> mathTablePage(std::string_view boxText, Rgb drawingColour);

} // namespace shuhai
