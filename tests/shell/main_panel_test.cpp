// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/shell_fixture.h"
#include "ui/window_names.h"

#include <set>

namespace shuhai {
namespace {

using MainPanelTest = ShellFixture;
// Preference content that the tip window's never-again choice writes; starting with it skips the
// tip window, so the panel is visible as soon as start returns.
const char* const kNoTip = "\"2.71828\"\r\n";

// Right after start no button is the default, and the tab order holds twelve controls from
// Command1 to Command13 with Command3 left out.
TEST_F(MainPanelTest, StartsWithItsControlsAndMenus) {
    Form& main = startWith(kNoTip);
    EXPECT_EQ(main.caption(), "数海飞鹰 增强版");
    EXPECT_TRUE(main.visible());
    EXPECT_EQ(main.defaultButton(), nullptr);
    std::vector<std::string> order;
    for (Control* c : main.tabOrder())
        order.push_back(c->name());
    EXPECT_EQ(order,
              (std::vector<std::string>{"Command1", "Command2", "Command4", "Command5", "Command6",
                                        "Command7", "Command8", "Command9", "Command10",
                                        "Command11", "Command12", "Command13"}));
    EXPECT_EQ(main.control(panel::randomEntry).shortcut(), "Ctrl+S");
    EXPECT_EQ(main.control(panel::aboutEntry).accessibleName(), "关于(A)");
}

TEST_F(MainPanelTest, TheRecordEntryFollowsRandomPracticeAndOpensTheRecordBesideThePanel) {
    // The record window is registered as a bare Form before start, so the test checks only that
    // the entry opens and closes a window of that name.
    desktop.registerWindow(windows::record,
                           [](Desktop& d) { return std::make_unique<Form>(d, windows::record); });
    Form& main = startWith(kNoTip);
    std::vector<std::string> entries;
    // Keeping only the children of mnuFile, in the order controls() gives them, puts the record
    // entry right after the random-practice entry and before the separator.
    for (const auto& c : main.controls())
        if (c->parentMenu() == "mnuFile")
            entries.push_back(c->name());
    EXPECT_EQ(entries, (std::vector<std::string>{"mnuFileStart", "mnuFileRecord", "mnuFileSep",
                                                 "mnuFileExit"}));
    const Control& entry = main.control("mnuFileRecord");
    EXPECT_EQ(entry.text(), "学习记录(&R)");
    EXPECT_EQ(entry.shortcut(), "Ctrl+R");
    // Three rounds show that each click opens a record window again after the last one was closed,
    // and that, unlike a drill button, it leaves the panel shown.
    for (int i = 0; i < 3; ++i) {
        desktop.click(main, "mnuFileRecord");
        Form* record = window(windows::record);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->visible());
        EXPECT_TRUE(main.visible());
        desktop.pressCloseBox(*record);
        EXPECT_EQ(window(windows::record), nullptr);
    }
}

// Each start scripts one random value, (i % 3) / 3 + 0.1: 0.1, about 0.433 or about 0.767, one in
// each third of [0, 1). Between them the sixty starts must yield all three greeting cues.
TEST_F(MainPanelTest, EveryGreetingCueOccursOverManyStarts) {
    std::set<std::string> greetings;
    for (int i = 0; i < 60; ++i) {
        testing::TestDesktop d;
        registerShellWindows(d);
        d.files["Kestrel.SWC"] = kNoTip;
        d.scriptedRandom().script({static_cast<float>(i % 3) / 3.0f + 0.1f});
        d.start("Main");
        ASSERT_EQ(d.cues.size(), 1u);
        greetings.insert(d.cues[0]);
    }
    EXPECT_EQ(greetings, (std::set<std::string>{"sound\\1.wav", "sound\\2.wav", "sound\\3.wav"}));
}

TEST_F(MainPanelTest, DrillButtonHidesThePanelAndReturnShowsItUnchanged) {
    Form& main = startWith(kNoTip);
    // The greeting from start is cleared so that the one cue left is the drill button's own.
    desktop.cues.clear();
    desktop.click(main, panel::additionButton);
    EXPECT_EQ(desktop.cues, std::vector<std::string>{"sound\\Tada.wav"});
    EXPECT_FALSE(main.visible());
    Form& drill = *window("kjia");
    EXPECT_TRUE(drill.visible());
    desktop.click(drill, "mnuFileExit");
    EXPECT_TRUE(main.visible());
    EXPECT_EQ(window("kjia"), nullptr);
    EXPECT_EQ(desktop.cues.size(), 1u); // showing the panel again plays nothing
}

TEST_F(MainPanelTest, AnOpenDrillIsBroughtForwardUnchanged) {
    Form& main = startWith(kNoTip);
    desktop.click(main, panel::additionButton);
    Form& drill = *window("kjia");
    desktop.click(drill, "Option1");
    // Showing the panel directly leaves the drill open, so the second press must bring back the
    // same Form, still holding its state from the Option1 click.
    main.show(); // as the tools hub's return button does
    desktop.click(main, panel::additionButton);
    EXPECT_EQ(window("kjia"), &drill);
    EXPECT_EQ(drill.control("Text8").text(), "10");
}

TEST_F(MainPanelTest, DrillsNotYetAvailableLeaveThePanelShown) {
    Form& main = startWith(kNoTip);
    // Unlike the addition button, the tools button hides nothing.
    desktop.click(main, panel::toolsButton);
    EXPECT_TRUE(main.visible());
}

TEST_F(MainPanelTest, RandomPracticeRelabelsAndOpensEveryDrill) {
    for (const char* trigger : {panel::randomButton, panel::randomEntry}) {
        SCOPED_TRACE(trigger);
        testing::TestDesktop d;
        registerShellWindows(d);
        registerDrillWindows(d);
        d.files["Kestrel.SWC"] = kNoTip;
        Form& main = *d.start("Main");
        std::set<std::string> opened;
        for (int i = 0; i < 9; ++i) {
            // (i + 0.5) / 9 is the middle of the i-th ninth of [0, 1), from about 0.056 for i = 0
            // to about 0.944 for i = 8; the nine rounds must open nine different drills.
            d.scriptedRandom().script({(static_cast<float>(i) + 0.5f) / 9.0f});
            d.click(main, trigger);
            EXPECT_FALSE(main.visible());
            // Any open form other than the panel is taken as the drill just opened; leaving it
            // through its exit entry must show the panel again before the next round.
            for (Form* f : d.openForms())
                if (f != &main) {
                    opened.insert(f->name());
                    d.click(*f, "mnuFileExit");
                }
            EXPECT_TRUE(main.visible());
        }
        // After a random run the button reads Again, the bye button becomes the default and leads
        // the tab order, and the random button drops out of the tab order.
        EXPECT_EQ(main.control(panel::randomButton).text(), "Again");
        EXPECT_EQ(main.control(panel::randomEntry).text(), "开始随机练习(&S)");
        EXPECT_EQ(main.defaultButton(), &main.control(panel::byeButton));
        EXPECT_EQ(main.tabOrder().front()->name(), panel::byeButton);
        for (Control* c : main.tabOrder())
            EXPECT_NE(c->name(), panel::randomButton);
        EXPECT_EQ(opened, (std::set<std::string>{"kjia", "kjian", "kcheng", "kchu", "kchengfang",
                                                 "kkaifang", "kjieche", "kplzh", "kjiefangcheng"}));
    }
}

TEST_F(MainPanelTest, LeavingPlaysTheGoodbyeAndClosesEverything) {
    for (const char* trigger : {panel::byeButton, panel::exitEntry}) {
        SCOPED_TRACE(trigger);
        testing::TestDesktop d;
        registerShellWindows(d);
        d.files["Kestrel.SWC"] = kNoTip;
        Form& main = *d.start("Main");
        // The about entry opens the writer window, as CloseBoxClosesOnlyThePanel also shows, so
        // leaving must close windows besides the panel.
        d.click(main, panel::aboutEntry);
        d.click(main, panel::releaseNotesEntry);
        ASSERT_NE(d.find("writer"), nullptr);
        d.click(main, trigger);
        EXPECT_EQ(d.cues.back(), "sound\\Chimes.wav");
        EXPECT_TRUE(d.ended());
        EXPECT_TRUE(d.openForms().empty());
    }
}

TEST_F(MainPanelTest, CloseBoxClosesOnlyThePanel) {
    Form& main = startWith(kNoTip);
    desktop.click(main, panel::aboutEntry);
    // The writer window is still open, so the program goes on; showing Main again replays start-up
    // with its greeting, and only closing the last window ends the program.
    desktop.pressCloseBox(main);
    EXPECT_EQ(window("Main"), nullptr);
    EXPECT_FALSE(desktop.ended());
    const auto cues = desktop.cues.size();
    Form& again = *desktop.show("Main"); // the start-up steps run again
    EXPECT_TRUE(again.visible());
    EXPECT_EQ(desktop.cues.size(), cues + 1);
    desktop.pressCloseBox(again);
    desktop.pressCloseBox(*window("writer"));
    EXPECT_TRUE(desktop.ended());
}

} // namespace
} // namespace shuhai
