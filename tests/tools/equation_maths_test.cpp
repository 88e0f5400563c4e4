// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/equation_maths.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace shuhai::equations {
namespace {

// Roots are compared to within four units in the last place; the window tests pin the digits
// shown.
TEST(EquationMaths, LinearAndCubicRoots) {
    // Each row calls its solver through a captureless lambda turned into a plain function pointer;
    // x is the expected root, and 0 for any failed outcome.
    const struct {
        const char* name;
        Root (*solve)();
        Outcome outcome;
        // For the linear rows x = -b / a, so 2X+4 gives -2; a = 0 gives ZeroLeading, and 1e300 /
        // 1e-300 = 1e600 overflows to OutOfRange. X³-3X+2 = (X-1)²(X+2), so the Δ = 0 row expects
        // -2, not the double root 1; p = -1e103 makes p³ about -1e309, past the largest double.
        double x;
    } cases[] = {
        {"2X+4", [] { return solveLinear(2, 4); }, Outcome::Solved, -2},
        {"3X+1", [] { return solveLinear(3, 1); }, Outcome::Solved, -1.0 / 3.0},
        {"4X-2", [] { return solveLinear(4, -2); }, Outcome::Solved, 0.5},
        {"0X+4", [] { return solveLinear(0, 4); }, Outcome::ZeroLeading, 0},
        {"root overflows", [] { return solveLinear(1e-300, 1e300); }, Outcome::OutOfRange, 0},
        {"X³-8", [] { return solveCubic(0, -8); }, Outcome::Solved, 2},
        {"X³-3X+2, Δ = 0", [] { return solveCubic(-3, 2); }, Outcome::Solved, -2},
        // Δ < 0: three real roots 1, 2 and -3; the largest is the one.
        {"X³-7X+6", [] { return solveCubic(-7, 6); }, Outcome::Solved, 2},
        {"p³ overflows", [] { return solveCubic(-1e103, 1); }, Outcome::OutOfRange, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Root root = c.solve();
        EXPECT_EQ(root.outcome, c.outcome);
        EXPECT_DOUBLE_EQ(root.x, c.x);
    }
}

TEST(EquationMaths, QuadraticRoots) {
    // For the OutOfRange rows: with a = 1e-300, b = 1e10 and c = 1e300 the discriminant is about
    // 1e20, and the minus root is about -2e10 / 2e-300 = -1e310; with a the smallest subnormal and
    // c = 1e308, the imaginary part is about 4.4e-8 / 9.9e-324, near 4.5e315.
    const double huge = std::numeric_limits<double>::max();
    const struct {
        const char* name;
        double a, b, c;
        Outcome outcome;
        // x1 takes the plus sign of the square root and x2 the minus sign, so X²-4 gives 2 then
        // -2. For complex roots real is -b / 2a and imaginary stays positive whatever the sign of
        // a: -X²-4 has discriminant -16 and imaginary 4 / 2 = 2, and 2X²-2X+5 has discriminant
        // -36, real 0.5 and imaginary 6 / 4 = 1.5.
        double x1, x2, real, imaginary;
    } cases[] = {
        {"double root", 1, -2, 1, Outcome::Solved, 1, 1, 0, 0},
        {"no b", 1, 0, -4, Outcome::Solved, 2, -2, 0, 0},
        {"irrational", 1, 2, -4, Outcome::Solved, (-2 + std::sqrt(20.0)) / 2,
         (-2 - std::sqrt(20.0)) / 2, 0, 0},
        {"X²+X+1", 1, 1, 1, Outcome::ComplexRoots, 0, 0, -0.5, std::sqrt(3.0) / 2},
        {"-X²-4, the imaginary part positive", -1, 0, -4, Outcome::ComplexRoots, 0, 0, 0, 2},
        {"2X²-2X+5", 2, -2, 5, Outcome::ComplexRoots, 0, 0, 0.5, 1.5},
        {"no X²", 0, 2, -4, Outcome::ZeroLeading, 0, 0, 0, 0},
        {"b² overflows", 1, 1e200, 1, Outcome::OutOfRange, 0, 0, 0, 0},
        {"a the largest double", huge, 1, 1, Outcome::OutOfRange, 0, 0, 0, 0},
        {"a real root overflows", 1e-300, 1e10, 1e300, Outcome::OutOfRange, 0, 0, 0, 0},
        {"the imaginary part overflows", 4.9e-324, 0, 1e308, Outcome::OutOfRange, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QuadraticRoots roots = solveQuadratic(c.a, c.b, c.c);
        EXPECT_EQ(roots.outcome, c.outcome);
        EXPECT_DOUBLE_EQ(roots.x1, c.x1);
        EXPECT_DOUBLE_EQ(roots.x2, c.x2);
        EXPECT_DOUBLE_EQ(roots.real, c.real);
        EXPECT_DOUBLE_EQ(roots.imaginary, c.imaginary);
    }
}

TEST(EquationMaths, Systems) {
    using Xyz = std::array<double, 3>;
    const struct {
        const char* name;
        // Each row is a, b, c, d of aX + bY + cZ + d = 0, and rows left out are zeros. Systems
        // whose Z coefficients are all zero are solved as two-variable systems from their first
        // two rows, so the third row of the second case is ignored.
        System system;
        Outcome outcome;
        // threeVariables stays false on a NoXOrY result even when a row has a Z coefficient, as in
        // the no-Y case.
        bool threeVariables;
        Xyz xyz;
    } cases[] = {
        {"two variables", {{{1, 1, 0, -3}, {1, -1, 0, -1}}}, Outcome::Solved, false, {2, 1, 0}},
        {"two variables, third row ignored",
         {{{1, 1, 0, -3}, {1, -1, 0, -1}, {5, 5, 0, 1}}},
         Outcome::Solved,
         false,
         {2, 1, 0}},
        {"three variables",
         {{{1, 1, 1, -6}, {1, -1, 2, -5}, {2, 1, -1, -1}}},
         Outcome::Solved,
         true,
         {1, 2, 3}},
        {"all zero", {}, Outcome::NoXOrY, false, {}},
        {"no Y anywhere", {{{1, 0, 1, -1}, {2, 0, 0, 1}}}, Outcome::NoXOrY, false, {}},
        {"parallel lines", {{{1, 1, 0, -1}, {2, 2, 0, -5}}}, Outcome::Parallel, false, {}},
        {"first equation without X",
         {{{0, 1, 1, -5}, {1, 1, 1, -6}, {2, 1, -1, -1}}},
         Outcome::NoXInFirst,
         true,
         {}},
        {"third row empty", {{{1, 1, 1, -6}, {1, -1, 2, -5}}}, Outcome::Singular, true, {}},
        {"two variables, products overflow",
         {{{1e200, 1e200, 0, 1}, {1e200, -1e200, 0, 1}}},
         Outcome::OutOfRange,
         false,
         {}},
        {"three variables, products overflow",
         {{{1e200, 1, 1, 1}, {1, 1e200, 1, 1}, {1, 1, 1e200, 1}}},
         Outcome::OutOfRange,
         true,
         {}},
    };
    // The three-variable case is X+Y+Z=6, X-Y+2Z=5, 2X+Y-Z=1, met by 1, 2, 3. Its NoXInFirst
    // variant replaces the first row with Y+Z=5, which 1, 2, 3 also meet, yet the zero X
    // coefficient in the first equation is reported instead of solved. A zero third row gives
    // Singular, and 1e200·1e200 overflows to OutOfRange.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SystemSolution s = solveSystem(c.system);
        EXPECT_EQ(s.outcome, c.outcome);
        EXPECT_EQ(s.threeVariables, c.threeVariables);
        EXPECT_DOUBLE_EQ(s.x, c.xyz[0]);
        EXPECT_DOUBLE_EQ(s.y, c.xyz[1]);
        EXPECT_DOUBLE_EQ(s.z, c.xyz[2]);
    }
}

// A residual is judged by its size: below -1e-7 fails just as above +1e-7 does.
TEST(EquationMaths, ChecksSubstituteTheRootsTheyFind) {
    const struct {
        const char* name;
        // A check solves the equation and substitutes the root back; right holds only for a Solved
        // outcome whose residual lies within 1e-7 either way, and each case name gives its
        // residual.
        Check (*check)();
        Outcome outcome;
        bool right;
    } cases[] = {
        {"linear", [] { return checkLinear(2, 4); }, Outcome::Solved, true},
        // (X·49) + 1 is not exactly 0 in doubles; it is within the tolerance.
        {"linear, 49X+1", [] { return checkLinear(49, 1); }, Outcome::Solved, true},
        {"linear, -1.2e-7", [] { return checkLinear(47, 1000000001); }, Outcome::Solved, false},
        {"linear, +3.8e-6", [] { return checkLinear(27, 30000000001); }, Outcome::Solved, false},
        {"linear without X", [] { return checkLinear(0, 1); }, Outcome::ZeroLeading, false},
        {"linear, overflow", [] { return checkLinear(1e-300, 1e300); }, Outcome::OutOfRange, false},
        {"quadratic", [] { return checkQuadratic(1, -5, 6); }, Outcome::Solved, true},
        {"quadratic, -3.4e-7", [] { return checkQuadratic(1, -100000, 1); }, Outcome::Solved,
         false},
        {"quadratic, +1.1e-3", [] { return checkQuadratic(1, -1e7, 3); }, Outcome::Solved, false},
        {"quadratic, no real root", [] { return checkQuadratic(1, -5, 100); },
         Outcome::ComplexRoots, false},
        {"quadratic without X²", [] { return checkQuadratic(0, 1, 1); }, Outcome::ZeroLeading,
         false},
        {"quadratic, overflow", [] { return checkQuadratic(1, 1e200, 1); }, Outcome::OutOfRange,
         false},
        {"cubic", [] { return checkCubic(-7, 6); }, Outcome::Solved, true},
        {"cubic, -1.1e-6", [] { return checkCubic(0, -1e9); }, Outcome::Solved, false},
        {"cubic, +1.1e-6", [] { return checkCubic(0, 1e9); }, Outcome::Solved, false},
        {"cubic, overflow", [] { return checkCubic(-1e103, 1); }, Outcome::OutOfRange, false},
        {"system, two variables",
         [] {
             return checkSystem({{{1, 2, 0, -1}, {3, -1, 0, 0}}});
         },
         Outcome::Solved, true},
        {"system, two variables, -1.2e-7 in equation 1",
         [] {
             // Only equation 1 is named as outside the tolerance; one equation past 1e-7 is enough
             // to make right false.
             return checkSystem({{{3, 1000001, 0, -1000000003}, {100003, -17, 0, 2}}});
         },
         Outcome::Solved, false},
        {"system, three variables",
         [] {
             return checkSystem({{{1, 1, 1, -6}, {1, -1, 2, -5}, {2, 1, -1, -1}}});
         },
         Outcome::Solved, true},
        {"system, three variables, +3.3e-4 in equation 3",
         [] {
             return checkSystem(
                 {{{5, 10001, 1, -1000000003}, {1, -1, 10001, -5}, {10001, 1, -1, -1}}});
         },
         Outcome::Solved, false},
        {"system, parallel",
         [] {
             return checkSystem({{{1, 1, 0, -1}, {2, 2, 0, -5}}});
         },
         Outcome::Parallel, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // X²-5X+100 has discriminant 25 - 400 < 0, so its check ends at ComplexRoots with right
        // false; the overflow rows end at OutOfRange, as their solvers do.
        const Check check = c.check();
        EXPECT_EQ(check.outcome, c.outcome);
        EXPECT_EQ(check.right, c.right);
    }
}

} // namespace
} // namespace shuhai::equations
