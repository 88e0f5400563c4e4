// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/monkey_inputs.h"

#include <string_view>

namespace shuhai::monkey {

namespace {

// Texts that sit on an edge of the number reading, the 16-bit settings, the ranges the drills
// and tools accept, and what a child types for fun.
const char* const kEdgeTexts[] = {
    "",
    " ",
    "   \t ",
    "\n",
    "0",
    "1",
    "2",
    "3",
    "5",
    "10",
    "20",
    "100",
    "1000",
    "-1",
    "-0",
    "0.0",
    ".5",
    "-.5",
    "2.5",
    "3.5",
    "0.49999999999999994",
    "12",
    "1 2",
    "3,628,800",
    "12abc",
    "abc",
    "1e308",
    "1E400",
    "-1E400",
    "1e-400",
    "4.9e-324",
    "2.2250738585072014e-308",
    "1.7976931348623157e308",
    "1D5",
    "2d-3",
    "1e0000000000000000005",
    "1e99999999999999999999",
    "&H7FFF",
    "&H8000",
    "&HFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
    "&O777",
    "&",
    "&H",
    "32767",
    "32768",
    "32767.5",
    "-32768",
    "-32768.5",
    "-32769",
    "65535",
    "65536",
    "2147483647",
    "2147483648",
    "-2147483649",
    "9007199254740993",
    "170",
    "171",
    "-171",
    "-172",
    "999999999",
    "1000000000",
    "-999999999",
    "1E+20",
    "1E+21",
    "inf",
    "-inf",
    "nan",
    "NaN",
    "Infinity",
    "1e",
    "1e+",
    "+",
    "-",
    ".",
    "..",
    "１２３．５",
    "－５",
    "１０",
    "数海飞鹰",
    "一二三",
    "1\n2",
    "0x10",
    "？",
};

// Entries mixed into random texts and typed one at a time; some are multibyte UTF-8 characters, so
// one entry can be several bytes.
const char* const kAlphabet[] = {
    "0", "1", "2", "5", "7", "9", " ", "\t", ".",  "-",  "+",  "e",  "E", "d",
    "D", "&", "H", "O", "a", "x", "n", "i",  "１", "．", "数", "，", ",", "？",
};

// The units of long pastes.
const char* const kPasteUnits[] = {
    "9", "1234567890", "数", "１", " ", "e", "-", "0.", "&H",
};

// Four shapes with equal chance: a whole number from -40000 to 40000, one from 1 to 1000, a string
// of 1 to 400 digits that may start with zeros, or a decimal with an exponent. The fraction is
// written without padding, so 5 gives ".5" and 50 gives ".50", e.g. "-12.5E300".
std::string anyNumber(Dice& dice) {
    switch (dice.below(4)) {
    case 0:
        // below() returns an unsigned size_t, so the cast to long must come before subtracting;
        // otherwise 0 - 40000 would wrap to a huge positive number.
        return std::to_string(static_cast<long>(dice.below(80001)) - 40000);
    case 1:
        return std::to_string(dice.below(1000) + 1);
    case 2: {
        std::string digits;
        const std::size_t n = 1 + dice.below(400);
        for (std::size_t i = 0; i < n; ++i)
            digits += static_cast<char>('0' + dice.below(10));
        return digits;
    }
    default:
        return std::to_string(static_cast<long>(dice.below(2000)) - 1000) + "." +
               std::to_string(dice.below(1000)) + "E" +
               std::to_string(static_cast<long>(dice.below(700)) - 350);
    }
}

} // namespace

// A roll of ten: 3 in 10 an edge text, 3 in 10 a random number, 1 in 10 a mix of 1 to 30 alphabet
// entries, 1 in 10 a long paste, and 2 in 10 an empty text.
Text anyText(Dice& dice) {
    switch (dice.below(10)) {
    case 0:
    case 1:
    case 2:
        return {dice.pick(kEdgeTexts)};
    case 3:
    case 4:
    case 5:
        return {anyNumber(dice)};
    case 6: {
        std::string mixed;
        const std::size_t n = 1 + dice.below(30);
        for (std::size_t i = 0; i < n; ++i)
            mixed += dice.pick(kAlphabet);
        return {mixed};
    }
    case 7: {
        const std::string unit = dice.pick(kPasteUnits);
        // The repeat count is in bytes: "1234567890" repeats 1000 times and "&H" 5000 times, so
        // each paste is close to 10,000 bytes. A multibyte unit gives fewer characters.
        return {unit, static_cast<int>(10000 / unit.size())};
    }
    default:
        return {""};
    }
}

Text anyKey(Dice& dice) {
    return {dice.pick(kAlphabet)};
}

// One in five answers is empty (Cancel) and one in five keeps the box's default. The other three
// in five come from anyText, which can also be empty.
Text anyAnswer(Dice& dice, const std::string& defaultText) {
    switch (dice.below(5)) {
    case 0:
        return {""}; // Cancel
    case 1:
        return {defaultText};
    default:
        return anyText(dice);
    }
}

Text anyPreference(Dice& dice) {
    using namespace std::string_view_literals;
    // The sv suffix keeps embedded NULs: "\0\0\0\0"sv has four bytes, where a plain literal would
    // be read up to its first NUL and come out empty.
    constexpr std::string_view contents[] = {
        "\"0\"\r\n"sv,
        "\"3.1416\"\r\n"sv,
        "\"2.71828\"\r\n",
        "2.71828",
        "\"2.71828\"",
        "  3.1416,x",
        "\"3.14160\"\r\n",
        "\" 0\"\r\n",
        "\"2.71828",
        "\"\"",
        "",
        "\r\n",
        "\x01\xff garbage",
        "\xef\xbb\xbf\"2.71828\"\r\n",
        "\"2.71828\"\n\"0\"\r\n",
        "\0\0\0\0"sv,
    };
    // One time in ten the file is 100,000 bytes of "x". Otherwise one of the 16 contents is picked
    // with equal chance, and std::string keeps any NUL bytes in the view.
    if (dice.chance(0.1))
        return {"x", 100000}; // larger than any preference
    return {std::string(dice.pick(contents))};
}

// A roll of twenty: 6 give 1 to 999 ms, 5 give exactly 1000, 3 give 3000, 3 give 1 to 10000, 2
// give 30000, and 1 gives anything up to 600000 ms (ten minutes).
std::int64_t anyPause(Dice& dice) {
    switch (dice.below(20)) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        return 1 + static_cast<std::int64_t>(dice.below(999));
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return 1000;
    case 11:
    case 12:
    case 13:
        return 3000;
    case 14:
    case 15:
    case 16:
        return 1 + static_cast<std::int64_t>(dice.below(10000));
    case 17:
    case 18:
        return 30000;
    default:
        return 1 + static_cast<std::int64_t>(dice.below(600000));
    }
}

} // namespace shuhai::monkey
