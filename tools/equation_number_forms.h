// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The forms in which the equation solver shows its roots: the fixed-point patterns
// "0.###…" (never an exponent, a bare trailing point for whole numbers) and the two
// conjugate complex roots.

#include <string>

namespace shuhai {

// Places after the point in each kind of result.
inline constexpr int kLinearPlaces = 18;    // linear and cubic roots: "0.##################"
inline constexpr int kQuadraticPlaces = 16; // real quadratic roots: "0.################"
inline constexpr int kSystemPlaces = 12;    // solutions of linear systems: "0.############"

// A value in fixed-point form with at least one digit before the point, at most
// `places` digits after it and at most 15 significant digits; trailing zeros go, the point
// stays ("2.", "-0.5", "0."). NaN shows as "0." and an infinity as the largest double.
std::string patternText(double value, int places);

// "re + im i" (or with " -") in spaced number text: "-.5 + .866025403784439 i".
std::string complexRootText(double real, double imaginary, bool plus);

} // namespace shuhai
