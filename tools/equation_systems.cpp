// SPDX-License-Identifier: GPL-3.0-or-later
// Linear systems a·X + b·Y + c·Z + d = 0 of two equations (every Z coefficient zero) or
// three, solved by their button and verified once by substitution.

#include "tools/equation_number_forms.h"
#include "tools/equation_window.h"

namespace shuhai {

using equations::Outcome;

namespace {

// Messages shared by solveSystem and checkSystem.
const char* const kNoXOrY = "请保证X、Y为有效元，其系数三个方程不能同时为零";
const char* const kParallel = "两直线平行，方程组无解！";
const char* const kNoXInFirst = "不完全三元方程组，请重新调整顺序，使第一个方程的 X 项系数不为零。";

} // namespace

// Row i holds the boxes for the X, Y and Z coefficients and the constant of equation i, read in
// that order.
equations::System EquationWindow::readSystem() const {
    equations::System s{};
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto& row = system_.coefficients[i];
        s[i] = {coefficient(*row[0]), coefficient(*row[1]), coefficient(*row[2]),
                coefficient(*row[3])};
    }
    return s;
}

void EquationWindow::solveSystem() {
    system_.check->setEnabled(true);
    const equations::SystemSolution s = equations::solveSystem(readSystem());
    // Solving and checking tell the same outcomes, but only solving gives the messages an icon.
    switch (s.outcome) {
    case Outcome::NoXOrY:
        tell(kNoXOrY);
        return;
    case Outcome::Parallel:
        tell(kParallel, MessageIcon::Critical);
        return;
    case Outcome::NoXInFirst:
        tell(kNoXInFirst, MessageIcon::Exclamation);
        // Marks the first equation's X coefficient box, the one that has to be nonzero.
        system_.coefficients[0][0]->setText("?");
        return;
    case Outcome::Singular:
        tell("方程组可能无解或不定方程有无数解，请重新调整顺序，或将数据输入完整后再试！",
             MessageIcon::Exclamation);
        return;
    case Outcome::Solved:
        system_.xyz[0]->setText(patternText(s.x, kSystemPlaces));
        system_.xyz[1]->setText(patternText(s.y, kSystemPlaces));
        // For a system of two equations the Z box is left empty rather than showing a value.
        system_.xyz[2]->setText(s.threeVariables ? patternText(s.z, kSystemPlaces) : "");
        return;
    // Any outcome not listed above is reported as a number leaving the range of doubles.
    default:
        tellOutOfRange();
        return;
    }
}

void EquationWindow::checkSystem() {
    system_.check->setEnabled(false);
    const equations::Check check = equations::checkSystem(readSystem());
    switch (check.outcome) {
    case Outcome::NoXOrY:
        tell(kNoXOrY);
        return;
    case Outcome::Parallel:
        tell(kParallel);
        return;
    case Outcome::NoXInFirst:
        tell(kNoXInFirst);
        system_.coefficients[0][0]->setText("?");
        return;
    case Outcome::Singular:
        tell("方程组可能无解，或重新调整顺序后再试！");
        return;
    case Outcome::Solved:
        // The verdict depends only on check.right once the system counts as solved.
        tell(check.right ? "方程组解正确！" : "方程组解可能有误，请重新调整顺序后再试！");
        return;
    default:
        tellOutOfRange();
        return;
    }
}

} // namespace shuhai
