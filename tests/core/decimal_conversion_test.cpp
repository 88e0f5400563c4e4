// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_conversion.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>

namespace shuhai {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kLeast = std::numeric_limits<double>::denorm_min();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::string describe(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

struct DigitsCase {
    double value;
    int significant; // 0: the shortest digits
    DecimalDigits decimal;
};

TEST(DecimalConversion, DigitsRoundedAndShortest) {
    const DigitsCase cases[] = {
        {1234.5678, 6, {false, "123457", 3}},
        {0.000123, 3, {false, "123", -4}},
        {9.9996, 4, {false, "1000", 1}}, // rounding carries into a new first digit
        {-2.5, 1, {true, "2", 0}},       // a tie goes to the even digit
        {0.0, 3, {false, "000", 0}},
        {kLeast, 3, {false, "494", -324}},
        {kMax, 17, {false, "17976931348623157", 308}},
        {0.1, 0, {false, "1", -1}},
        {0.1 + 0.2, 0, {false, "30000000000000004", -1}},
        {1e23, 0, {false, "1", 23}},
        {-123456, 0, {true, "123456", 5}},
        {kLeast, 0, {false, "5", -324}},
        {kMax, 0, {false, "17976931348623157", 308}},
        {-0.0, 0, {true, "0", 0}},
        // Just above a power of two the double below is nearer than the one above: the
        // rounded 16 digits ...044 read back as that lower double, the next decimal up does not.
        {std::ldexp(1.0, -1017), 0, {false, "7120236347223045", -307}},
        {std::ldexp(1.0, -1017), 16, {false, "7120236347223044", -307}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.value) + " to " + std::to_string(c.significant));
        const DecimalDigits got =
            c.significant == 0 ? shortestDigits(c.value) : roundedDigits(c.value, c.significant);
        EXPECT_EQ(got.negative, c.decimal.negative);
        EXPECT_EQ(got.digits, c.decimal.digits);
        EXPECT_EQ(got.exponent, c.decimal.exponent);
    }
}

struct TextCase {
    double value;
    int places; // -1: the shortest fixed text
    std::string text;
};

TEST(DecimalConversion, FixedTexts) {
    const TextCase cases[] = {
        {2.5, 0, "2"},        // a tie goes to the even whole number
        {0.125, 2, "0.12"},   // 0.125 is exact, so this too is a tie
        {-1.005, 2, "-1.00"}, // the double lies below 1.005
        {1e20, 1, "100000000000000000000.0"},
        {1.0 / 3, 18, "0.333333333333333315"},
        {-0.0, 1, "-0.0"},
        {0.1, -1, "0.1"},
        {1e-7, -1, "0.0000001"},
        {1e6, -1, "1000000"},
        {-2.75, -1, "-2.75"},
        {-0.0, -1, "-0"},
        {9007199254740994.0, -1, "9007199254740994"},
        // From 2^53 up a whole number is written with all of its exact digits.
        {1e23, -1, "99999999999999991611392"},
        {kLeast, -1, "0." + std::string(323, '0') + "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.places < 0 ? shortestFixedText(c.value) : fixedText(c.value, c.places), c.text);
    }
}

TEST(DecimalConversion, PositionalText) {
    const std::pair<DecimalDigits, std::string> cases[] = {
        {{false, "125", -3}, "0.00125"}, {{true, "12", 3}, "-1200"}, {{false, "35", 0}, "3.5"},
        {{false, "35", 1}, "35"},        {{false, "0", 0}, "0"},
    };
    for (const auto& [decimal, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(positionalText(decimal), text);
    }
}

struct ReadCase {
    std::string text;
    double value;
    DecimalRange range;
};

TEST(DecimalConversion, ReadsTheNearestDouble) {
    const std::string tie = "9007199254740993"; // halfway between 2^53 and 2^53 + 2
    const ReadCase cases[] = {
        {"-12.5e-3", -0.0125, DecimalRange::Within},
        {"5.", 5, DecimalRange::Within},
        {".5", 0.5, DecimalRange::Within},
        {"1E+3", 1000, DecimalRange::Within},
        {"0.1", 0.1, DecimalRange::Within},
        {"000120e-1", 12, DecimalRange::Within},
        {"0e999999999999999999999", 0, DecimalRange::Within},
        {"1.7976931348623158e308", kMax, DecimalRange::Within},
        {"2.4703282292062328e-324", kLeast, DecimalRange::Within},
        {"1e400", kInfinity, DecimalRange::Overflow},
        {"-1e400", -kInfinity, DecimalRange::Overflow},
        {"1.7976931348623159e308", kInfinity, DecimalRange::Overflow},
        {"1e999999999999999999999", kInfinity, DecimalRange::Overflow},
        {"1e-400", 0, DecimalRange::Underflow},
        {"2.4703282292062327e-324", 0, DecimalRange::Underflow},
        // Many digits against an exponent of the other sign.
        {"0." + std::string(400, '0') + "1e5", 0, DecimalRange::Underflow},
        {"1" + std::string(400, '0') + "e-100", 1e300, DecimalRange::Within},
        // A tie goes to the even double; a digit far beyond it still breaks the tie.
        {tie, 9007199254740992.0, DecimalRange::Within},
        {tie + "." + std::string(1000, '0'), 9007199254740992.0, DecimalRange::Within},
        {tie + "." + std::string(1000, '0') + "1", 9007199254740994.0, DecimalRange::Within},
        {tie + std::string(1000, '0') + "1e-1001", 9007199254740994.0, DecimalRange::Within},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto reading = readDecimal(c.text);
        ASSERT_TRUE(reading);
        EXPECT_EQ(reading->value, c.value);
        EXPECT_EQ(reading->range, c.range);
    }
    EXPECT_TRUE(std::signbit(readDecimal("-0")->value));
    EXPECT_TRUE(std::signbit(readDecimal("-1e-400")->value));
}

TEST(DecimalConversion, ReadsOnlyAPlainDecimalText) {
    for (const char* text : {"", "-", ".", "-.", "e5", "1e", "1e+", "+1", "1.2.3", " 1", "1 ",
                             "0x10", "inf", "nan", "1,5", "--1", "1e5.5", "1d5", "１"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readDecimal(text));
    }
}

// The program runs in the learner's locale (Qt sets it at start-up), where printf and strtod
// may write and read a decimal comma.
class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::setlocale(LC_NUMERIC, nullptr);
        // A C library may take a locale's name and still keep the decimal point (musl does,
        // under emscripten): the comma itself is what the test needs.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
            if (std::setlocale(LC_NUMERIC, name) != nullptr &&
                std::string_view(std::localeconv()->decimal_point) == ",")
                return;
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, previous.c_str()); }

private:
    std::string previous;
};

TEST_F(CommaLocale, ChangesNothing) {
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    EXPECT_EQ(roundedDigits(1.25, 3), (DecimalDigits{false, "125", 0}));
    EXPECT_EQ(shortestDigits(0.1), (DecimalDigits{false, "1", -1}));
    EXPECT_EQ(fixedText(-2.5, 2), "-2.50");
    EXPECT_EQ(shortestFixedText(1.25), "1.25");
    EXPECT_EQ(readDecimal("2.5")->value, 2.5);
    EXPECT_EQ(readDecimal("0.1e1")->value, 1);
    EXPECT_FALSE(readDecimal("2,5"));
}

} // namespace
} // namespace shuhai
