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
const char* const kGoodLuck = "                                               祝你好运！";
} // namespace

void NumberGuessWindow::setMessage(const std::string& text) {
    box("Text7").setText(text);
}

void NumberGuessWindow::setMessage(const std::string& text, Rgb colour) {
    box("Text7").setForeColour(colour);
    box("Text7").setText(text);
}

void NumberGuessWindow::enableMenu(bool on) {
    control("mnuFileNew").setEnabled(on);
    control("mnuFileExit").setEnabled(on);
}

void NumberGuessWindow::lowerEndChanged() {
    LowBound = readNumber(box("Text8").text());
    if (LowBound < 0)
        setMessage("    没必要从负数开始吧？请输入一个正整数!");
    if (!isWhole(LowBound)) {
        LowBound = std::floor(LowBound);
        box("Text8").setText(plainText(LowBound)); // runs this once more, for the whole number
    }
}

// Only a change of the upper end enables Start.
void NumberGuessWindow::upperEndChanged() {
    HighBound = readNumber(box("Text9").text());
    if (HighBound < 0) {
        setMessage("    什么意思？用负数逗我啊？不跟你玩了！");
        control("Command1").setEnabled(false);
    }
    if (LowBound < HighBound && HighBound - LowBound > 1) {
        setMessage(kGoodLuck);
        control("Command1").setEnabled(true);
    }
}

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

void NumberGuessWindow::restart() {
    for (const char* name :
         {"Text8", "Text9", "Text2", "Text1", "Text3", "Text4", "Text5", "Text6"})
        box(name).setText("");
    // A range box that was empty already fires no change; both ends read 0 all the same.
    LowBound = 0;
    HighBound = 0;
    setMessage(kGoodLuck);
    for (const char* name : {"Text1", "Text3", "Text4", "Text5", "Text6", "Text2"})
        box(name).setEnabled(false);
    box("Text7").setEnabled(true);
    control("Command2").setEnabled(false);
    control("Command1").setEnabled(false);
    for (const char* name : {"Text8", "Text9"}) {
        box(name).setBackColour(colours::white);
        box(name).setEnabled(true);
    }
    box("Text5").setForeColour(colours::black);
    box("Text5").setBackColour(colours::buttonFace);
    for (const char* name : {"Text6", "Text1", "Text2"})
        box(name).setBackColour(colours::buttonFace);
    box("Text1").setForeColour(colours::black);
    for (const char* name : {"Label1(0)", "Label1(1)"})
        control(name).setForeColour(colours::black);
    control("Label1(0)").setText("剩余");
    control("Label1(1)").setText("秒");
    for (const char* name : {"Text8", "Text9", "Command1"})
        control(name).setTabStop(true);
    for (const char* name : {"Text5", "Command2"})
        control(name).setTabStop(false);
    timer("Timer1").setEnabled(false);
    for (const char* name : {"Option1", "Option2", "Option3"}) {
        control(name).setEnabled(true);
        control(name).setTabStop(true);
    }
}

void NumberGuessWindow::leave() {
    desktop().show(windows::toolsHub);
    close();
}

void NumberGuessWindow::closeRequested() {
    leave();
}

} // namespace shuhai
