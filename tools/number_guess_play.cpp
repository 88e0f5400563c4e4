// SPDX-License-Identifier: GPL-3.0-or-later
// The number-guessing game in play: Start with its refusals and time limit, the guesses, the
// countdown, the win and the time-out.

#include "core/number_reading.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "tools/number_guess_rules.h"
#include "tools/number_guess_window.h"
#include "ui/desktop.h"

#include <cmath>

namespace shuhai {

void NumberGuessWindow::start() {
    lockSetUp();
    LowBound = readNumber(box("Text8").text());
    HighBound = readNumber(box("Text9").text());
    if (!takeRange())
        return;
    setMessage("     预祝你开个好头！");
    RangeWidth = HighBound - LowBound;
    allowTime();
    switchToPlay();

    box("Text1").setText(plainText(GameTimeLimit));
    GuessCount = 0;
    box("Text6").setText("0");
    desktop().random().reseed(desktop().secondsSinceMidnight());
    const double r = desktop().random().next();
    SecretNumber = std::floor(LowBound + r * (RangeWidth + 1));
    box("Text3").setText(plainText(LowBound));
    box("Text4").setText(plainText(HighBound));
    box("Text5").setText("");
    timer("Timer1").setEnabled(true);
    control("Command2").setEnabled(true);
}

// Stays in force when Start is refused: the options and the menu come back only after a game.
void NumberGuessWindow::lockSetUp() {
    box("Text5").setTabStop(true);
    box("Text7").setForeColour(colours::yellow);
    for (const char* name : {"Option1", "Option2", "Option3"}) {
        control(name).setEnabled(false);
        control(name).setTabStop(false);
    }
    enableMenu(false);
    control("Label2(2)").setForeColour(colours::blue);
    control("Label2(2)").setText("请输入");
    box("Text2").setEnabled(true);
    box("Text1").setForeColour(colours::white);
    box("Text1").setBackColour(colours::black);
}

// Refuses a reversed, too narrow or too wide range with a remark; cuts the upper end to a whole
// number.
bool NumberGuessWindow::takeRange() {
    if (LowBound > HighBound) {
        setMessage("    什么意思？从大到小，你要倒着来吗？大意喔………重新输入吧！");
        box("Text8").setText("（小）");
        box("Text9").setText("（大）");
        return false;
    }
    if (HighBound - LowBound <= 2) {
        setMessage("    这还用得着猜吗？范围大一点嘛！");
        return false;
    }
    if (!isWhole(HighBound)) {
        HighBound = std::floor(HighBound);
        box("Text9").setText(plainText(HighBound));
    }
    // Only a negative lower end makes a range this wide; no width class of the time limit
    // reaches it.
    if (HighBound - LowBound > kWidestRange) {
        setMessage("    范围也太大了吧？上下限最多只能相差999999999，缩小一点再来！");
        return false;
    }
    return true;
}

void NumberGuessWindow::allowTime() {
    SecondsPerStep = secondsPerStep(RangeWidth);
    switch (Difficulty) {
    case 1:
        SecondsPerStep += 2;
        BonusSeconds = 1;
        break;
    case 2:
        if (SecondsPerStep == 1)
            SecondsPerStep = 2;
        BonusSeconds = 0;
        break;
    case 3:
        if (SecondsPerStep < 3) {
            SecondsPerStep = 1;
            BonusSeconds = 2;
        }
        if (SecondsPerStep >= 3 && SecondsPerStep < 6) {
            SecondsPerStep = 2;
            BonusSeconds = 4;
        }
        if (SecondsPerStep >= 6 && SecondsPerStep <= 9) {
            SecondsPerStep = 4;
            BonusSeconds = 10;
        }
        break;
    default:
        break;
    }
    IdealGuessCount = idealGuessCount(RangeWidth);
    GameTimeLimit = IdealGuessCount * SecondsPerStep + BonusSeconds;
    box("Text2").setText(plainText(GameTimeLimit));
}

void NumberGuessWindow::switchToPlay() {
    for (const char* name : {"Text1", "Text3", "Text4", "Text5", "Text6", "Text7"})
        box(name).setEnabled(true);
    box("Text2").setEnabled(false);
    for (const char* name : {"Text8", "Text9"}) {
        box(name).setBackColour(colours::buttonFace);
        box(name).setEnabled(false);
    }
    box("Text5").setBackColour(colours::white);
    box("Text6").setForeColour(colours::white);
    box("Text6").setBackColour(colours::black);
    control("Command1").setEnabled(false);
    for (const char* name : {"Text8", "Text9", "Command1"})
        control(name).setTabStop(false);
    for (const char* name : {"Text5", "Command2"})
        control(name).setTabStop(true);
}

void NumberGuessWindow::guess() {
    Control& guessBox = box("Text5");
    Control& low = box("Text3");
    Control& high = box("Text4");
    CurrentGuess = readNumber(guessBox.text());
    guessBox.setForeColour(colours::black);
    guessBox.setBackColour(colours::white);
    const bool outside = CurrentGuess < LowBound || CurrentGuess > HighBound;
    if (outside) {
        low.setForeColour(colours::red);
        high.setForeColour(colours::red);
    } else if (CurrentGuess < SecretNumber) {
        LowBound = CurrentGuess;
        low.setForeColour(colours::blue);
        high.setForeColour(colours::black);
    } else if (CurrentGuess > SecretNumber) {
        HighBound = CurrentGuess;
        high.setForeColour(colours::blue);
        low.setForeColour(colours::black);
    }
    if (CurrentGuess == SecretNumber) {
        hit();
    } else {
        low.setText(plainText(LowBound));
        high.setText(plainText(HighBound));
        ++GuessCount;
        box("Text6").setText(plainText(GuessCount));
        guessBox.setText("");
        if (outside)
            setMessage("     老兄！看清范围！！！");
    }
    // A guess outside the interval keeps the warning only when it came close.
    GuessDistance = std::floor(std::fabs(CurrentGuess - SecretNumber));
    if (const char* remark = closenessRemark(GuessDistance, RangeWidth))
        setMessage(remark);
}

void NumberGuessWindow::hit() {
    timer("Timer1").setEnabled(false);
    ++GuessCount;
    IdealGuessCount = idealGuessCount(RangeWidth);
    setMessage(winAssessment(GuessCount, IdealGuessCount), colours::green);
    box("Text6").setForeColour(colours::green);
    box("Text6").setBackColour(colours::black);
    box("Text6").setText(plainText(GuessCount));
    box("Text5").setForeColour(colours::red);
    box("Text5").setBackColour(colours::black);
    desktop().messageBox("恭喜！猜中了！", "数海飞鹰", MessageIcon::None);

    control("Label2(2)").setForeColour(colours::red);
    control("Label2(2)").setText("");
    control("Command2").setEnabled(false);
    control("Command1").setEnabled(false);
    Control& seconds = box("Text1");
    const double used = std::fabs(GameTimeLimit - readNumber(seconds.text()));
    seconds.setForeColour(colours::green);
    seconds.setBackColour(colours::black);
    seconds.setText(plainText(used));
    control("Label1(0)").setForeColour(colours::red);
    control("Label1(1)").setForeColour(colours::red);
    control("Label1(0)").setText("用时");
    box("Text5").setText("胜出!");
    box("Text2").setEnabled(true);
    box("Text2").setForeColour(colours::green);
    box("Text2").setBackColour(colours::black);
    enableMenu(true);
    box("Text5").setTabStop(false);
}

void NumberGuessWindow::tick() {
    Control& seconds = box("Text1");
    const std::int16_t left = toInt16(readNumber(seconds.text()) - 1);
    if (left <= 0) {
        timeOut();
        return;
    }
    if (left > 30) {
        seconds.setForeColour(colours::white);
        seconds.setText(plainText(left));
        box("Text7").setForeColour(left > 60 ? colours::white : colours::yellow);
    } else if (left > 10) {
        seconds.setForeColour(colours::green);
        seconds.setText(plainText(left));
    } else {
        seconds.setForeColour(colours::red);
        seconds.setBackColour(colours::green);
        seconds.setText(plainText(left));
        box("Text7").setForeColour(colours::red);
        if (left <= 5)
            setMessage("   快！快！快！也许这是最后的机会了！");
    }
}

void NumberGuessWindow::timeOut() {
    Control& seconds = box("Text1");
    seconds.setText("END");
    desktop().messageBox("时间到！猜数失败！下次努力吧！", "数海飞鹰", MessageIcon::None);
    control("Label2(2)").setForeColour(colours::red);
    control("Label2(2)").setText("答案：");
    seconds.setForeColour(colours::white);
    setMessage("            GAME  OVER                                                     GOOD "
               "LUCK NEXT TIME！",
               colours::white);
    timer("Timer1").setEnabled(false);
    control("Command2").setEnabled(false);
    box("Text6").setForeColour(colours::black);
    box("Text6").setBackColour(colours::buttonFace);
    box("Text6").setText(plainText(GuessCount));
    box("Text5").setForeColour(colours::green);
    box("Text5").setBackColour(colours::black);
    box("Text5").setText(plainText(SecretNumber));
    seconds.setEnabled(false);
    seconds.setForeColour(colours::black);
    seconds.setBackColour(colours::buttonFace);
    enableMenu(true);
    box("Text5").setTabStop(false);
}

} // namespace shuhai
