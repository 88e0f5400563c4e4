// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The record window's chart of a learner's last runs: the share answered right and the mean
// seconds per answered question as two lines of dots over the runs' dates, drawn as a figure,
// with the same values told as text for a screen reader.

#include "record/record_store.h"
#include "ui/figure.h"

#include <span>
#include <string>

namespace shuhai {

struct ProgressChart {
    Figure figure;
    std::string description;
};

// The seconds axis: five equal steps of 1, 2 or 5 times a power of ten (at least 0.2), the top
// at or above the slowest mean.
struct SecondsAxis {
    double step = 0;
    double top = 0;
};
SecondsAxis secondsAxis(double slowest);

// A tick as short text: at most one decimal, none when it is whole ("0.4", "2").
std::string tickText(double value);
// Seconds as the window shows them, with one decimal ("2.5", "3.0").
std::string oneDecimal(double value);

// runs: oldest first, as RecordStore::progress gives them; width and height: the picture's.
ProgressChart progressChart(std::span<const record::RunProgress> runs, int width, int height);

inline constexpr const char* kNoRunsNote = "还没有练习记录";
inline constexpr const char* kShareAxisTitle = "答对率(%)";
inline constexpr const char* kSecondsAxisTitle = "每题用时(秒)";

} // namespace shuhai
