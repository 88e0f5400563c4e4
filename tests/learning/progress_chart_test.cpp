// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/progress_chart.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace shuhai {
namespace {

using record::RunProgress;

// Days are counted from this start of a day.
constexpr std::int64_t kDec1 = 1796083200; // 2026-12-01 00:00 UTC
constexpr std::int64_t kDay = 86400;
constexpr int kWidth = 776;
constexpr int kHeight = 230;

// Each run starts ten hours (36000 s) into its day, well inside its date, and has ten questions.
// For example, run(3, 0.333, 3) starts 3·86400 + 36000 s after kDec1 and is dated 12-04 in the
// description.
RunProgress run(int day, double share, double seconds) {
    return {.id = day + 1,
            .started = kDec1 + day * kDay + 36000,
            .shareRight = share,
            .meanSeconds = seconds,
            .questions = 10};
}

// The share cycles through 0, 0.25, 0.5, 0.75 and 1, and the seconds through 1 to 7. For d = 29
// that gives share (29 % 5) / 4 = 1 and seconds 1 + 29 % 7 = 2, the "12-30 答对 100%，每题 2.0 秒"
// checked below.
std::vector<RunProgress> days(int n) {
    std::vector<RunProgress> runs;
    for (int d = 0; d < n; ++d)
        runs.push_back(run(d, (d % 5) / 4.0, 1 + d % 7));
    return runs;
}

// Keeps the figure's shapes that hold alternative T, in drawing order.
template <typename T> std::vector<T> shapes(const Figure& f) {
    std::vector<T> found;
    for (const Shape& s : f.shapes)
        if (const T* t = std::get_if<T>(&s))
            found.push_back(*t);
    return found;
}

// The vertical flag tells an axis title apart from a legend entry with the same words; nullptr
// means no match.
const PlacedText* text(const Figure& f, const std::string& words, bool vertical = false) {
    for (const Shape& s : f.shapes)
        if (const auto* t = std::get_if<PlacedText>(&s);
            t && t->text == words && t->vertical == vertical)
            return t;
    return nullptr;
}

// A series is drawn in the colour of its axis title; its dots are those below the legend.
std::vector<Dot> seriesDots(const Figure& f, const char* axisTitle) {
    const PlacedText* title = text(f, axisTitle, true);
    const PlacedText* legend = text(f, axisTitle, false);
    if (!title || !legend)
        return {};
    std::vector<Dot> dots;
    // The legend's own dot shares the series colour but does not lie below the legend text, so the
    // y test leaves it out.
    for (const Dot& d : shapes<Dot>(f))
        if (d.colour == title->colour && d.y > legend->y)
            dots.push_back(d);
    return dots;
}

// The y of a tick label of the left (share) or right (seconds) axis.
double tickY(const Figure& f, const std::string& label, Anchor side) {
    for (const PlacedText& t : shapes<PlacedText>(f))
        if (t.text == label && t.h == side && !t.vertical)
            return t.y;
    // After recording the failure, it returns 0 so the test can still go on.
    ADD_FAILURE() << "no tick " << label;
    return 0;
}

TEST(ProgressChart, DescriptionAndSeries) {
    struct Case {
        const char* name;
        std::vector<RunProgress> runs;
        std::size_t dots; // per series
        std::string description;
    };
    const Case cases[] = {
        {"no runs", {}, 0, "还没有练习记录"},
        {"one run", {run(0, 0.8, 2.5)}, 1, "最近 1 次练习：12-01 答对 80%，每题 2.5 秒。"},
        {"three runs",
         {run(0, 0.8, 2.5), run(1, 1, 1.75), run(3, 0.333, 3)},
         3,
         "最近 3 次练习：12-01 答对 80%，每题 2.5 秒；12-02 答对 100%，每题 1.8 秒；12-04 答对 "
         "33%，每题 3.0 秒。"},
        {"thirty runs", days(30), 30, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgressChart chart = progressChart(c.runs, kWidth, kHeight);
        // An empty expected description means "not checked", not "expected empty".
        if (!c.description.empty()) {
            EXPECT_EQ(chart.description, c.description);
        }
        EXPECT_EQ(seriesDots(chart.figure, kShareAxisTitle).size(), c.dots);
        EXPECT_EQ(seriesDots(chart.figure, kSecondsAxisTitle).size(), c.dots);
        // The note appears exactly when there are no runs.
        EXPECT_EQ(text(chart.figure, kNoRunsNote) != nullptr, c.runs.empty());
        // Dots must fit on the canvas including their radius; texts are checked only by their
        // anchor point.
        for (const Dot& d : shapes<Dot>(chart.figure)) {
            EXPECT_GE(d.x - d.radius, 0);
            EXPECT_LE(d.x + d.radius, kWidth);
            EXPECT_GE(d.y - d.radius, 0);
            EXPECT_LE(d.y + d.radius, kHeight);
        }
        for (const PlacedText& t : shapes<PlacedText>(chart.figure)) {
            EXPECT_GE(t.x, 0) << t.text;
            EXPECT_LE(t.x, kWidth) << t.text;
            EXPECT_GE(t.y, 0) << t.text;
            EXPECT_LE(t.y, kHeight) << t.text;
        }
    }
}

TEST(ProgressChart, ThirtyRunsOfADescriptionListEveryRunOldestFirst) {
    const ProgressChart chart = progressChart(days(30), kWidth, kHeight);
    // rfind at position 0 tests that the description starts with the oldest run.
    EXPECT_EQ(chart.description.rfind("最近 30 次练习：12-01 答对 0%，每题 1.0 秒；", 0), 0u)
        << chart.description;
    EXPECT_NE(chart.description.find("；12-30 答对 100%，每题 2.0 秒。"), std::string::npos)
        << chart.description;
}

// Both series share the grid: a share of one half and a mean of half the seconds axis sit on
// the same height, halfway between the bottom and top ticks; the runs go left to right.
TEST(ProgressChart, ValuesSitOnTheirAxes) {
    // The slowest mean here is 2.5, which is its own seconds-axis top, so 1.25 sits halfway up.
    // The third run, with share 0 and 0 seconds, sits at the bottom.
    const std::vector<RunProgress> runs{run(0, 0.5, 1.25), run(1, 1, 2.5), run(2, 0, 0)};
    const Figure f = progressChart(runs, kWidth, kHeight).figure;
    const std::vector<Dot> share = seriesDots(f, kShareAxisTitle);
    const std::vector<Dot> seconds = seriesDots(f, kSecondsAxisTitle);
    ASSERT_EQ(share.size(), 3u);
    ASSERT_EQ(seconds.size(), 3u);
    // Both axes have a "0" tick, so the anchor picks the axis.
    const double bottom = tickY(f, "0", Anchor::End);
    const double top = tickY(f, "100", Anchor::End);
    EXPECT_DOUBLE_EQ(tickY(f, "2.5", Anchor::Start), top);
    EXPECT_DOUBLE_EQ(tickY(f, "0", Anchor::Start), bottom);
    EXPECT_DOUBLE_EQ(share[0].y, (top + bottom) / 2);
    EXPECT_DOUBLE_EQ(seconds[0].y, share[0].y);
    EXPECT_DOUBLE_EQ(share[1].y, top);
    EXPECT_DOUBLE_EQ(seconds[1].y, top);
    EXPECT_DOUBLE_EQ(share[2].y, bottom);
    EXPECT_DOUBLE_EQ(seconds[2].y, bottom);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(share[i].x, seconds[i].x);
    EXPECT_LT(share[0].x, share[1].x);
    EXPECT_LT(share[1].x, share[2].x);
    EXPECT_NE(text(f, "每题用时(秒)", true), nullptr);
    EXPECT_NE(text(f, "答对率(%)", true), nullptr);
}

// The dates under thirty runs leave room between them, and the newest run always has its date.
TEST(ProgressChart, DatesDoNotRunIntoEachOther) {
    for (int n : {1, 2, 10, 30}) {
        SCOPED_TRACE(n);
        const std::vector<RunProgress> runs = days(n);
        const Figure f = progressChart(runs, kWidth, kHeight).figure;
        std::vector<double> xs;
        for (const PlacedText& t : shapes<PlacedText>(f))
            if (t.text.size() == 5 && t.text[2] == '-')
                xs.push_back(t.x);
        ASSERT_FALSE(xs.empty());
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 1; i < xs.size(); ++i)
            EXPECT_GE(xs[i] - xs[i - 1], 36);
        const std::string newest = std::to_string(n);
        // Days run 0 to n-1, so the newest is dated 12-n: "12-01" for n = 1 and "12-30" for n =
        // 30.
        EXPECT_NE(text(f, "12-" + std::string(n < 10 ? "0" : "") + newest), nullptr);
    }
}

// Runs of one day share one date, under the day's newest run.
TEST(ProgressChart, ADayIsDatedOnce) {
    // Three runs fall on day 0, at +0, +600 and +1200 s, so runs[2] is that day's newest; one run
    // falls on day 1.
    std::vector<RunProgress> runs = {run(0, 1, 2), run(0, 0.5, 3), run(0, 0.8, 2), run(1, 1, 1)};
    runs[1].started += 600;
    runs[2].started += 1200;
    const Figure f = progressChart(runs, kWidth, kHeight).figure;
    std::vector<PlacedText> dated;
    for (const PlacedText& t : shapes<PlacedText>(f))
        if (t.text.size() == 5 && t.text[2] == '-')
            dated.push_back(t);
    ASSERT_EQ(dated.size(), 2u);
    // The runs stand where both series have a dot (the legend's dots stand alone).
    std::map<double, int> dotsAt;
    // The map's keys are exact doubles, which works only because both series put a run's dots at
    // the same x, as ValuesSitOnTheirAxes checks.
    for (const Dot& d : shapes<Dot>(f))
        ++dotsAt[d.x];
    std::vector<double> runAt;
    for (const auto& [x, count] : dotsAt)
        if (count == 2)
            runAt.push_back(x);
    ASSERT_EQ(runAt.size(), 4u);
    std::sort(dated.begin(), dated.end(),
              [](const PlacedText& a, const PlacedText& b) { return a.x < b.x; });
    EXPECT_EQ(dated[0].text, "12-01");
    EXPECT_EQ(dated[1].text, "12-02");
    // The map orders x ascending and runs go left to right, so runAt[2] is runs[2].
    EXPECT_DOUBLE_EQ(dated[0].x, runAt[2]); // the first day's newest run
}

TEST(ProgressChart, SecondsAxisEndsAtANiceValue) {
    struct Case {
        double slowest, step, top;
    };
    // In every case the step is one fifth of the top, e.g. slowest 7.3 gives top 10 with step 2,
    // and 12 gives 25 with step 5. A slowest that equals a top (1, 2.5, 10) keeps it rather than
    // moving up, and 0 still gets top 1.
    const Case cases[] = {
        {0, 0.2, 1},   {0.9, 0.2, 1},  {1, 0.2, 1},      {1.01, 0.5, 2.5}, {2.5, 0.5, 2.5},
        {2.6, 1, 5},   {4.99, 1, 5},   {7.3, 2, 10},     {10, 2, 10},      {12, 5, 25},
        {60, 20, 100}, {101, 50, 250}, {999, 200, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slowest);
        const SecondsAxis axis = secondsAxis(c.slowest);
        EXPECT_DOUBLE_EQ(axis.step, c.step);
        EXPECT_DOUBLE_EQ(axis.top, c.top);
    }
}

TEST(ProgressChart, TicksReadAsShortNumbers) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.2 * 3 is not exactly 0.6 in binary, yet it must read "0.6"; whole values such as 2 carry
    // no decimal point.
    const Case cases[] = {{0, "0"}, {0.2 * 3, "0.6"}, {1.5, "1.5"}, {2, "2"}, {250, "250"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(tickText(c.value), c.text);
    }
    // A slowest mean of 0.55 gives top 1 and step 0.2, hence these five seconds ticks.
    const Figure f = progressChart(std::vector{run(0, 1, 0.55)}, kWidth, kHeight).figure;
    for (const char* tick : {"0.2", "0.4", "0.6", "0.8", "1"})
        EXPECT_NE(text(f, tick), nullptr) << tick;
}

} // namespace
} // namespace shuhai
