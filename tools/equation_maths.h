// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equation solver's arithmetic: the roots of the linear, quadratic and incomplete cubic
// equations and the solutions of linear systems, and their checks by substitution. Every
// function says what became of its equation; the window only turns that into texts.

#include <array>

namespace shuhai::equations {

// A root passes its check when the equation's left side comes to at most this, either sign.
inline constexpr double kTolerance = 1e-7;

enum class Outcome {
    Solved,       // real roots, or the system's one solution
    ComplexRoots, // a quadratic with a negative discriminant: two conjugate complex roots
    ZeroLeading,  // a linear or quadratic equation whose leading coefficient is zero
    OutOfRange,   // a coefficient or an intermediate result left the range of doubles
    NoXOrY,       // a system where every X or every Y coefficient is zero
    Parallel,     // a system of two variables whose two lines are parallel
    NoXInFirst,   // a system of three variables whose first equation has no X term
    Singular,     // a system of three variables that the elimination leaves without one solution
};

// a·X + b = 0, or X³ + p·X + q = 0.
struct Root {
    Outcome outcome = Outcome::Solved;
    double x = 0;
};

// a·X² + b·X + c = 0: the real roots x1 ≥ x2 when a > 0, or with ComplexRoots the real part
// and the size of the imaginary part of the pair.
struct QuadraticRoots {
    Outcome outcome = Outcome::Solved;
    double x1 = 0, x2 = 0;
    double real = 0, imaginary = 0;
};

// a·X + b·Y + c·Z + d = 0.
struct Equation {
    double a = 0, b = 0, c = 0, d = 0;
};
// Three equations; every Z coefficient zero makes it a system of two variables in the first
// two equations.
using System = std::array<Equation, 3>;

struct SystemSolution {
    Outcome outcome = Outcome::Solved;
    bool threeVariables = false;
    double x = 0, y = 0, z = 0;
};

// What a check found: with Solved, whether every residual is within the tolerance; otherwise
// why there was nothing to substitute (a quadratic's ComplexRoots: no real root).
struct Check {
    Outcome outcome = Outcome::Solved;
    bool right = false;
};

Root solveLinear(double a, double b);
Check checkLinear(double a, double b);

QuadraticRoots solveQuadratic(double a, double b, double c);
Check checkQuadratic(double a, double b, double c);

// The one real root shown: Cardano's formula while Δ = p³/27 + q²/4 ≥ 0, otherwise the
// largest of the three real roots.
Root solveCubic(double p, double q);
Check checkCubic(double p, double q);

SystemSolution solveSystem(const System& system);
// A system of two variables is checked in its first two equations only.
Check checkSystem(const System& system);

} // namespace shuhai::equations
