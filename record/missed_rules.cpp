// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/missed_rules.h"

#include <algorithm>
#include <map>

namespace shuhai::record {

// Counts right answers since the latest miss; for example Wrong, Right, Right leaves 2, under 3,
// so true, and one more Right leaves it out. Empty or all-right history gives false.
bool inMissedSet(std::span<const QuestionOutcome> history) {
    int rightSince = 0;
    bool missed = false;
    for (QuestionOutcome o : history) {
        if (isMiss(o)) {
            missed = true;
            rightSince = 0;
        } else {
            ++rightSince;
        }
    }
    return missed && rightSince < kRightInARowToLeave;
}

std::vector<MissedQuestion> missedSet(std::span<const AskedQuestion> asked) {
    struct Seen {
        MissedQuestion missed;
        std::vector<QuestionOutcome> history;
    };
    std::map<std::string, Seen, std::less<>> byQuestion;
    for (const AskedQuestion& a : asked) {
        // The first asking of a text creates its entry; later askings overwrite expected and form,
        // so with oldest-first input the last asked ones stay.
        Seen& seen = byQuestion[a.question];
        seen.missed.question = a.question;
        seen.missed.expected = a.expected;
        seen.missed.form = a.form;
        seen.history.push_back(a.outcome);
        if (isMiss(a.outcome)) {
            ++seen.missed.misses;
            // max rather than assignment keeps the latest miss even if times arrive out of order.
            seen.missed.lastMissed = std::max(seen.missed.lastMissed, a.at);
        }
    }
    std::vector<MissedQuestion> set;
    for (auto& [question, seen] : byQuestion)
        if (inMissedSet(seen.history))
            set.push_back(std::move(seen.missed));
    // The text comparison last makes ties impossible, since map keys are unique.
    std::stable_sort(set.begin(), set.end(), [](const MissedQuestion& a, const MissedQuestion& b) {
        if (a.misses != b.misses)
            return a.misses > b.misses;
        if (a.lastMissed != b.lastMissed)
            return a.lastMissed > b.lastMissed;
        return a.question < b.question;
    });
    return set;
}

} // namespace shuhai::record
