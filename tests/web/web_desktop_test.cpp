// SPDX-License-Identifier: GPL-3.0-or-later
// The web desktop's dispatcher and its one browser timer, on a clock the test moves: form
// timers tick in deadline order, the browser timer is always set for the earliest deadline,
// a handler's own events wait until it has finished, and the saved files hear when all have.

#include "ui/form.h"
#include "ui/web/web_desktop.h"

#include <emscripten.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace shuhai::web {
namespace {

// clang-format off
EM_JS(double, scheduledDelay, (), {
    return shuhaiPage.scheduled === null ? -2 : shuhaiPage.scheduled;
});
EM_JS(int, timesDrained, (), { return shuhaiSavedFiles.drained; });
// clang-format on

struct TimedPage : ::testing::Test {
    double now = 0;
    std::vector<std::string> log;
    WebDesktop desktop{[this] { return now; }};

    // A window whose timers, named by their intervals, log their ticks.
    Form& openWindow(const std::string& name, std::vector<int> intervals) {
        desktop.registerWindow(name, [this, name, intervals](Desktop& d) {
            auto form = std::make_unique<Form>(d, name);
            for (int ms : intervals) {
                Timer& t = form->addTimer(std::to_string(ms), ms);
                t.onTick = [this, name, ms] { log.push_back(name + std::to_string(ms)); };
                t.setEnabled(true);
            }
            return form;
        });
        return *desktop.open(name);
    }

    void at(double ms) {
        now = ms;
        desktop.timersDue();
    }
};

TEST_F(TimedPage, TimersOfAllWindowsTickInDeadlineOrderFromOneBrowserTimer) {
    openWindow("a", {300});
    openWindow("b", {200, 500});
    EXPECT_EQ(scheduledDelay(), 200);
    const struct {
        double at;
        std::vector<std::string> ticks;
        double nextDelay;
    } steps[] = {
        {199, {}, 1},
        {200, {"b200"}, 100},
        {300, {"a300"}, 100},
        {400, {"b200"}, 100},
        {500, {"b500"}, 100},
        // Due together: in the order they were armed.
        {600, {"a300", "b200"}, 200},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        log.clear();
        at(step.at);
        EXPECT_EQ(log, step.ticks);
        EXPECT_EQ(scheduledDelay(), step.nextDelay);
    }
}

TEST_F(TimedPage, ATimerThatFellBehindTicksOnceAndStartsAfreshFromNow) {
    openWindow("a", {100});
    at(1050); // a background tab's timer comes late
    EXPECT_EQ(log, std::vector<std::string>{"a100"});
    EXPECT_EQ(scheduledDelay(), 100);
}

TEST_F(TimedPage, AClosedWindowsTimersStopAndTheBrowserTimerFollows) {
    Form& a = openWindow("a", {100});
    openWindow("b", {400});
    desktop.dispatch([&a] { a.close(); });
    EXPECT_EQ(scheduledDelay(), 400);
    at(400);
    EXPECT_EQ(log, std::vector<std::string>{"b400"});
}

TEST_F(TimedPage, AHandlersOwnEventsRunAfterItNotInsideIt) {
    desktop.dispatch([this] {
        log.push_back("first begins");
        desktop.dispatch([this] { log.push_back("second"); });
        log.push_back("first ends");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"first begins", "first ends", "second"}));
}

// The saved files are looked at between handlers only, never with a write half done.
TEST_F(TimedPage, TheSavedFilesHearOfAnEmptyQueueOnceAfterAHandlerAndTheEventsItCaused) {
    openWindow("a", {100});
    const int before = timesDrained();
    int drainedInside = -1;
    desktop.dispatch([&] {
        desktop.dispatch([&] { drainedInside = timesDrained(); });
        at(100);
    });
    EXPECT_EQ(drainedInside, before);
    EXPECT_EQ(log, std::vector<std::string>{"a100"});
    EXPECT_EQ(timesDrained(), before + 1);
}

} // namespace
} // namespace shuhai::web
