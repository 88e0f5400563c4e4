// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout.h"
#include "ui/testing/test_desktop.h"

#include <gtest/gtest.h>

namespace shuhai {
namespace {

using testing::TestDesktop;

// A window with two timers that log their ticks.
class Ticker : public Form {
public:
    explicit Ticker(Desktop& d) : Form(d, "ticker") {
        // Intervals are in milliseconds, the same unit advance takes.
        Timer& fast = addTimer("fast", 1000);
        Timer& slow = addTimer("slow", 3000);
        fast.onTick = [this] { log += "f"; };
        slow.onTick = [this] {
            log += "S";
            // The slow timer turns itself off inside its own tick, so S appears only once.
            timer("slow").setEnabled(false);
        };
        // Counts change notifications, so a test can tell whether setting equal text fires one.
        layout::textBox(*this, "box", {}).onChange = [this] { ++changes; };
    }
    std::string log;
    int changes = 0;
};

// A window that closes itself while it loads.
class GoneAtOnce : public Form {
public:
    explicit GoneAtOnce(Desktop& d) : Form(d, "gone") {}
    void load() override { close(); }
};

struct DesktopTest : ::testing::Test {
    DesktopTest() {
        desktop.registerWindow("ticker", [](Desktop& d) { return std::make_unique<Ticker>(d); });
        desktop.registerWindow("other",
                               [](Desktop& d) { return std::make_unique<Form>(d, "other"); });
    }
    TestDesktop desktop;
};

TEST_F(DesktopTest, TimersFireInDeadlineOrderAndOffDropsThePendingTick) {
    auto& t = static_cast<Ticker&>(*desktop.start("ticker"));
    t.timer("fast").setEnabled(true);
    t.timer("slow").setEnabled(true);
    // Fast is due at 1000, 2000 and 3000, and slow at 3000, which gives ffSf. Slow then turns
    // itself off.
    desktop.advance(3000);
    EXPECT_EQ(t.log, "ffSf"); // at 3000 ms both are due: the one turned on first fires first
    desktop.advance(500);
    // At 3500, fast's next tick is due at 4000. Turning it off drops that tick, so the 5000 ms
    // that follow add nothing.
    t.timer("fast").setEnabled(false);
    desktop.advance(5000);
    EXPECT_EQ(t.log, "ffSf");
}

TEST_F(DesktopTest, EnablingAnOffTimerStartsItsIntervalAfresh) {
    auto& t = static_cast<Ticker&>(*desktop.start("ticker"));
    t.timer("fast").setEnabled(true);
    desktop.advance(900);
    t.timer("fast").setEnabled(false);
    // Re-enabling at 900 moves the next tick to 1900, not 1000, so nothing fires by 1800 and f
    // appears at 1900.
    t.timer("fast").setEnabled(true);
    desktop.advance(900);
    EXPECT_EQ(t.log, "");
    desktop.advance(100);
    EXPECT_EQ(t.log, "f");
}

TEST_F(DesktopTest, ChangeHandlerFiresOnlyOnRealChanges) {
    auto& t = static_cast<Ticker&>(*desktop.start("ticker"));
    t.control("box").setText("1");
    // The second "1" equals the current text and is not counted; the empty text is a real change,
    // making two.
    t.control("box").setText("1");
    t.control("box").setText("");
    EXPECT_EQ(t.changes, 2);
}

TEST_F(DesktopTest, OpeningAnOpenWindowKeepsItAndClosingDiscardsIt) {
    auto* first = static_cast<Ticker*>(desktop.start("ticker"));
    // The other window keeps the program running after ticker closes.
    desktop.start("other");
    first->log = "kept";
    first->hide();
    // Starting an already open window returns the same object, shows it again and keeps its state.
    EXPECT_EQ(desktop.start("ticker"), first);
    EXPECT_TRUE(first->visible());
    EXPECT_EQ(first->log, "kept");
    first->timer("fast").setEnabled(true);
    first->close();
    desktop.advance(5000); // no tick reaches a closed window
    // A closed window is discarded, so starting it again builds a new Ticker with an empty log.
    auto* again = static_cast<Ticker*>(desktop.start("ticker"));
    EXPECT_EQ(again->log, "");
    EXPECT_FALSE(desktop.ended());
}

TEST_F(DesktopTest, ProgramEndsWhenTheLastWindowCloses) {
    desktop.start("ticker")->close();
    EXPECT_TRUE(desktop.ended());
    // Once the program has ended, start opens nothing and returns null.
    EXPECT_EQ(desktop.start("ticker"), nullptr);
}

TEST_F(DesktopTest, HandingOverFromTheLastWindowEndsTheProgramOnlyIfNothingOpens) {
    const std::pair<const char*, bool> cases[] = {{"other", false}, {"gone", true}};
    for (const auto& [next, ends] : cases) {
        SCOPED_TRACE(next);
        TestDesktop d;
        d.registerWindow("other", [](Desktop& dd) { return std::make_unique<Form>(dd, "other"); });
        d.registerWindow("lone", [](Desktop& dd) { return std::make_unique<Form>(dd, "lone"); });
        // A window that closes itself while it loads: nothing is left open.
        d.registerWindow("gone", [](Desktop& dd) { return std::make_unique<GoneAtOnce>(dd); });
        Form& lone = *d.start("lone");
        // closeAndShow closes the current window before opening the next. The program ends only
        // when the next window also leaves nothing open, as gone does by closing itself during
        // load.
        d.closeAndShow(lone, next);
        EXPECT_TRUE(lone.closed());
        EXPECT_EQ(d.ended(), ends);
    }
}

TEST_F(DesktopTest, OpeningANameNoWindowHasIsAProgrammingError) {
    // Opening a name that no factory was registered under throws logic_error rather than returning
    // null.
    EXPECT_THROW(desktop.open("no such window"), std::logic_error);
}

} // namespace
} // namespace shuhai
