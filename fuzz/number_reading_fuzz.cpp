// SPDX-License-Identifier: GPL-3.0-or-later
// Lenient and strict number reading of any typed text, and full-width digits turned into ASCII.
// The text lives in a buffer of exactly its own size, so reading past its end is reported by
// AddressSanitizer.

#include "core/full_width.h"
#include "core/number_reading.h"
#include "fuzz/fuzz_check.h"

#include <cmath>
#include <cstdint>
#include <string>

using namespace shuhai;
using fuzz::check;

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double value = readNumber(text);
    check(std::isfinite(value), "a reading is finite", text);
    check(!(value == 0 && std::signbit(value)), "a reading is never a negative zero", text);

    // Blanks are ignored wherever they stand.
    std::string compact;
    for (char c : text)
        if (!isBlank(c))
            compact.push_back(c);
    check(readNumber(compact) == value, "blanks change nothing", text);

    // A view of a longer text is read only as far as the view goes.
    if (size > 1) {
        const std::string_view front = text.substr(0, size / 2);
        check(readNumber(front) == readNumber(std::string(front)), "a view reads as its copy",
              text);
    }

    // A minus sign in front of a number that starts with a digit or a point negates it.
    if (!compact.empty() &&
        (std::isdigit(static_cast<unsigned char>(compact[0])) || compact[0] == '.'))
        check(readNumber("-" + compact) == -value, "a minus sign negates", text);

    // Where the strict reading takes a text, the lenient reading reads the same number.
    if (const auto strict = readStrictNumber(text)) {
        check(std::isfinite(*strict), "a strict reading is finite", text);
        check(*strict == value, "strict and lenient readings agree", text);
    }

    // Full-width forms become ASCII and nothing grows; ASCII stays as it is.
    const std::string half = toHalfWidth(text);
    check(half.size() <= text.size(), "half-width text is never longer", text);
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        check(half == text, "ASCII text stays as it is", text);
    check(std::isfinite(readNumber(half)), "a half-width reading is finite", text);
    return 0;
}
