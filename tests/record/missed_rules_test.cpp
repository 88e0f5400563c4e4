// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/missed_rules.h"

#include <gtest/gtest.h>

namespace shuhai::record {
namespace {

constexpr QuestionOutcome R = QuestionOutcome::Right;
constexpr QuestionOutcome W = QuestionOutcome::Wrong;
constexpr QuestionOutcome T = QuestionOutcome::TimedOut;
constexpr QuestionOutcome A = QuestionOutcome::AnswerRequested;

TEST(MissedRules, AQuestionLeavesTheSetAfterThreeRightAnswersInARow) {
    struct Case {
        std::vector<QuestionOutcome> history;
        bool missed;
    };
    const Case cases[] = {
        {{}, false},
        {{R}, false},
        {{R, R, R, R}, false},
        {{W}, true},
        {{T}, true},
        {{A}, true},
        {{W, R}, true},
        {{W, R, R}, true},
        {{W, R, R, R}, false},
        {{W, R, R, R, R}, false},
        {{W, R, R, T, R, R}, true}, // a miss starts the count again
        {{W, R, R, A, R, R, R}, false},
        {{R, R, R, W}, true}, // right answers before the miss do not count
        {{W, R, R, R, W}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.history.size()));
        EXPECT_EQ(inMissedSet(c.history), c.missed);
    }
}

TEST(MissedRules, TheMistakesDrillAsksTheMostMissedFirstThenTheMostRecent) {
    // Oldest first, as the store reads them.
    const AskedQuestion asked[] = {
        {"7 × 8 =", "56", W, 100}, {"6 × 9 =", "54", T, 110}, {"3 + 4 =", "7", R, 120},
        {"7 × 8 =", "56", W, 130}, {"9 × 9 =", "81", A, 140}, {"5 × 5 =", "25", W, 150},
        {"5 × 5 =", "25", R, 160}, {"5 × 5 =", "25", R, 170}, {"5 × 5 =", "25", R, 180},
        {"6 × 9 =", "54", R, 190}, {"8 × 8 =", "64", W, 140}, {"2 × 2 =", "4", W, 140},
    };
    const std::vector<MissedQuestion> set = missedSet(asked);
    std::vector<std::string> order;
    for (const MissedQuestion& m : set)
        order.push_back(m.question);
    // 7 × 8 missed twice; then 6 × 9 missed at 110 is older than the three missed at 140, which
    // tie and go by their text; 5 × 5 was answered right three times and left the set.
    EXPECT_EQ(order,
              (std::vector<std::string>{"7 × 8 =", "2 × 2 =", "8 × 8 =", "9 × 9 =", "6 × 9 ="}));
    EXPECT_EQ(set.front().misses, 2);
    EXPECT_EQ(set.front().lastMissed, 130);
    EXPECT_EQ(set.front().expected, "56");
}

} // namespace
} // namespace shuhai::record
