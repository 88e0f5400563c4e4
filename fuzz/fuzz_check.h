// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a check that stops the run with a message, and the tests for
// texts that the learner must never see.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace shuhai::fuzz {

// Prints the check's name and detail to standard error, then aborts, which the fuzzing engine
// reports as a crash, keeping the input that caused it.
[[noreturn]] inline void failed(const char* what, std::string_view detail) {
    // "%.*s" prints exactly detail.size() characters, since a string_view need not end in a null
    // character.
    std::fprintf(stderr, "check failed: %s: %.*s\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void check(bool ok, const char* what, std::string_view detail = {}) {
    if (!ok)
        failed(what, detail);
}

// Searches a lowercased copy, so "INF", "NaN" and "Inf" are all found; any text with these letters
// in a row counts.
inline bool showsNanOrInf(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        // std::tolower needs a value that fits unsigned char, so a byte above 0x7F must not reach
        // it as a negative char.
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

inline bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the sequence length: below 0x80 one byte, 110xxxxx two, 1110xxxx
        // three, 11110xxx four; a stray continuation byte or any other lead gives 0 and fails.
        const std::size_t length = b < 0x80           ? 1
                                   : (b >> 5) == 0x6  ? 2
                                   : (b >> 4) == 0xE  ? 3
                                   : (b >> 3) == 0x1E ? 4
                                                      : 0;
        // A sequence cut off by the end of the text fails.
        if (length == 0 || i + length > s.size())
            return false;
        // Every byte after the lead must have the form 10xxxxxx.
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

} // namespace shuhai::fuzz
