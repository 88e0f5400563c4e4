// SPDX-License-Identifier: GPL-3.0-or-later
// Linear systems a·X + b·Y + c·Z + d = 0 of two equations (every Z coefficient zero) or
// three, solved by elimination with the first equation as pivot, and verified by substitution.
// Products and differences are evaluated exactly in the order written, which decides the last
// digits shown.

#include "core/number_reading.h"
#include "tools/equation_number_forms.h"
#include "tools/equation_window.h"

#include <array>
#include <cmath>

namespace shuhai {

namespace {

constexpr double kTolerance = 1e-7;

struct Equation {
    double a, b, c, d;
};
using System = std::array<Equation, 3>;

enum class Outcome {
    Solved,
    NoXOrY,     // every X or every Y coefficient is zero
    Parallel,   // two variables, and the two lines are parallel
    NoXInFirst, // three variables, and the first equation has no X term
    Singular,   // three variables, and the elimination leaves no unique solution
    OutOfRange, // a coefficient or an intermediate result left the range of doubles
};

struct Solution {
    Outcome outcome = Outcome::Solved;
    bool threeVariables = false;
    double x = 0, y = 0, z = 0;
};

Solution solveTwo(const Equation& e1, const Equation& e2) {
    const double det = (e1.a * e2.b) - (e2.a * e1.b);
    if (!std::isfinite(det))
        return {Outcome::OutOfRange};
    if (det == 0)
        return {Outcome::Parallel};
    const double x = ((e1.b * e2.d) - (e2.b * e1.d)) / det;
    const double y = ((e2.a * e1.d) - (e1.a * e2.d)) / det;
    if (!std::isfinite(x) || !std::isfinite(y))
        return {Outcome::OutOfRange};
    return {Outcome::Solved, false, x, y};
}

Solution solveThree(const System& s) {
    const auto& [a1, b1, c1, d1] = s[0];
    const auto& [a2, b2, c2, d2] = s[1];
    const auto& [a3, b3, c3, d3] = s[2];
    if (a1 == 0)
        return {Outcome::NoXInFirst, true};
    // Equation 2 times a1 minus equation 1 times a2, and the same for equation 3, leave
    // e1·Y + e2·Z + e3 = 0 and f1·Y + f2·Z + f3 = 0.
    const double e1 = (a1 * b2) - (a2 * b1);
    const double e2 = (a1 * c2) - (a2 * c1);
    const double e3 = (a1 * d2) - (a2 * d1);
    const double f1 = (a1 * b3) - (a3 * b1);
    const double f2 = (a1 * c3) - (a3 * c1);
    const double f3 = (a1 * d3) - (a3 * d1);
    const double det = (e1 * f2) - (f1 * e2);
    for (double v : {e1, e2, e3, f1, f2, f3, det})
        if (!std::isfinite(v))
            return {Outcome::OutOfRange, true};
    if (det == 0)
        return {Outcome::Singular, true};
    const double y = ((e2 * f3) - (f2 * e3)) / det;
    const double z = ((f1 * e3) - (e1 * f3)) / det;
    const double x = ((((-1 * b1) * y) / a1) - ((c1 * z) / a1)) - (d1 / a1);
    for (double v : {x, y, z})
        if (!std::isfinite(v))
            return {Outcome::OutOfRange, true};
    return {Outcome::Solved, true, x, y, z};
}

Solution solve(const System& s) {
    const auto allZero = [&s](double Equation::*coefficient) {
        return s[0].*coefficient == 0 && s[1].*coefficient == 0 && s[2].*coefficient == 0;
    };
    if (allZero(&Equation::a) || allZero(&Equation::b))
        return {Outcome::NoXOrY};
    if (allZero(&Equation::c))
        return solveTwo(s[0], s[1]);
    return solveThree(s);
}

// The twelve coefficients, equation by equation; an empty box reads as 0.
System readSystem(const Form& form) {
    const auto& boxes = EquationWindow::kSystemBoxes;
    System s{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto read = [&](std::size_t column) {
            return readNumber(form.control(boxes[i][column]).text());
        };
        s[i] = {read(0), read(1), read(2), read(3)};
    }
    return s;
}

const char* const kNoXOrY = "请保证X、Y为有效元，其系数三个方程不能同时为零";
const char* const kParallel = "两直线平行，方程组无解！";
const char* const kNoXInFirst = "不完全三元方程组，请重新调整顺序，使第一个方程的 X 项系数不为零。";

} // namespace

void EquationWindow::solveSystem() {
    control("Command5").setEnabled(true);
    const Solution s = solve(readSystem(*this));
    switch (s.outcome) {
    case Outcome::NoXOrY:
        tell(kNoXOrY);
        return;
    case Outcome::Parallel:
        tell(kParallel, MessageIcon::Critical);
        return;
    case Outcome::NoXInFirst:
        tell(kNoXInFirst, MessageIcon::Exclamation);
        control("Text13").setText("?");
        return;
    case Outcome::Singular:
        tell("方程组可能无解或不定方程有无数解，请重新调整顺序，或将数据输入完整后再试！",
             MessageIcon::Exclamation);
        return;
    case Outcome::OutOfRange:
        tellOutOfRange();
        return;
    case Outcome::Solved:
        break;
    }
    control("Text22").setText(patternText(s.x, kSystemPlaces));
    control("Text23").setText(patternText(s.y, kSystemPlaces));
    control("Text24").setText(s.threeVariables ? patternText(s.z, kSystemPlaces) : "");
}

void EquationWindow::checkSystem() {
    control("Command5").setEnabled(false);
    const System system = readSystem(*this);
    const Solution s = solve(system);
    switch (s.outcome) {
    case Outcome::NoXOrY:
        tell(kNoXOrY);
        return;
    case Outcome::Parallel:
        tell(kParallel);
        return;
    case Outcome::NoXInFirst:
        tell(kNoXInFirst);
        control("Text13").setText("?");
        return;
    case Outcome::Singular:
        tell("方程组可能无解，或重新调整顺序后再试！");
        return;
    case Outcome::OutOfRange:
        tellOutOfRange();
        return;
    case Outcome::Solved:
        break;
    }
    // A system of two variables is checked in its first two equations only.
    const std::size_t used = s.threeVariables ? 3 : 2;
    bool right = true;
    for (std::size_t i = 0; i < used; ++i) {
        const Equation& e = system[i];
        const double residual = s.threeVariables ? (((e.a * s.x) + (e.b * s.y)) + (e.c * s.z)) + e.d
                                                 : ((e.a * s.x) + (e.b * s.y)) + e.d;
        if (!std::isfinite(residual)) {
            tellOutOfRange();
            return;
        }
        right = right && std::abs(residual) <= kTolerance;
    }
    tell(right ? "方程组解正确！" : "方程组解可能有误，请重新调整顺序后再试！");
}

} // namespace shuhai
