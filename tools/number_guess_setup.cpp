// SPDX-License-Identifier: GPL-3.0-or-later
// The number-guessing game's set-up: the range boxes, the difficulty, restart and return.

#include "core/number_reading.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "tools/number_guess_window.h"
#include "ui/desktop.h"
#include "ui/window_names.h"

#include <cmath>

namespace shuhai {

namespace {
// Shown when the range becomes usable and after restart().
const char* const kGoodLuck = "                                               祝你好运！";
} // namespace

void NumberGuessWindow::setMessage(const std::string& text) {
    message_->setText(text);
}

// Unlike the one-argument overload, this also sets the text colour, which otherwise stays as it
// was last set.
void NumberGuessWindow::setMessage(const std::string& text, Rgb colour) {
    message_->setForeColour(colour);
    message_->setText(text);
}

// Both entries always switch together.
void NumberGuessWindow::enableMenu(bool on) {
    newGameEntry_->setEnabled(on);
    exitEntry_->setEnabled(on);
}

void NumberGuessWindow::lowerEndChanged() {
    // A negative lower end only draws a warning and is kept, which is how takeRange can meet
    // ranges wider than kWidestRange.
    LowBound = readNumber(lowerEnd_->text());
    if (LowBound < 0)
        setMessage("    没必要从负数开始吧？请输入一个正整数!");
    // Flooring goes downwards: 3.7 becomes 3, but -2.5 becomes -3.
    if (!isWhole(LowBound)) {
        LowBound = std::floor(LowBound);
        lowerEnd_->setText(plainText(LowBound)); // runs this once more, for the whole number
    }
}

// Only a change of the upper end enables Start.
void NumberGuessWindow::upperEndChanged() {
    // Both tests below run in turn, so when both apply the second one decides Start's state. A
    // width above 1 is enough here; takeRange raises that to above 2.
    HighBound = readNumber(upperEnd_->text());
    if (HighBound < 0) {
        setMessage("    什么意思？用负数逗我啊？不跟你玩了！");
        startButton_->setEnabled(false);
    }
    if (LowBound < HighBound && HighBound - LowBound > 1) {
        setMessage(kGoodLuck);
        startButton_->setEnabled(true);
    }
}

// difficulty is 1 to 3, coming from the option handlers. It indexes choices and stays set across
// restarts.
void NumberGuessWindow::chooseDifficulty(int difficulty) {
    struct Choice {
        Rgb colour;
        const char* text;
    };
    static const Choice choices[] = {
        {colours::yellow,
         "   初来乍到，慢慢领悟吧，你可要注意技巧哟！                                "
         "祝你好运！"},
        {colours::green,
         "    不错嘛！有挑战的勇气！但愿你已经真正领悟了技巧，否则，要胜出可不容易的"
         "。                                  祝你好运！"},
        {colours::red,
         "   有刺激生活才有精彩！行！不过，这可不是开玩笑的哦。精神高度集中！！！      "
         "愿好运伴你前行！                   准备好了吗？"},
    };
    Difficulty = difficulty;
    const Choice& choice = choices[difficulty - 1];
    setMessage(choice.text, choice.colour);
}

// Returns the controls to set-up. Difficulty keeps its value, and prompt_ keeps any answer label
// until lockSetUp resets it at the next Start.
void NumberGuessWindow::restart() {
    for (Control* c : {lowerEnd_, upperEnd_, limit_, secondsLeft_, low_, high_, guessBox_, count_})
        c->setText("");
    // A range box that was empty already fires no change; both ends read 0 all the same.
    LowBound = 0;
    HighBound = 0;
    setMessage(kGoodLuck);
    for (Control* c : {secondsLeft_, low_, high_, guessBox_, count_, limit_})
        c->setEnabled(false);
    message_->setEnabled(true);
    guessButton_->setEnabled(false);
    // Start waits for a fresh change of the upper end.
    startButton_->setEnabled(false);
    for (Control* c : {lowerEnd_, upperEnd_}) {
        c->setBackColour(colours::white);
        c->setEnabled(true);
    }
    guessBox_->setForeColour(colours::black);
    guessBox_->setBackColour(colours::buttonFace);
    for (Control* c : {count_, secondsLeft_, limit_})
        c->setBackColour(colours::buttonFace);
    secondsLeft_->setForeColour(colours::black);
    for (Control* c : {leftWord_, secondsWord_})
        c->setForeColour(colours::black);
    leftWord_->setText("剩余");
    secondsWord_->setText("秒");
    for (Control* c : {lowerEnd_, upperEnd_, startButton_})
        c->setTabStop(true);
    for (Control* c : {guessBox_, guessButton_})
        c->setTabStop(false);
    countdown_->setEnabled(false);
    for (Control* c : options_) {
        c->setEnabled(true);
        c->setTabStop(true);
    }
}

// The hub is shown before this window closes.
void NumberGuessWindow::leave() {
    desktop().show(windows::toolsHub);
    close();
}

// The close box takes the same path as the menu's return entry.
void NumberGuessWindow::closeRequested() {
    leave();
}

} // namespace shuhai
