// SPDX-License-Identifier: GPL-3.0-or-later
// The single equations: linear, quadratic (real or complex roots) and the incomplete cubic
// X³ + p·X + q = 0, each solved by its button and verified once by its check button.

#include "tools/equation_number_forms.h"
#include "tools/equation_window.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace shuhai {

namespace {

constexpr double kTolerance = 1e-7;
const char* const kLinearZero = "一次项系数不能为0！";
const char* const kQuadraticZero = "一元二次方程二次项系数不能为0！";

double linearRoot(double a, double b) {
    return (-1 * b) / a;
}

double discriminant(double a, double b, double c) {
    return b * b - (4 * a) * c;
}

// The real roots while the discriminant d is not negative.
std::pair<double, double> realRoots(double a, double b, double d) {
    return {((-1 * b) + std::sqrt(d)) / (2 * a), ((-1 * b) - std::sqrt(d)) / (2 * a)};
}

// The real cube root through the general power function with the exponent 1.0 / 3.0, not a
// cube-root function: the last digits shown depend on it.
double cubeRoot(double v) {
    return v <= 0 ? -std::pow(-v, 1.0 / 3.0) : std::pow(v, 1.0 / 3.0);
}

// The real root shown for X³ + p·X + q = 0: Cardano's formula while Δ ≥ 0; with Δ < 0 there
// are three real roots, and the trigonometric form gives the largest. Not finite when a
// coefficient or an intermediate result leaves the range of doubles.
double cubicRoot(double p, double q) {
    const double delta = (std::pow(p, 3) / 27) + (std::pow(q, 2) / 4);
    if (!std::isfinite(delta))
        return delta;
    if (delta < 0) {
        // Δ < 0 needs p < 0. X = m·cos θ with m = 2√(−p/3) and cos 3θ = 3q / (p·m).
        const double m = 2 * std::sqrt(-p / 3);
        const double cos3theta = std::clamp((3 * q) / (p * m), -1.0, 1.0);
        return m * std::cos(std::acos(cos3theta) / 3);
    }
    const double r = std::sqrt(delta);
    const double s = r + q * (-0.5);
    const double t = q * (-0.5) - r;
    return cubeRoot(s) + cubeRoot(t);
}

} // namespace

void EquationWindow::solveLinear() {
    control("Command6").setEnabled(true);
    const double a = coefficient("Text1");
    const double b = coefficient("Text2");
    if (a == 0) {
        tell(kLinearZero);
        return;
    }
    const double x = linearRoot(a, b);
    if (!std::isfinite(x)) {
        tellOutOfRange();
        return;
    }
    control("Text3").setText(patternText(x, kLinearPlaces));
}

void EquationWindow::checkLinear() {
    control("Command6").setEnabled(false);
    const double a = coefficient("Text1");
    const double b = coefficient("Text2");
    if (a == 0) {
        tell(kLinearZero);
        return;
    }
    const double x = linearRoot(a, b);
    const double residual = (x * a) + b;
    if (!allFinite({x, residual})) {
        tellOutOfRange();
        return;
    }
    verdict(std::abs(residual) <= kTolerance);
}

void EquationWindow::readQuadratic(double& a, double& b, double& c) {
    a = coefficient("Text4");
    b = coefficient("Text5");
    c = coefficient("Text6");
    if (a == 0) {
        tell(kQuadraticZero);
        a = 1;
        control("Text4").setText("1");
    }
}

void EquationWindow::solveQuadratic() {
    control("Command7").setEnabled(true);
    double a = 0, b = 0, c = 0;
    readQuadratic(a, b, c);
    const double d = discriminant(a, b, c);
    if (!std::isfinite(d)) {
        tellOutOfRange();
        return;
    }
    if (d < 0) {
        control("Command7").setEnabled(false); // no real roots to verify
        const double re = (-1 * b) / (2 * a);
        const double im = std::abs(std::sqrt(-d) / (2 * a));
        if (!allFinite({re, im})) {
            tellOutOfRange();
            return;
        }
        tell("请注意：方程有两个共轭虚数根。", MessageIcon::Exclamation);
        control("Text7").setText(complexRootText(re, im, true));
        control("Text8").setText(complexRootText(re, im, false));
        return;
    }
    const auto [x1, x2] = realRoots(a, b, d);
    if (!allFinite({x1, x2})) {
        tellOutOfRange();
        return;
    }
    control("Text7").setText(patternText(x1, kQuadraticPlaces));
    control("Text8").setText(patternText(x2, kQuadraticPlaces));
}

void EquationWindow::checkQuadratic() {
    control("Command7").setEnabled(false);
    double a = 0, b = 0, c = 0;
    readQuadratic(a, b, c);
    const double d = discriminant(a, b, c);
    if (!std::isfinite(d)) {
        tellOutOfRange();
        return;
    }
    if (d < 0) {
        tell("方程无实数解！", MessageIcon::Exclamation);
        return;
    }
    const auto [x1, x2] = realRoots(a, b, d);
    const double r1 = c + (b * x1 + a * (x1 * x1));
    const double r2 = c + (b * x2 + a * (x2 * x2));
    if (!allFinite({x1, x2, r1, r2})) {
        tellOutOfRange();
        return;
    }
    verdict(std::abs(r1) <= kTolerance && std::abs(r2) <= kTolerance);
}

void EquationWindow::solveCubic() {
    control("Command8").setEnabled(true);
    const double x = cubicRoot(coefficient("Text10"), coefficient("Text11"));
    if (!std::isfinite(x)) {
        tellOutOfRange();
        return;
    }
    control("Text12").setText(patternText(x, kLinearPlaces));
}

void EquationWindow::checkCubic() {
    control("Command8").setEnabled(false);
    const double p = coefficient("Text10");
    const double q = coefficient("Text11");
    const double x = cubicRoot(p, q);
    const double residual = q + (p * x + std::pow(x, 3));
    if (!allFinite({x, residual})) {
        tellOutOfRange();
        return;
    }
    verdict(std::abs(residual) <= kTolerance);
}

} // namespace shuhai
