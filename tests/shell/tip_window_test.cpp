// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tip_preference.h"
#include "tests/shell/shell_fixture.h"

namespace shuhai {
namespace {

// The first field is the text before the first comma or line end, with leading spaces dropped and
// surrounding quotes removed; spaces inside the quotes stay, and an empty file gives an empty
// field.
TEST(TipPreference, FirstFieldOfTheFile) {
    EXPECT_EQ(firstField("\"2.71828\"\r\n"), "2.71828");
    EXPECT_EQ(firstField("2.71828\r\n"), "2.71828");
    EXPECT_EQ(firstField("  3.1416,x"), "3.1416");
    EXPECT_EQ(firstField("\" 0\""), " 0");
    EXPECT_EQ(firstField(""), "");
}

struct StartCase {
    const char* file; // nullptr: no file
    // Whether start-up opens the kaishi window and hides the panel behind it.
    bool tipShown;
    // Whether the never-again and every-start buttons show; the start button shows exactly when
    // they do not.
    bool choicesShown;
};

using TipWindowTest = ShellFixture;

TEST_F(TipWindowTest, StartUpFollowsThePreference) {
    // Only the never-again value, quoted or bare, skips the tip, and only the every-start value
    // shows it with the single start button. 3.14160 differs from 3.1416 only as text, so the
    // field is not matched by numeric value; like a missing, empty or unreadable file, it falls
    // back to the full choices.
    const StartCase cases[] = {
        {"\"2.71828\"\r\n", false, false},
        {"2.71828", false, false},
        {"\"0\"\r\n", true, true},
        {"\"3.1416\"\r\n", true, false},
        {nullptr, true, true},
        {"", true, true},
        {"\"3.14160\"\r\n", true, true},
        {"\x01\xff garbage", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        testing::TestDesktop desktop;
        registerShellWindows(desktop);
        if (c.file)
            desktop.files["Kestrel.SWC"] = c.file;
        Form& main = *desktop.start("Main");
        EXPECT_EQ(main.visible(), !c.tipShown);
        Form* tip = desktop.find("kaishi");
        // ASSERT ends the case when the window's presence is wrong, before its buttons are read.
        ASSERT_EQ(tip != nullptr, c.tipShown);
        EXPECT_EQ(desktop.cues.size(), 1u); // the greeting plays either way
        if (tip) {
            EXPECT_EQ(tip->control(tipWindow::neverAgainButton).visible(), c.choicesShown);
            EXPECT_EQ(tip->control(tipWindow::everyStartButton).visible(), c.choicesShown);
            EXPECT_EQ(tip->control(tipWindow::startButton).visible(), !c.choicesShown);
        }
    }
}

// Each choice writes its value in quotes ending in a CR LF pair, closes the tip and shows the
// panel.
TEST_F(TipWindowTest, EachChoiceWritesItsValueAndShowsThePanel) {
    const std::pair<const char*, const char*> cases[] = {
        {tipWindow::neverAgainButton, "\"2.71828\"\r\n"},
        {tipWindow::nextStartButton, "\"0\"\r\n"},
        {tipWindow::everyStartButton, "\"3.1416\"\r\n"}};
    for (const auto& [button, bytes] : cases) {
        SCOPED_TRACE(button);
        testing::TestDesktop desktop;
        registerShellWindows(desktop);
        // No file is set, so the tip opens with every choice shown.
        Form& main = *desktop.start("Main");
        desktop.click(*desktop.find("kaishi"), button);
        EXPECT_EQ(desktop.files["Kestrel.SWC"], bytes);
        EXPECT_EQ(desktop.find("kaishi"), nullptr);
        EXPECT_TRUE(main.visible());
    }
}

TEST_F(TipWindowTest, StartButtonAndCloseCommandLeaveTheFileAlone) {
    // The every-start value shows the start button; pressing it must not rewrite the file.
    Form& main = startWith("\"3.1416\"\r\n");
    desktop.click(*window("kaishi"), tipWindow::startButton);
    EXPECT_EQ(desktop.files["Kestrel.SWC"], "\"3.1416\"\r\n");
    EXPECT_TRUE(main.visible());

    testing::TestDesktop other;
    registerShellWindows(other);
    other.files["Kestrel.SWC"] = "\"0\"\r\n";
    Form& panel = *other.start("Main");
    // Closing the tip by its close box, with all choices shown, neither writes the file nor leaves
    // the panel hidden.
    other.pressCloseBox(*other.find("kaishi"));
    EXPECT_EQ(other.files["Kestrel.SWC"], "\"0\"\r\n");
    EXPECT_TRUE(panel.visible());
}

TEST_F(TipWindowTest, AChoiceThatCannotBeSavedIsToldAndTheFileStaysAsItWas) {
    // "下次启动提示我" is what the old file says anyway, so only the other two are told.
    const std::pair<const char*, bool> cases[] = {{tipWindow::neverAgainButton, true},
                                                  {tipWindow::nextStartButton, false},
                                                  {tipWindow::everyStartButton, true}};
    for (const auto& [button, told] : cases) {
        SCOPED_TRACE(button);
        testing::TestDesktop desktop;
        registerShellWindows(desktop);
        desktop.files["Kestrel.SWC"] = "\"0\"\r\n";
        Form& main = *desktop.start("Main");
        // Writes fail only from here on, so start-up still reads the file and only the choice's
        // own write fails.
        desktop.failWrites = true;
        desktop.click(*desktop.find("kaishi"), button);
        EXPECT_EQ(desktop.files["Kestrel.SWC"], "\"0\"\r\n");
        ASSERT_EQ(desktop.messages.size(), told ? 1u : 0u);
        if (told) {
            EXPECT_EQ(desktop.messages[0].text, "无法保存您的选择：提示设置文件 Kestrel.SWC "
                                                "不能写入，下次启动时仍按原来的设置提示。");
            EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
        }
        // A failed save changes nothing else: the panel still shows and the program keeps running.
        EXPECT_TRUE(main.visible());
        EXPECT_FALSE(desktop.ended());
    }
}

TEST_F(TipWindowTest, LeavingAfterThePanelClosedStartsThePanelUpAfreshBehindANewTip) {
    // The panel can be gone while the tip window is open: another window showed it, and the
    // learner closed it with its close box.
    Form& main = startWith("\"0\"\r\n");
    Form* tip = window("kaishi");
    desktop.close(main);
    // The file still holds the value that shows the tip, so the panel started afresh by this
    // choice opens a new tip window and stays hidden behind it.
    desktop.click(*tip, tipWindow::nextStartButton);
    Form* panel = window("Main");
    Form* newTip = window("kaishi");
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(newTip, nullptr);
    EXPECT_NE(newTip, tip);
    EXPECT_TRUE(newTip->visible());
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(desktop.ended());
}

TEST_F(TipWindowTest, InstructionsRevealTheirReturnByClickOrAfterThirtySeconds) {
    for (bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "click" : "wait");
        testing::TestDesktop desktop;
        registerShellWindows(desktop);
        desktop.files["Kestrel.SWC"] = "\"2.71828\"\r\n";
        Form& main = *desktop.start("Main");
        desktop.click(main, panel::instructionsEntry);
        EXPECT_FALSE(main.visible());
        // While the instructions are open, their entry on the panel is disabled and the panel is
        // hidden.
        EXPECT_FALSE(main.control(panel::instructionsEntry).enabled());
        Form& ins = *desktop.find("ins");
        // At 29999 ms the return button is still hidden; one more millisecond, or a click on the
        // hint label, reveals it and stops Timer1.
        desktop.advance(29999);
        EXPECT_FALSE(ins.control(instructions::returnButton).visible());
        if (byClick)
            desktop.click(ins, instructions::hintLabel);
        else
            desktop.advance(1);
        EXPECT_TRUE(ins.control(instructions::returnButton).visible());
        EXPECT_FALSE(ins.timer("Timer1").enabled());
        // Enter closes the instructions and shows the panel again.
        desktop.pressEnter(ins);
        EXPECT_EQ(desktop.find("ins"), nullptr);
        EXPECT_TRUE(main.visible());
    }
}

TEST_F(TipWindowTest, ClosingTheInstructionsByTheDesktopReturnsToThePanel) {
    Form& main = startWith("\"2.71828\"\r\n");
    desktop.click(main, panel::instructionsEntry);
    desktop.pressCloseBox(*window("ins"));
    EXPECT_TRUE(main.visible());
    EXPECT_EQ(window("ins"), nullptr);
}

} // namespace
} // namespace shuhai
