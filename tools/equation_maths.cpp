// SPDX-License-Identifier: GPL-3.0-or-later
// Products, sums and differences are evaluated exactly in the order written, which decides the
// last digits shown.

#include "tools/equation_maths.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace shuhai::equations {

namespace {

// False as soon as any value is NaN or infinite; an empty list counts as all finite.
bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool within(double residual) {
    // A NaN residual compares false, so it never passes.
    return std::abs(residual) <= kTolerance;
}

double discriminant(double a, double b, double c) {
    // For 1, −3, 2 this gives 9 − 8 = 1.
    return b * b - (4 * a) * c;
}

// The real roots while the discriminant d is not negative.
QuadraticRoots realRoots(double a, double b, double d) {
    // With a = 1, b = −3, d = 1: x1 = (3 + 1) / 2 = 2 and x2 = (3 − 1) / 2 = 1; a negative a swaps
    // which one is larger.
    return {Outcome::Solved, ((-1 * b) + std::sqrt(d)) / (2 * a),
            ((-1 * b) - std::sqrt(d)) / (2 * a)};
}

// The real cube root through the general power function with the exponent 1.0 / 3.0, not a
// cube-root function: the last digits shown depend on it.
double cubeRoot(double v) {
    // std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off
    // first: −8 gives −pow(8, 1/3), about −2.
    return v <= 0 ? -std::pow(-v, 1.0 / 3.0) : std::pow(v, 1.0 / 3.0);
}

// Not finite when a coefficient or an intermediate result leaves the range of doubles.
double cubicRoot(double p, double q) {
    // For p = −6, q = −9: Δ = −216/27 + 81/4 = −8 + 20.25 = 12.25, r = 3.5, s = 8, t = 1 and the
    // root is about 2 + 1 = 3.
    const double delta = (std::pow(p, 3) / 27) + (std::pow(q, 2) / 4);
    // A non-finite Δ is returned as it is, so the callers' finiteness test reports OutOfRange.
    if (!std::isfinite(delta))
        return delta;
    if (delta < 0) {
        // Δ < 0 needs p < 0. X = m·cos θ with m = 2√(−p/3) and cos 3θ = 3q / (p·m).
        const double m = 2 * std::sqrt(-p / 3);
        // The clamp keeps a quotient rounded just past ±1 from making acos NaN. For p = −3, q = 0:
        // m = 2, the quotient is 0 and X = 2·cos(π/6) = √3, the largest root of X³ − 3X.
        const double cos3theta = std::clamp((3 * q) / (p * m), -1.0, 1.0);
        return m * std::cos(std::acos(cos3theta) / 3);
    }
    const double r = std::sqrt(delta);
    const double s = r + q * (-0.5);
    const double t = q * (-0.5) - r;
    return cubeRoot(s) + cubeRoot(t);
}

SystemSolution solveTwo(const Equation& e1, const Equation& e2) {
    // Cramer's rule for a·X + b·Y = −d; the finiteness test comes first since a NaN det would not
    // equal 0. For X + Y − 3 = 0 and X − Y − 1 = 0: det = −2, x = (−1 − 3)/−2 = 2, y = (−3 + 1)/−2
    // = 1.
    const double det = (e1.a * e2.b) - (e2.a * e1.b);
    if (!std::isfinite(det))
        return {Outcome::OutOfRange};
    if (det == 0)
        return {Outcome::Parallel};
    const double x = ((e1.b * e2.d) - (e2.b * e1.d)) / det;
    const double y = ((e2.a * e1.d) - (e1.a * e2.d)) / det;
    if (!allFinite({x, y}))
        return {Outcome::OutOfRange};
    return {Outcome::Solved, false, x, y};
}

// Elimination with the first equation as pivot.
SystemSolution solveThree(const System& s) {
    const auto& [a1, b1, c1, d1] = s[0];
    const auto& [a2, b2, c2, d2] = s[1];
    const auto& [a3, b3, c3, d3] = s[2];
    // Only the first equation is tried as pivot: a zero a1 ends the solve even if another equation
    // has an X term.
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
    if (!allFinite({e1, e2, e3, f1, f2, f3, det}))
        return {Outcome::OutOfRange, true};
    if (det == 0)
        return {Outcome::Singular, true};
    const double y = ((e2 * f3) - (f2 * e3)) / det;
    const double z = ((f1 * e3) - (e1 * f3)) / det;
    // X comes back from the first equation, each of its three terms divided by a1 on its own.
    const double x = ((((-1 * b1) * y) / a1) - ((c1 * z) / a1)) - (d1 / a1);
    if (!allFinite({x, y, z}))
        return {Outcome::OutOfRange, true};
    return {Outcome::Solved, true, x, y, z};
}

} // namespace

Root solveLinear(double a, double b) {
    // A zero a gives ZeroLeading whatever b is, even 0.
    if (a == 0)
        return {Outcome::ZeroLeading};
    const double x = (-1 * b) / a;
    if (!std::isfinite(x))
        return {Outcome::OutOfRange};
    return {Outcome::Solved, x};
}

Check checkLinear(double a, double b) {
    if (a == 0)
        return {Outcome::ZeroLeading};
    const double x = (-1 * b) / a;
    // x is recomputed exactly as solveLinear does, so the check substitutes the same root the
    // solver shows.
    const double residual = (x * a) + b;
    if (!allFinite({x, residual}))
        return {Outcome::OutOfRange};
    return {Outcome::Solved, within(residual)};
}

QuadraticRoots solveQuadratic(double a, double b, double c) {
    if (a == 0)
        return {Outcome::ZeroLeading};
    const double d = discriminant(a, b, c);
    if (!std::isfinite(d))
        return {Outcome::OutOfRange};
    if (d < 0) {
        QuadraticRoots complex{Outcome::ComplexRoots};
        complex.real = (-1 * b) / (2 * a);
        // For 1, 2, 5: d = −16, real = −2/2 = −1 and imaginary = 4/2 = 2; abs keeps the size
        // positive when a is negative.
        complex.imaginary = std::abs(std::sqrt(-d) / (2 * a));
        if (!allFinite({complex.real, complex.imaginary}))
            return {Outcome::OutOfRange};
        return complex;
    }
    const QuadraticRoots roots = realRoots(a, b, d);
    if (!allFinite({roots.x1, roots.x2}))
        return {Outcome::OutOfRange};
    return roots;
}

Check checkQuadratic(double a, double b, double c) {
    if (a == 0)
        return {Outcome::ZeroLeading};
    const double d = discriminant(a, b, c);
    if (!std::isfinite(d))
        return {Outcome::OutOfRange};
    // Complex roots leave nothing real to substitute, so right stays false.
    if (d < 0)
        return {Outcome::ComplexRoots};
    const QuadraticRoots roots = realRoots(a, b, d);
    const double x1 = roots.x1;
    const double x2 = roots.x2;
    const double r1 = c + (b * x1 + a * (x1 * x1));
    const double r2 = c + (b * x2 + a * (x2 * x2));
    if (!allFinite({x1, x2, r1, r2}))
        return {Outcome::OutOfRange};
    return {Outcome::Solved, within(r1) && within(r2)};
}

Root solveCubic(double p, double q) {
    // There is no leading-coefficient case here, the X³ coefficient being 1.
    const double x = cubicRoot(p, q);
    if (!std::isfinite(x))
        return {Outcome::OutOfRange};
    return {Outcome::Solved, x};
}

Check checkCubic(double p, double q) {
    const double x = cubicRoot(p, q);
    const double residual = q + (p * x + std::pow(x, 3));
    if (!allFinite({x, residual}))
        return {Outcome::OutOfRange};
    return {Outcome::Solved, within(residual)};
}

SystemSolution solveSystem(const System& s) {
    const auto allZero = [&s](double Equation::*coefficient) {
        return s[0].*coefficient == 0 && s[1].*coefficient == 0 && s[2].*coefficient == 0;
    };
    // The NoXOrY test comes before the two-variable case, so a zero X or Y column wins even when
    // every Z is zero.
    if (allZero(&Equation::a) || allZero(&Equation::b))
        return {Outcome::NoXOrY};
    if (allZero(&Equation::c))
        return solveTwo(s[0], s[1]);
    return solveThree(s);
}

Check checkSystem(const System& system) {
    const SystemSolution s = solveSystem(system);
    // A failed solve hands back its own outcome with right false.
    if (s.outcome != Outcome::Solved)
        return {s.outcome};
    const std::size_t used = s.threeVariables ? 3 : 2;
    bool right = true;
    for (std::size_t i = 0; i < used; ++i) {
        const Equation& e = system[i];
        const double residual = s.threeVariables ? (((e.a * s.x) + (e.b * s.y)) + (e.c * s.z)) + e.d
                                                 : ((e.a * s.x) + (e.b * s.y)) + e.d;
        // A non-finite residual ends the check with OutOfRange at once, dropping the verdicts
        // gathered so far.
        if (!std::isfinite(residual))
            return {Outcome::OutOfRange};
        right = right && within(residual);
    }
    return {Outcome::Solved, right};
}

} // namespace shuhai::equations
