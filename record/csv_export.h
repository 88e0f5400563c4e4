// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A kind's runs and questions as CSV text for a spreadsheet: UTF-8 with a byte-order mark, one
// row per question with its run's columns in front (a run without questions has one row with
// empty question cells), lines ended by CR LF, fields quoted as RFC 4180 says.

#include "record/record_types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace shuhai::record {

struct ExportRow {
    std::int64_t runId = 0;
    std::string kind;
    std::int64_t started = 0; // seconds since the epoch
    std::optional<std::int64_t> ended;
    RunEnding ending = RunEnding::Open;
    std::int64_t range = 0;
    double count = 0;
    double timeLimit = 0;
    double penalty = 0;
    std::int64_t asked = 0;
    std::int64_t right = 0;
    std::int64_t score = 0;
    struct Question {
        std::string text;
        std::string expected;
        std::string typed;
        QuestionOutcome outcome = QuestionOutcome::Right;
        double seconds = 0;
        bool retry = false;
        std::int64_t at = 0;
    };
    std::optional<Question> question;
};

// A text cell. A text a spreadsheet would run as a formula (it starts with =, +, -, @, a tab or
// a CR) gets a leading apostrophe, unless it is a plain decimal number such as "-5", which a
// spreadsheet only reads as that number. A cell holding a comma, a quote or a line break is
// quoted, its quotes doubled.
std::string csvText(std::string_view text);
// A number cell, unquoted, without an exponent, in the shortest such form that reads back as the
// same double.
std::string csvNumber(double value);
// Seconds since the epoch as "YYYY-MM-DD hh:mm:ss" in UTC.
std::string csvTime(std::int64_t secondsSinceEpoch);

std::string exportCsv(std::span<const ExportRow> rows);

} // namespace shuhai::record
