// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/plane.h"

#include "companion/exact_number.h"
#include "core/concat.h"

namespace shuhai::companion {
namespace {

// One term of an equation: its sign joined to what comes before, and the coefficient left out
// when it is 1.
void appendTerm(std::string& text, const mpq_class& coefficient, const std::string& variable) {
    // Zero terms are left out entirely.
    if (coefficient == 0)
        return;
    const bool negative = coefficient < 0;
    // The first term takes a bare minus; later ones take a spaced sign.
    if (text.empty())
        text += negative ? "−" : "";
    else
        text += negative ? " − " : " + ";
    const mpq_class size = abs(coefficient);
    // A coefficient of 1 is dropped only before a variable. For a = 2, b = −1, c = 0 the line
    // reads "2x − y = 0".
    if (size != 1 || variable.empty())
        text += valueText(size);
    text += variable;
}

} // namespace

std::string pointText(const Point& p) {
    return concat("(", valueText(p.x), ", ", valueText(p.y), ")");
}

std::string lineText(const Line& line) {
    std::string text;
    appendTerm(text, line.a, "x");
    appendTerm(text, line.b, "y");
    appendTerm(text, line.c, "");
    return text + " = 0";
}

Point footOn(const Line& line, const Point& p) {
    // t is A·x0 + B·y0 + C over A² + B²; the line's a and b must not both be 0.
    const mpq_class t =
        (line.a * p.x + line.b * p.y + line.c) / (line.a * line.a + line.b * line.b);
    return {p.x - line.a * t, p.y - line.b * t};
}

mpq_class squaredDistance(const Line& line, const Point& p) {
    const mpq_class value = line.a * p.x + line.b * p.y + line.c;
    // Squaring keeps the result an exact fraction; the caller takes the root.
    return value * value / (line.a * line.a + line.b * line.b);
}

} // namespace shuhai::companion
