// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told without asking: the remark boxes at once, the countdowns only
// in their last seconds, through whole runs on the virtual clock.

#include "tests/drills/drill_fixture.h"
#include "ui/live_region.h"

#include <string>
#include <vector>

namespace shuhai {
namespace {

TEST(LiveRegionTest, ACountdownSpeaksOnlyItsLastWholeSeconds) {
    const struct {
        const char* text;
        bool countdown; // announced by kCountdownRegion
        bool verdict;   // announced by kVerdictRegion
    } cases[] = {
        {"30", false, true},  {"6", false, true},  {"5", true, true},    {"1", true, true},
        {"0", false, true},   {"-1", false, true}, {"5.5", false, true}, {" 5", false, true},
        {"END", false, true}, {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(kCountdownRegion.announces(c.text), c.countdown);
        EXPECT_EQ(kVerdictRegion.announces(c.text), c.verdict);
        EXPECT_FALSE(LiveRegion{}.announces(c.text));
    }
}

struct LiveRegionsTest : DrillFixture {
    // Runs the virtual clock a second at a time and keeps each text of the box that its live
    // region announces, until `done` holds or `seconds` have passed.
    template <typename Done>
    std::vector<std::string> announcedWhile(const Control& box, int seconds, Done done) {
        std::vector<std::string> heard;
        for (int i = 0; i < seconds && !done(); ++i) {
            desktop.advance(1000);
            if (box.liveRegion().announces(box.text()))
                heard.push_back(box.text());
        }
        return heard;
    }
};

TEST_F(LiveRegionsTest, EveryDrillSaysItsRemarksAtOnceAndOnlyTheLastSecondsOfItsCountdown) {
    const std::vector<std::string> lastSeconds = {"5", "4", "3", "2", "1"};
    for (const char* button : {"Command4", "Command5", "Command6", "Command7", "Command8",
                               "Command9", "Command10", "Command11", "Command12"}) {
        SCOPED_TRACE(button);
        openDrill(button);
        EXPECT_EQ(remarkBox().liveRegion().liveness, Liveness::Assertive);
        customise({"10", "3", "30", "0"});
        pressStart();
        const auto heard =
            announcedWhile(secondsBox(), 40, [&] { return remarkBox().text() == "时间到！"; });
        EXPECT_EQ(heard, lastSeconds);
        EXPECT_TRUE(remarkBox().liveRegion().announces(remarkBox().text()));
        // The count and the question number change too, but say nothing by themselves.
        for (const Control* quiet : {&countBox(), &numberBox(), &answerBox(), &scoreBox()})
            EXPECT_EQ(quiet->liveRegion().liveness, Liveness::Off) << quiet->name();
        returnToMain();
    }
}

TEST_F(LiveRegionsTest, TheGuessingGameCountsDownAloudOnlyAtTheEndAndNeverSpeaksTheTimeUsed) {
    Form& game = *desktop.start("numberguess");
    Control& seconds = game.control("Text1");
    Control& message = game.control("Text7");
    const auto play = [&](float secret) {
        desktop.type(game, "Text8", "1");
        desktop.type(game, "Text9", "100");
        desktop.scriptedRandom().script({secret});
        desktop.click(game, "Command1");
    };
    play(0.505f); // 51
    EXPECT_GT(std::stoi(seconds.text()), 5);
    const auto heard = announcedWhile(seconds, 200, [&] { return seconds.text() == "END"; });
    EXPECT_EQ(heard, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_TRUE(message.liveRegion().announces(message.text()));
    EXPECT_EQ(message.liveRegion().liveness, Liveness::Assertive);

    // A win within a few seconds shows the seconds used, a small number that is no countdown.
    desktop.click(game, "mnuFileNew");
    play(0.505f);
    desktop.advance(2000);
    desktop.type(game, "Text5", "51");
    desktop.click(game, "Command2");
    EXPECT_EQ(seconds.text(), "2");
    EXPECT_FALSE(seconds.liveRegion().announces(seconds.text()));
    EXPECT_TRUE(message.liveRegion().announces(message.text()));
    // The next game counts down aloud again.
    desktop.click(game, "mnuFileNew");
    play(0.505f);
    EXPECT_EQ(seconds.liveRegion(), kCountdownRegion);
}

} // namespace
} // namespace shuhai
