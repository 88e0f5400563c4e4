// SPDX-License-Identifier: GPL-3.0-or-later
// The single equations: linear, quadratic (real or complex roots) and the incomplete cubic
// X³ + p·X + q = 0, each solved by its button and verified once by its check button.

#include "tools/equation_number_forms.h"
#include "tools/equation_window.h"

namespace shuhai {

using equations::Outcome;

namespace {

const char* const kLinearZero = "一次项系数不能为0！";
const char* const kQuadraticZero = "一元二次方程二次项系数不能为0！";

} // namespace

void EquationWindow::solveLinear() {
    linear_.check->setEnabled(true);
    const equations::Root root =
        equations::solveLinear(coefficient(*linear_.a), coefficient(*linear_.b));
    switch (root.outcome) {
    case Outcome::ZeroLeading:
        tell(kLinearZero);
        return;
    case Outcome::Solved:
        linear_.x->setText(patternText(root.x, kLinearPlaces));
        return;
    default:
        tellOutOfRange();
        return;
    }
}

void EquationWindow::checkLinear() {
    linear_.check->setEnabled(false);
    const equations::Check check =
        equations::checkLinear(coefficient(*linear_.a), coefficient(*linear_.b));
    switch (check.outcome) {
    case Outcome::ZeroLeading:
        tell(kLinearZero);
        return;
    case Outcome::Solved:
        verdict(check.right);
        return;
    default:
        tellOutOfRange();
        return;
    }
}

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
    switch (roots.outcome) {
    case Outcome::ComplexRoots:
        quadratic_.check->setEnabled(false); // no real roots to verify
        tell("请注意：方程有两个共轭虚数根。", MessageIcon::Exclamation);
        quadratic_.x1->setText(complexRootText(roots.real, roots.imaginary, true));
        quadratic_.x2->setText(complexRootText(roots.real, roots.imaginary, false));
        return;
    case Outcome::Solved:
        quadratic_.x1->setText(patternText(roots.x1, kQuadraticPlaces));
        quadratic_.x2->setText(patternText(roots.x2, kQuadraticPlaces));
        return;
    default:
        tellOutOfRange();
        return;
    }
}

void EquationWindow::checkQuadratic() {
    quadratic_.check->setEnabled(false);
    double a = 0, b = 0, c = 0;
    readQuadratic(a, b, c);
    const equations::Check check = equations::checkQuadratic(a, b, c);
    switch (check.outcome) {
    case Outcome::ComplexRoots:
        tell("方程无实数解！", MessageIcon::Exclamation);
        return;
    case Outcome::Solved:
        verdict(check.right);
        return;
    default:
        tellOutOfRange();
        return;
    }
}

void EquationWindow::solveCubic() {
    cubic_.check->setEnabled(true);
    const equations::Root root =
        equations::solveCubic(coefficient(*cubic_.p), coefficient(*cubic_.q));
    if (root.outcome != Outcome::Solved) {
        tellOutOfRange();
        return;
    }
    cubic_.x->setText(patternText(root.x, kLinearPlaces));
}

void EquationWindow::checkCubic() {
    cubic_.check->setEnabled(false);
    const equations::Check check =
        equations::checkCubic(coefficient(*cubic_.p), coefficient(*cubic_.q));
    if (check.outcome != Outcome::Solved) {
        tellOutOfRange();
        return;
    }
    verdict(check.right);
}

} // namespace shuhai
