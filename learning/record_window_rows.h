// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the record window writes into its views: the kinds by their main-panel captions, a
// run's row of the table and a missed question's line.

#include "record/record_store.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shuhai {

struct KindCaption {
    const char* window; // the drill window's name, as the record keeps it
    const char* caption;
};

// The nine kinds in the order of the main panel's buttons.
extern const KindCaption kRecordKinds[9];
// The caption of a kind by its window's name; an unknown name stands as it is.
std::string kindCaption(std::string_view window);

inline const std::vector<std::string> kRunColumns{"日期",         "种类", "题数", "答对",
                                                  "每题用时(秒)", "得分", "结束"};
// A run's cells under kRunColumns; meanSeconds: nullopt for a run without an answered question.
// Dates are in UTC, as the record keeps them.
std::vector<std::string> runRow(const record::RunSummary& run, std::optional<double> meanSeconds);
// "7 × 8 = 56（错 4 次，共 6 次）"
std::string missedLine(const record::MissCount& missed);

} // namespace shuhai
