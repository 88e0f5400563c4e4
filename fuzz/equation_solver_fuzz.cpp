// SPDX-License-Identifier: GPL-3.0-or-later
// The equation solver's arithmetic with any coefficient texts: the input's lines are read as
// the coefficient boxes read them (the linear, quadratic and cubic equations, then the system
// row by row), and every equation is solved and checked. Whatever the coefficients, a root is
// finite and shows in its fixed-point or complex form, never as "inf" or "nan"; a check finds
// what its solve found, or a residual out of range; and nothing crashes.

#include "core/number_reading.h"
#include "fuzz/fuzz_check.h"
#include "tools/equation_maths.h"
#include "tools/equation_number_forms.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace shuhai;
using namespace shuhai::equations;
using fuzz::check;

namespace {

constexpr std::size_t kCoefficients = 19;

bool isPattern(const std::string& t) {
    std::size_t i = t.empty() || t[0] != '-' ? 0 : 1;
    const std::size_t point = t.find('.');
    return point != std::string::npos && point > i &&
           t.find_first_not_of("0123456789", i) == point &&
           t.find_first_not_of("0123456789", point + 1) == std::string::npos;
}

bool isComplex(const std::string& t) {
    return t.size() > 2 && t.substr(t.size() - 2) == " i" &&
           (t.find(" + ") != std::string::npos || t.find(" - ") != std::string::npos) &&
           !fuzz::showsNanOrInf(t);
}

void checkRoot(double x, int places) {
    check(std::isfinite(x), "a root is finite");
    const std::string t = patternText(x, places);
    check(isPattern(t) && !fuzz::showsNanOrInf(t), "a root in its form", t);
}

// A check substitutes the roots its solve finds: it finds what the solve found, or a residual
// beyond the range of doubles.
void checkAgrees(Outcome solved, const Check& checked, const char* what) {
    check(checked.outcome == solved ||
              (solved == Outcome::Solved && checked.outcome == Outcome::OutOfRange),
          what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<double> k;
    std::size_t start = 0;
    while (k.size() < kCoefficients && start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        k.push_back(readNumber(std::string_view(input).substr(start, end - start)));
        start = end + 1;
    }
    k.resize(kCoefficients, 0.0); // an empty box reads as 0

    const Root linear = solveLinear(k[0], k[1]);
    if (linear.outcome == Outcome::Solved)
        checkRoot(linear.x, kLinearPlaces);
    checkAgrees(linear.outcome, checkLinear(k[0], k[1]), "the linear check agrees");

    const QuadraticRoots quadratic = solveQuadratic(k[2], k[3], k[4]);
    if (quadratic.outcome == Outcome::Solved) {
        checkRoot(quadratic.x1, kQuadraticPlaces);
        checkRoot(quadratic.x2, kQuadraticPlaces);
    } else if (quadratic.outcome == Outcome::ComplexRoots) {
        check(std::isfinite(quadratic.real) && std::isfinite(quadratic.imaginary) &&
                  quadratic.imaginary >= 0,
              "complex roots are finite and conjugate");
        for (const bool plus : {true, false}) {
            const std::string t = complexRootText(quadratic.real, quadratic.imaginary, plus);
            check(isComplex(t), "a complex root in its form", t);
        }
    }
    const Check quadraticCheck = checkQuadratic(k[2], k[3], k[4]);
    // A pair of complex roots too large to show is still no real root to check.
    if (quadratic.outcome == Outcome::OutOfRange)
        check(quadraticCheck.outcome == Outcome::OutOfRange ||
                  quadraticCheck.outcome == Outcome::ComplexRoots,
              "the quadratic check agrees");
    else
        checkAgrees(quadratic.outcome, quadraticCheck, "the quadratic check agrees");

    const Root cubic = solveCubic(k[5], k[6]);
    if (cubic.outcome == Outcome::Solved)
        checkRoot(cubic.x, kLinearPlaces);
    checkAgrees(cubic.outcome, checkCubic(k[5], k[6]), "the cubic check agrees");

    System system{};
    for (std::size_t row = 0; row < system.size(); ++row)
        system[row] = {k[7 + 4 * row], k[8 + 4 * row], k[9 + 4 * row], k[10 + 4 * row]};
    const SystemSolution solution = solveSystem(system);
    if (solution.outcome == Outcome::Solved) {
        checkRoot(solution.x, kSystemPlaces);
        checkRoot(solution.y, kSystemPlaces);
        if (solution.threeVariables)
            checkRoot(solution.z, kSystemPlaces);
    }
    checkAgrees(solution.outcome, checkSystem(system), "the system check agrees");
    return 0;
}
