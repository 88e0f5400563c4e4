// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points and lines of the plane with exact coordinates, for the mirror-point and distance tools.

#include <gmpxx.h>
#include <string>

namespace shuhai::companion {

struct Point {
    mpq_class x, y;
};

// The line a·x + b·y + c = 0, with a and b not both 0.
struct Line {
    mpq_class a, b, c;
};

// "(2, 1)"; coordinates that are rounded carry "≈".
std::string pointText(const Point& p);
// "x − y = 0", "2x + 3y − 6 = 0", "y + 1.5 = 0".
std::string lineText(const Line& line);

// The foot of the perpendicular from p to the line.
Point footOn(const Line& line, const Point& p);
// The square of the distance from p to the line.
mpq_class squaredDistance(const Line& line, const Point& p);

} // namespace shuhai::companion
