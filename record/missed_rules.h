// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What counts as missed, when a question leaves the missed set, and the order a mistakes drill
// asks the missed questions in. Pure functions over what the store read.

#include "record/record_types.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace shuhai::record {

// A question leaves the missed set once it has been answered right this many times in a row.
inline constexpr int kRightInARowToLeave = 3;

// Wrong, timed out and answer requested are misses; a right answer is not.
constexpr bool isMiss(QuestionOutcome o) {
    return o != QuestionOutcome::Right;
}

// history: every outcome of one question, oldest first. True when the question has been missed
// and not answered right kRightInARowToLeave times in a row since its last miss.
bool inMissedSet(std::span<const QuestionOutcome> history);

// One asking of a question, as the store reads it back.
struct AskedQuestion {
    std::string question; // as a screen reader reads it: "7 × 8 ="
    std::string expected;
    QuestionOutcome outcome = QuestionOutcome::Right;
    std::int64_t at = 0; // seconds since the epoch
    std::string form{};  // what a drill needs to ask it again
};

struct MissedQuestion {
    std::string question;
    std::string expected; // as last asked
    std::string form{};   // as last asked
    int misses = 0;       // every miss, also those before the last right answers
    std::int64_t lastMissed = 0;
};

// The missed set of what was asked (oldest first; one question is one question text), in the
// order a mistakes drill asks it: most misses first, then the most recently missed, then by
// the question's text so that the order never depends on chance.
std::vector<MissedQuestion> missedSet(std::span<const AskedQuestion> asked);

} // namespace shuhai::record
