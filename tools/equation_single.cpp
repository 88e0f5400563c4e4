// SPDX-License-Identifier: GPL-3.0-or-later
// The single equations: linear, quadratic (real or complex roots) and the incomplete cubic
// X³ + p·X + q = 0, each solved by its button and verified once by its check button.

#include "tools/equation_number_forms.h"
#include "tools/equation_window.h"

namespace shuhai {

using equations::Outcome;

namespace {

// Shown through refused when the solver reports a zero leading coefficient; readQuadratic also
// shows the quadratic one itself before solving.
const char* const kLinearZero = "一次项系数不能为0！";
const char* const kQuadraticZero = "一元二次方程二次项系数不能为0！";

} // namespace

// Returns true only for ZeroLeading (telling zeroLeading) and OutOfRange (telling the range
// message); for every other outcome nothing is shown and the caller goes on to show its result.
bool EquationWindow::refused(Outcome outcome, const char* zeroLeading) {
    if (outcome == Outcome::ZeroLeading) {
        tell(zeroLeading);
        return true;
    }
    if (outcome == Outcome::OutOfRange) {
        tellOutOfRange();
        return true;
    }
    return false;
}

void EquationWindow::solveLinear() {
    // Each solve enables the check button and each check disables it again, so a solution can be
    // verified once per solve.
    linear_.check->setEnabled(true);
    const equations::Root root =
        equations::solveLinear(coefficient(*linear_.a), coefficient(*linear_.b));
    if (!refused(root.outcome, kLinearZero))
        linear_.x->setText(patternText(root.x, kLinearPlaces));
}

void EquationWindow::checkLinear() {
    linear_.check->setEnabled(false);
    const equations::Check check =
        equations::checkLinear(coefficient(*linear_.a), coefficient(*linear_.b));
    if (!refused(check.outcome, kLinearZero))
        verdict(check.right);
}

// A zero a is told, then read as 1 and written back as "1": a = 0, b = 2, c = −4 is solved as X² +
// 2X − 4 = 0.
void EquationWindow::readQuadratic(double& a, double& b, double& c) {
    a = coefficient(*quadratic_.a);
    b = coefficient(*quadratic_.b);
    c = coefficient(*quadratic_.c);
    if (a == 0) {
        tell(kQuadraticZero);
        a = 1;
        quadratic_.a->setText("1");
    }
}

void EquationWindow::solveQuadratic() {
    quadratic_.check->setEnabled(true);
    double a = 0, b = 0, c = 0;
    readQuadratic(a, b, c);
    const equations::QuadraticRoots roots = equations::solveQuadratic(a, b, c);
    if (refused(roots.outcome, kQuadraticZero))
        return;
    // With complex roots nothing real is left to verify, so the check stays off; x1 gets the root
    // with " +", x2 its conjugate with " -".
    if (roots.outcome == Outcome::ComplexRoots) {
        quadratic_.check->setEnabled(false); // no real roots to verify
        tell("请注意：方程有两个共轭虚数根。", MessageIcon::Exclamation);
        quadratic_.x1->setText(complexRootText(roots.real, roots.imaginary, true));
        quadratic_.x2->setText(complexRootText(roots.real, roots.imaginary, false));
        return;
    }
    quadratic_.x1->setText(patternText(roots.x1, kQuadraticPlaces));
    quadratic_.x2->setText(patternText(roots.x2, kQuadraticPlaces));
}

void EquationWindow::checkQuadratic() {
    quadratic_.check->setEnabled(false);
    double a = 0, b = 0, c = 0;
    readQuadratic(a, b, c);
    const equations::Check check = equations::checkQuadratic(a, b, c);
    if (refused(check.outcome, kQuadraticZero))
        return;
    // The check reports complex roots in its own words instead of a verdict.
    if (check.outcome == Outcome::ComplexRoots)
        tell("方程无实数解！", MessageIcon::Exclamation);
    else
        verdict(check.right);
}

void EquationWindow::solveCubic() {
    cubic_.check->setEnabled(true);
    const equations::Root root =
        equations::solveCubic(coefficient(*cubic_.p), coefficient(*cubic_.q));
    // The cubic has no leading coefficient to refuse, so no zero-leading text is passed.
    if (!refused(root.outcome, nullptr))
        cubic_.x->setText(patternText(root.x, kLinearPlaces));
}

void EquationWindow::checkCubic() {
    cubic_.check->setEnabled(false);
    const equations::Check check =
        equations::checkCubic(coefficient(*cubic_.p), coefficient(*cubic_.q));
    if (!refused(check.outcome, nullptr))
        verdict(check.right);
}

} // namespace shuhai
