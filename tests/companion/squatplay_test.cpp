// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/companion/companion_fixture.h"

#include <set>

namespace shuhai::companion {
namespace {

// The tests that click no speed rely on this being the starting beat. It equals the beat of speed1
// in the speed test.
constexpr std::int64_t kMiddleBeat = 1400;

struct SquatPlayTest : CompanionFixture {
    SquatPlayTest() { open("squatplay"); }
    // Reads the number on show as an int; std::stoi throws if the text holds no digits.
    int shown() const { return std::stoi(text("shown")); }
    // Answers the number on show and waits for the next beat.
    void answer(bool squat, std::int64_t beat = kMiddleBeat) {
        click(squat ? "squat" : "stand");
        desktop.advance(beat);
    }
};

// Each set holds every number up to its last one that is a multiple of the chosen digit or
// contains it. For 3, that adds 13 and 23 to the multiples; for 7, it adds 17 and 27.
TEST_F(SquatPlayTest, SquatForMultiplesAndForTheDigitStandForTheRest) {
    struct Case {
        int chosen;
        std::set<int> squats; // up to the last one a round of this test plays
    };
    const Case cases[] = {
        {3, {3, 6, 9, 12, 13, 15, 18, 21, 23, 24, 27, 30}},
        {7, {7, 14, 17, 21, 27, 28, 35}},
        {9, {9, 18, 19, 27, 29, 36}},
    };
    for (const Case& c : cases) {
        const int chosen = c.chosen;
        SCOPED_TRACE(chosen);
        // The number buttons start at 3, so number0 picks 3, number4 picks 7 and number6 picks 9.
        click(("number" + std::to_string(chosen - 3)).c_str());
        EXPECT_EQ(text("rule"), "规则：是 " + std::to_string(chosen) + " 的倍数或含有数字 " +
                                    std::to_string(chosen) + " 的按“蹲”，其余的按“站”。");
        click("start");
        // Each right answer adds one to the score, so after answering 1 to last correctly the
        // score equals last.
        const int last = *c.squats.rbegin();
        for (int n = 1; n <= last; ++n) {
            ASSERT_EQ(shown(), n);
            answer(c.squats.count(n) > 0);
        }
        EXPECT_EQ(text("score"), "本局：" + std::to_string(last));
        desktop.advance(kMiddleBeat); // no answer for the next one ends the round
        // Once the round has ended, the squat button is disabled and the score keeps its last
        // value.
        EXPECT_FALSE(form->control("squat").enabled());
        EXPECT_EQ(text("score"), "本局：" + std::to_string(last));
    }
}

// Six right stands reach 6, and standing on 7 ends the round there. A first round sets the best
// score, the start button is relabelled, and the number buttons become usable again.
TEST_F(SquatPlayTest, AWrongPressOrAMissedBeatEndsTheRoundAndTheBestScoreStays) {
    click("number4"); // 7
    click("start");
    for (int n = 1; n <= 6; ++n)
        answer(false);
    click("stand"); // 7 squats
    EXPECT_EQ(message(),
              "按错了：7 是 7 的倍数，又含有数字 7，应该蹲。本局数到 6。这是本次的最好成绩！");
    EXPECT_EQ(text("best"), "本次最好成绩：6");
    EXPECT_EQ(text("start"), "再来一局");
    EXPECT_TRUE(form->control("number0").enabled());

    click("start");
    EXPECT_EQ(text("score"), "本局：0");
    answer(false);
    desktop.advance(kMiddleBeat); // 2 goes by without a press
    EXPECT_EQ(message(), "漏了一拍：2 既不是 7 的倍数，也不含数字 7，应该站。本局数到 1。");
    // A round of 1 does not replace the best of 6.
    EXPECT_EQ(text("best"), "本次最好成绩：6");
    // After a round ends, no further beats move the count on.
    desktop.advance(10 * kMiddleBeat);
    EXPECT_EQ(text("shown"), "2");
}

// The number changes exactly at the beat and not one step before it. Of the two presses on 1, only
// the first one (stand) counts, so 1 is answered right, 2 is missed, and the score stays at 1.
TEST_F(SquatPlayTest, TheBeatFollowsTheChosenSpeedAndOnePressCountsPerNumber) {
    struct Case {
        const char* speed;
        std::int64_t beat;
    };
    const Case cases[] = {{"speed0", 2000}, {"speed1", 1400}, {"speed2", 900}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        click(c.speed);
        click("start");
        // The speed can't be changed while a round is running.
        EXPECT_FALSE(form->control("speed0").enabled());
        click("stand");
        click("squat"); // a second press on the same number is ignored
        desktop.advance(c.beat - 1);
        EXPECT_EQ(shown(), 1);
        desktop.advance(1);
        EXPECT_EQ(shown(), 2);
        desktop.advance(c.beat); // missed
        EXPECT_EQ(text("score"), "本局：1");
    }
}

TEST_F(SquatPlayTest, TheKeysDAndZAnswerLikeTheButtons) {
    EXPECT_EQ(form->control("squatKey").shortcut(), "D");
    EXPECT_EQ(form->control("standKey").shortcut(), "Z");
    EXPECT_EQ(message(), "选好数字和节拍，按“开始”。每个数字出现后，要在下一拍之前按“蹲”或“站”。");
    // Before a round starts, a key press changes neither the score nor the start button.
    click("standKey"); // nothing to answer yet
    EXPECT_EQ(text("score"), "本局：0");
    EXPECT_TRUE(form->control("start").enabled());
    click("number0"); // 3
    click("start");
    // With 3 chosen, the presses stand on 1, stand on 2 and squat on 3, so the score reaches 3.
    click("standKey");
    desktop.advance(kMiddleBeat);
    click("standKey");
    desktop.advance(kMiddleBeat);
    click("squatKey");
    EXPECT_EQ(text("score"), "本局：3");
}

} // namespace
} // namespace shuhai::companion
