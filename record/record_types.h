// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the record stores for how a question went and how a run ended. They are written
// into the file as text, so a person reading the file or an export reads them too.

#include <array>
#include <optional>
#include <string_view>

namespace shuhai::record {

enum class QuestionOutcome {
    Right,
    Wrong,
    TimedOut,
    AnswerRequested, // the learner asked to see the answer
};

enum class RunEnding {
    Open, // still running, or the program stopped before the run could end
    Completed,
    Returned,
    Closed,
};

inline constexpr std::array<std::string_view, 4> kOutcomeNames = {"right", "wrong", "timed_out",
                                                                  "answer_requested"};
inline constexpr std::array<std::string_view, 4> kEndingNames = {"open", "completed", "returned",
                                                                 "closed"};

constexpr std::string_view outcomeName(QuestionOutcome o) {
    return kOutcomeNames[static_cast<std::size_t>(o)];
}
constexpr std::string_view endingName(RunEnding e) {
    return kEndingNames[static_cast<std::size_t>(e)];
}

constexpr std::optional<QuestionOutcome> outcomeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kOutcomeNames.size(); ++i)
        if (kOutcomeNames[i] == name)
            return static_cast<QuestionOutcome>(i);
    return std::nullopt;
}
constexpr std::optional<RunEnding> endingFromName(std::string_view name) {
    for (std::size_t i = 0; i < kEndingNames.size(); ++i)
        if (kEndingNames[i] == name)
            return static_cast<RunEnding>(i);
    return std::nullopt;
}

} // namespace shuhai::record
