// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the record window writes into its views: the kinds by their main-panel captions, a
// run's row of the table and a missed question's line.

#include "record/record_store.h"
#include "ui/window_names.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shuhai {

struct KindCaption {
    const char* window; // the drill window's name, as the record keeps it
    const char* caption;
};

// The nine kinds in the order of the main panel's buttons, by its captions.
inline constexpr KindCaption kRecordKinds[] = {
    {windows::addition, "加"},
    {windows::subtraction, "减"},
    {windows::multiplication, "乘"},
    {windows::division, "除"},
    {windows::power, "乘方"},
    {windows::squareRoot, "开方"},
    {windows::factorial, "阶乘"},
    {windows::permutation, "排列组合"},
    {windows::quadratic, "一元二次方程"},
};
// The caption of a kind by its window's name; an unknown name stands as it is.
std::string kindCaption(std::string_view window);

// The table's column headings.
std::vector<std::string> runColumns();
// A run's cells under runColumns(); meanSeconds: nullopt for a run without questions recorded.
// The run's date stands as given: the window gives it by the local clock.
std::vector<std::string> runRow(const record::RunSummary& run, std::optional<double> meanSeconds);
// "7 × 8 = 56（错 4 次，共 6 次）"
std::string missedLine(const record::MissCount& missed);

} // namespace shuhai
