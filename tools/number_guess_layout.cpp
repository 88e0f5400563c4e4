// SPDX-License-Identifier: GPL-3.0-or-later
// The number-guessing game's controls and menu in their design state.

#include "tools/number_guess_window.h"
#include "ui/layout.h"
#include "ui/window_names.h"

namespace shuhai {

using namespace layout;

namespace {
// Width of the form in pixels, passed to setSize in build().
constexpr int kWidth = 520;
// Nine digits reach 999999999, which is exactly kWidestRange, the widest range takeRange accepts.
constexpr int kBoxLimit = 9; // characters a range or guess box takes
} // namespace

// Every control is created here, so all pointer members are set before any handler can run.
NumberGuessWindow::NumberGuessWindow(Desktop& desktop) : Form(desktop, windows::numberGuess) {
    build();
}

// The three builders must run before the tab loop below, because that loop dereferences the
// pointers they fill in. The menu must also exist before enableMenu touches its entries.
void NumberGuessWindow::build() {
    setCaption("猜数游戏V2.1");
    setSize(kWidth, 318);
    setStyle({.maximiseButton = false});
    buildRangeRows();
    buildPlayRows();
    buildMenu();
    add(ControlKind::StatusBar, "sbStatusBar");
    // The timer fires every 1000 ms, and each firing runs tick() to take one second off the box.
    // start() turns it on; hit(), timeOut() and restart() turn it off.
    countdown_ = &addTimer("Timer1", 1000);
    countdown_->onTick = [this] { tick(); };

    // Tab order runs 1 to 8 through the range boxes, the three difficulties, Start, the guess box
    // and the guess button. switchToPlay and restart later move tab stops between the set-up and
    // play controls.
    int index = 1;
    for (Control* c : {lowerEnd_, upperEnd_, options_[0], options_[1], options_[2], startButton_,
                       guessBox_, guessButton_})
        c->setTabIndex(index++);
}

void NumberGuessWindow::buildRangeRows() {
    label(*this, "Label1(6)", "请输入范围：    从", {16, 16, 150, 24});
    lowerEnd_ = &textBox(*this, "Text8", {168, 14, 100, 26});
    label(*this, "Label1(7)", "到", {276, 16, 24, 24});
    upperEnd_ = &textBox(*this, "Text9", {300, 14, 100, 26});
    lowerEnd_->setAccessibleName("范围下限");
    upperEnd_->setAccessibleName("范围上限");
    // These handlers keep LowBound and HighBound in step with the typing, so upperEndChanged can
    // compare both ends before Start is pressed.
    lowerEnd_->onChange = [this] { lowerEndChanged(); };
    upperEnd_->onChange = [this] { upperEndChanged(); };
    // The white back colour marks these boxes as the editable part of set-up; switchToPlay turns
    // them to button face and restart turns them white again.
    for (Control* range : {lowerEnd_, upperEnd_}) {
        range->setBackColour(colours::white);
        range->setMaxLength(kBoxLimit);
        range->setNumeric(true);
        range->setAlign(Align::Centre);
    }

    label(*this, "Label1(4)", "请选择难度：", {16, 54, 100, 24});
    const struct {
        const char* option;
        const char* label;
        const char* caption;
        int x;
    } difficulties[] = {{"Option1", "Label1(9)", "初试手感", 118},
                        {"Option2", "Label1(8)", "尝试挑战", 224},
                        {"Option3", "Label1(5)", "这才刺激", 330}};
    // options_ holds three pointers, one for each row of difficulties.
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const auto& d = difficulties[i];
        options_[i] = &option(*this, d.option, {d.x, 54, 20, 24});
        options_[i]->setAccessibleName(d.caption);
        // Difficulty is 1-based (i = 0 gives 1), to match chooseDifficulty's choices[difficulty -
        // 1] and the cases in allowTime.
        const int difficulty = static_cast<int>(i) + 1;
        // difficulty is captured by value, since the loop variable i does not outlive the loop.
        options_[i]->onClick = [this, difficulty] { chooseDifficulty(difficulty); };
        // The caption label sits 22 pixels right of its 20-pixel-wide option.
        label(*this, d.label, d.caption, {d.x + 22, 54, 76, 24});
    }

    label(*this, "Label1(2)", "限时", {16, 94, 36, 24});
    // limit_ shows the limit computed by allowTime. tick() reads secondsLeft_'s text back as the
    // time remaining.
    limit_ = &textBox(*this, "Text2", {54, 92, 60, 26});
    label(*this, "Label1(3)", "秒", {118, 94, 20, 24});
    // These two are kept as pointers because hit() rewords and recolours them and restart() puts
    // them back.
    leftWord_ = &label(*this, "Label1(0)", "剩余", {160, 94, 36, 24});
    secondsLeft_ = &textBox(*this, "Text1", {198, 92, 60, 26});
    secondsWord_ = &label(*this, "Label1(1)", "秒", {262, 94, 20, 24});
    limit_->setAccessibleName("限时");
    secondsLeft_->setAccessibleName("剩余秒数");
    secondsLeft_->setLiveRegion(kCountdownRegion);
    // Both boxes are display-only: disabled, locked and out of the tab order, so their text is set
    // by code.
    for (Control* shown : {limit_, secondsLeft_}) {
        shown->setEnabled(false);
        shown->setBackColour(colours::buttonFace);
        shown->setLocked(true);
        shown->setTabStop(false);
        shown->setAlign(Align::Centre);
    }

    // Start stays disabled until upperEndChanged sees two ends more than 1 apart.
    startButton_ = &button(*this, "Command1", "Start", {404, 86, 100, 36});
    startButton_->setEnabled(false);
    startButton_->onClick = [this] { start(); };
}

void NumberGuessWindow::buildPlayRows() {
    label(*this, "Label2(1)", "在", {16, 140, 20, 24});
    // low_ and high_ show the interval that guess() narrows; their colours mark which end moved
    // last.
    low_ = &textBox(*this, "Text3", {38, 138, 120, 26});
    label(*this, "Label2(9)", "与", {164, 140, 20, 24});
    high_ = &textBox(*this, "Text4", {186, 138, 120, 26});
    label(*this, "Label2(0)", "之间……", {312, 140, 80, 24});
    low_->setAccessibleName("区间下限");
    high_->setAccessibleName("区间上限");
    for (Control* end : {low_, high_}) {
        end->setEnabled(false);
        end->setLocked(true);
        end->setTabStop(false);
        end->setForeColour(colours::blue);
        end->setAlign(Align::Centre);
    }

    // Every remark is written into this box through setMessage, under the kVerdictRegion live
    // region.
    message_ = &textBox(*this, "Text7", {16, 176, 488, 76});
    message_->setMultiLine(true);
    message_->setLocked(true);
    message_->setTabStop(false);
    message_->setForeColour(colours::yellow);
    message_->setBackColour(colours::black);
    message_->setFont({11, true});
    message_->setText("                                  \r\n        感谢使用！祝你好运！\r\n");
    message_->setAccessibleName("提示");
    message_->setLiveRegion(kVerdictRegion);

    label(*this, "Label2(8)", "猜数第", {16, 270, 50, 24});
    // count_ shows GuessCount, which guess(), hit() and timeOut() write.
    count_ = &textBox(*this, "Text6", {68, 268, 50, 26});
    label(*this, "Label2(3)", "次：     ", {122, 270, 50, 24});
    count_->setEnabled(false);
    count_->setBackColour(colours::buttonFace);
    count_->setLocked(true);
    count_->setTabStop(false);
    count_->setAlign(Align::Centre);
    count_->setAccessibleName("猜数次数");

    // hit() clears this prompt and timeOut() turns it into the label over the revealed secret;
    // lockSetUp restores it at the next Start.
    prompt_ = &label(*this, "Label2(2)", "请输入", {184, 270, 56, 24});
    prompt_->setForeColour(colours::blue);
    guessBox_ = &textBox(*this, "Text5", {242, 268, 120, 26});
    // The guess box stays disabled until switchToPlay, so no guess can be typed before a secret is
    // drawn.
    guessBox_->setEnabled(false);
    guessBox_->setBackColour(colours::buttonFace);
    guessBox_->setTabStop(false);
    guessBox_->setMaxLength(kBoxLimit);
    guessBox_->setNumeric(true);
    guessBox_->setAlign(Align::Centre);
    guessBox_->setAccessibleName("猜数");

    // As the default button it takes Enter, so typing a number and pressing Enter submits the
    // guess.
    guessButton_ = &button(*this, "Command2", "Continue", {404, 262, 100, 36});
    guessButton_->setEnabled(false);
    guessButton_->setTabStop(false);
    guessButton_->onClick = [this] { guess(); };
    setDefaultButton(guessButton_);
}

// lockSetUp disables both entries for the length of a game; hit() and timeOut() enable them again.
void NumberGuessWindow::buildMenu() {
    menu(*this, "mnuFile", "控制器(&C)");
    // Ctrl+N runs restart(), which returns the controls to their set-up state.
    newGameEntry_ = &entry(*this, "mnuFile", "mnuFileNew", "重新开始(&N)", "Ctrl+N");
    newGameEntry_->onClick = [this] { restart(); };
    separator(*this, "mnuFile", "mnuSep1");
    exitEntry_ = &entry(*this, "mnuFile", "mnuFileExit", "返回(&X)", "Ctrl+X");
    exitEntry_->onClick = [this] { leave(); };
}

} // namespace shuhai
