// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/progress_chart.h"

#include "core/concat.h"
#include "core/decimal_conversion.h"
#include "record/csv_export.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace shuhai {

namespace {

// The share series, its axis labels, title and legend use kShareColour; the seconds series uses
// kSecondsColour.
constexpr Rgb kShareColour{0, 96, 192};
constexpr Rgb kSecondsColour{208, 96, 0};
constexpr Rgb kGridColour{208, 208, 208};
constexpr Rgb kInk = colours::black;
constexpr Rgb kNoteColour = colours::grey;

// Both axes are split into five steps: the share axis reads 0, 20, ..., 100, and secondsAxis picks
// a step near a fifth of the slowest mean time.
constexpr int kSteps = 5;
// Room for the tick labels and the upright axis titles beside the plot, the legend above it and
// the dates below it.
constexpr double kLeftMargin = 58;
constexpr double kRightMargin = 62;
constexpr double kTopMargin = 30;
constexpr double kBottomMargin = 26;
// The first and last dots stay clear of the axes.
constexpr double kInset = 14;
// Dates closer than this would run into each other ("12-01" at 8 points).
constexpr double kDateGap = 40;

// Bounds of the plot area in drawing units; bottom is larger than top, so y grows downward.
struct Plot {
    double left, right, top, bottom;
    // Spreads n dots evenly between the insets, with a single dot in the middle: left 58, right
    // 538 and n 3 give a span of 452 and dots at 72, 298 and 524.
    double x(std::size_t i, std::size_t n) const {
        if (n < 2)
            return (left + right) / 2;
        const double span = right - left - 2 * kInset;
        return left + kInset + span * static_cast<double>(i) / static_cast<double>(n - 1);
    }
    // share: 0 at the bottom, 1 at the top.
    double y(double share) const { return bottom - std::clamp(share, 0.0, 1.0) * (bottom - top); }
};

std::string monthDay(std::int64_t secondsSinceEpoch) {
    // Takes the month and day from csvTime's text, which begins with a four-digit year and a dash.
    return record::csvTime(secondsSinceEpoch).substr(5, 5); // "2026-12-01 ..." → "12-01"
}

std::string percent(double share) {
    // Clamps to 0..1 and rounds to a whole percent: 0.666 gives "67".
    return std::to_string(static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * 100)));
}

void frame(Figure& f, const Plot& p, bool rightAxis) {
    f.add(Segment{p.left, p.top, p.left, p.bottom, kInk});
    f.add(Segment{p.left, p.bottom, p.right, p.bottom, kInk});
    // The right axis is drawn only when a seconds scale stands beside it, not for an empty chart.
    if (rightAxis)
        f.add(Segment{p.right, p.top, p.right, p.bottom, kInk});
}

void grid(Figure& f, const Plot& p, const SecondsAxis& axis) {
    // Draws six levels; level 0 gets labels but no grid line, because the frame's bottom axis lies
    // there.
    for (int i = 0; i <= kSteps; ++i) {
        const double share = static_cast<double>(i) / kSteps;
        const double y = p.y(share);
        if (i > 0)
            f.add(Segment{p.left, y, p.right, y, kGridColour, 1, true});
        f.add(PlacedText{p.left - 6, y, std::to_string(i * 100 / kSteps), kInk, 8, Anchor::End,
                         Anchor::Middle});
        // Right-hand labels are multiples of the seconds step: step 0.5 gives 0, 0.5, 1, 1.5, 2,
        // 2.5.
        f.add(PlacedText{p.right + 6, y, tickText(i * axis.step), kInk, 8, Anchor::Start,
                         Anchor::Middle});
    }
    const double middle = (p.top + p.bottom) / 2;
    f.add(PlacedText{12, middle, kShareAxisTitle, kShareColour, 9, Anchor::Middle, Anchor::Middle,
                     true});
    f.add(PlacedText{p.right + kRightMargin - 12, middle, kSecondsAxisTitle, kSecondsColour, 9,
                     Anchor::Middle, Anchor::Middle, true});
}

// Draws a 24-unit line with a dot at its middle, as the series themselves look, then the text 6
// units to the right of the line's end.
void legendEntry(Figure& f, double x, double y, const char* text, Rgb colour) {
    f.add(Segment{x, y, x + 24, y, colour, 2});
    f.add(Dot{x + 12, y, 3, colour});
    f.add(PlacedText{x + 30, y, text, kInk, 9, Anchor::Start, Anchor::Middle});
}

void series(Figure& f, const Plot& p, const std::vector<double>& shares, Rgb colour) {
    const std::size_t n = shares.size();
    for (std::size_t i = 1; i < n; ++i)
        f.add(Segment{p.x(i - 1, n), p.y(shares[i - 1]), p.x(i, n), p.y(shares[i]), colour, 2});
    for (std::size_t i = 0; i < n; ++i)
        f.add(Dot{p.x(i, n), p.y(shares[i]), 3, colour});
}

// A date under the newest run of each day, going back from the newest run (which always has
// its date) and leaving out a date that would run into the one to its right.
void dates(Figure& f, const Plot& p, std::span<const record::RunProgress> runs) {
    const std::size_t n = runs.size();
    std::string placed;
    double placedAt = 0;
    // Walks from the newest run to the oldest, so placed and placedAt always hold the date nearest
    // on the right; with dots 30 units apart, a date is left out under the next dot (30 < 40) but
    // placed under the one after (60).
    for (std::size_t i = n; i-- > 0;) {
        std::string date = monthDay(runs[i].started);
        const double x = p.x(i, n);
        if (!placed.empty() && (date == placed || placedAt - x < kDateGap))
            continue;
        f.add(PlacedText{x, p.bottom + 5, date, kInk, 8, Anchor::Middle, Anchor::Start});
        placed = std::move(date);
        placedAt = x;
    }
}

std::string describe(std::span<const record::RunProgress> runs) {
    if (runs.empty())
        return kNoRunsNote;
    // Lists every run in order with its date, share right in percent and mean seconds to one
    // decimal, joined by full-width semicolons.
    std::string text = concat("最近 ", std::to_string(runs.size()), " 次练习：");
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const record::RunProgress& r = runs[i];
        text += concat(i ? "；" : "", monthDay(r.started), " 答对 ", percent(r.shareRight),
                       "%，每题 ", oneDecimal(r.meanSeconds), " 秒");
    }
    text += "。";
    return text;
}

} // namespace

SecondsAxis secondsAxis(double slowest) {
    // Picks the smallest step among 0.2, 0.5, 1, 2, 5, 10 and so on that is at least a fifth of
    // slowest; 7.3 gives a wanted 1.46, so the step is 2 and the top 10, while 0 or less gives
    // step 0.2 and top 1.
    const double wanted = slowest > 0 ? slowest / kSteps : 0; // also for a NaN
    for (double power = 0.1;; power *= 10)
        for (double m : {2.0, 5.0, 10.0}) // steps of 0.2, 0.5, 1, 2, 5, 10, 20, ...
            if (m * power >= wanted * (1 - 1e-12))
                return {m * power, m * power * kSteps};
}

std::string tickText(double value) {
    // Whole values show no decimals and others show one: 0.2 * 3 is 0.6000000000000001, which
    // rounds to 6 tenths and shows as "0.6", while 1.0 shows as "1".
    const double tenths = std::round(value * 10);
    if (std::fmod(tenths, 10) == 0)
        return std::to_string(static_cast<long long>(tenths / 10));
    return oneDecimal(value);
}

std::string oneDecimal(double value) {
    return fixedText(value, 1);
}

ProgressChart progressChart(std::span<const record::RunProgress> runs, int width, int height) {
    // The plot fills the width and height minus the margins; an empty record gets a frame without
    // a right axis and a centred note.
    const Plot plot{kLeftMargin, width - kRightMargin, kTopMargin, height - kBottomMargin};
    ProgressChart chart;
    chart.description = describe(runs);
    Figure& f = chart.figure;
    if (runs.empty()) {
        frame(f, plot, false);
        f.add(PlacedText{(plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2, kNoRunsNote,
                         kNoteColour, 11, Anchor::Middle, Anchor::Middle});
        return chart;
    }
    // slowest starts at 0, so a record whose times are all 0 still gets the smallest axis, 0 to 1
    // second.
    double slowest = 0;
    std::vector<double> shares, seconds;
    for (const record::RunProgress& r : runs)
        slowest = std::max(slowest, r.meanSeconds);
    const SecondsAxis axis = secondsAxis(slowest);
    for (const record::RunProgress& r : runs) {
        shares.push_back(r.shareRight);
        // Dividing by the axis top puts the seconds on the same 0..1 scale as the shares for
        // Plot::y: a 3-second mean with a top of 10 plots at 0.3.
        seconds.push_back(r.meanSeconds / axis.top);
    }
    grid(f, plot, axis);
    frame(f, plot, true);
    // Both legend entries sit halfway down the top margin, the second 130 units to the right of
    // the first.
    legendEntry(f, plot.left, kTopMargin / 2, kShareAxisTitle, kShareColour);
    legendEntry(f, plot.left + 130, kTopMargin / 2, kSecondsAxisTitle, kSecondsColour);
    series(f, plot, shares, kShareColour);
    series(f, plot, seconds, kSecondsColour);
    dates(f, plot, runs);
    return chart;
}

} // namespace shuhai
