// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/equation_number_forms.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace shuhai {
namespace {

// Whole numbers keep a trailing point, and the places constant decides how far below the point
// digits survive: -1.5e-17 keeps its digits under kLinearPlaces but shows as "0." under
// kQuadraticPlaces, and 1e-16 survives kQuadraticPlaces but not kSystemPlaces.
TEST(EquationNumberForms, PatternsKeepThePointAndFifteenDigits) {
    struct Case {
        double value;
        int places;
        std::string text;
    };
    // Negative zero and NaN both print as "0.", and minus infinity prints as the largest double
    // written out in full. Values past fifteen significant digits are rounded there and padded
    // with zeros, so 123456789012345678 becomes 123456789012346000.
    const Case cases[] = {
        {-2, kLinearPlaces, "-2."},
        {0, kLinearPlaces, "0."},
        {-0.0, kLinearPlaces, "0."},
        {-1.0 / 3, kLinearPlaces, "-0.333333333333333"},
        {0.5, kLinearPlaces, "0.5"},
        {-1.0 / 49, kLinearPlaces, "-0.0204081632653061"},
        {-1.0 / 49, kQuadraticPlaces, "-0.0204081632653061"},
        {-1.0 / 49, kSystemPlaces, "-0.020408163265"},
        {2.0 / 3, kSystemPlaces, "0.666666666667"},
        {0.9999999999999999, kLinearPlaces, "1."},
        {1234.5678901234567, kLinearPlaces, "1234.56789012346"},
        {1e20, kLinearPlaces, "100000000000000000000."},
        {123456789012345678.0, kSystemPlaces, "123456789012346000."},
        {-1.5e-17, kLinearPlaces, "-0.000000000000000015"},
        {-1.5e-17, kQuadraticPlaces, "0."},
        {1e-16, kQuadraticPlaces, "0.0000000000000001"},
        {1e-16, kSystemPlaces, "0."},
        {1.234e-5, kSystemPlaces, "0.00001234"},
        {std::nan(""), kLinearPlaces, "0."},
        {-std::numeric_limits<double>::infinity(), kSystemPlaces,
         "-179769313486232" + std::string(294, '0') + "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(patternText(c.value, c.places), c.text);
    }
}

// The real part drops its leading zero and takes a space in front when not negative, so -0.0 shows
// as " 0". The bool picks the sign before the imaginary part, and 1e-20 appears as 1E-20.
TEST(EquationNumberForms, ComplexRootsInSpacedText) {
    EXPECT_EQ(complexRootText(-0.5, std::sqrt(3.0) / 2, true), "-.5 + .866025403784439 i");
    EXPECT_EQ(complexRootText(-0.5, std::sqrt(3.0) / 2, false), "-.5 - .866025403784439 i");
    EXPECT_EQ(complexRootText(-0.0, 2, true), " 0 + 2 i");
    EXPECT_EQ(complexRootText(1.5, 1e-20, false), " 1.5 - 1E-20 i");
}

} // namespace
} // namespace shuhai
