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

// The steps run in a fixed order: set-up is locked, the range is read and checked, the width fixes
// the time limit, and only then is the secret drawn and the countdown started, last of all.
void NumberGuessWindow::start() {
    lockSetUp();
    // Both ends are read again from the boxes here; takeRange may then cut HighBound to a whole
    // number.
    LowBound = readNumber(lowerEnd_->text());
    HighBound = readNumber(upperEnd_->text());
    if (!takeRange())
        return;
    setMessage("     预祝你开个好头！");
    // The width is taken after takeRange, so a cut upper end counts: 1 to 100.7 becomes 1 to 100,
    // giving width 99.
    RangeWidth = HighBound - LowBound;
    allowTime();
    switchToPlay();

    // hit() cleared the live region at the previous win, so it is set again for the new countdown.
    secondsLeft_->setLiveRegion(kCountdownRegion);
    secondsLeft_->setText(plainText(GameTimeLimit));
    GuessCount = 0;
    count_->setText("0");
    // The generator is reseeded from the time of day before every draw.
    desktop().random().reseed(desktop().secondsSinceMidnight());
    const double r = desktop().random().next();
    // With LowBound 1, RangeWidth 99 and r 0.5, this gives floor(1 + 0.5 × 100) = 51. The +1 lets
    // an r just below 1 reach HighBound: 1 + 0.999 × 100 floors to 100.
    SecretNumber = std::floor(LowBound + r * (RangeWidth + 1));
    low_->setText(plainText(LowBound));
    high_->setText(plainText(HighBound));
    guessBox_->setText("");
    // The timer starts only after the limit is shown in secondsLeft_, because tick() counts down
    // from that text.
    countdown_->setEnabled(true);
    guessButton_->setEnabled(true);
}

// Stays in force when Start is refused: the options and the menu come back only after a game.
void NumberGuessWindow::lockSetUp() {
    guessBox_->setTabStop(true);
    message_->setForeColour(colours::yellow);
    for (Control* c : options_) {
        c->setEnabled(false);
        c->setTabStop(false);
    }
    enableMenu(false);
    prompt_->setForeColour(colours::blue);
    prompt_->setText("请输入");
    limit_->setEnabled(true);
    secondsLeft_->setForeColour(colours::white);
    secondsLeft_->setBackColour(colours::black);
}

// Refuses a reversed, too narrow or too wide range with a remark; cuts the upper end to a whole
// number.
bool NumberGuessWindow::takeRange() {
    // A reversed range also writes placeholder words into both range boxes.
    if (LowBound > HighBound) {
        setMessage("    什么意思？从大到小，你要倒着来吗？大意喔………重新输入吧！");
        lowerEnd_->setText("（小）");
        upperEnd_->setText("（大）");
        return false;
    }
    // Widths of 2 or less are refused. For example, 1 to 3 reaches here with Start already enabled
    // by upperEndChanged, yet is turned back, while 1 to 4 passes with width 3.
    if (HighBound - LowBound <= 2) {
        setMessage("    这还用得着猜吗？范围大一点嘛！");
        return false;
    }
    if (!isWhole(HighBound)) {
        HighBound = std::floor(HighBound);
        upperEnd_->setText(plainText(HighBound));
    }
    // Only a negative lower end makes a range this wide; no width class of the time limit
    // reaches it.
    if (HighBound - LowBound > kWidestRange) {
        setMessage("    范围也太大了吧？上下限最多只能相差999999999，缩小一点再来！");
        return false;
    }
    return true;
}

// For width 99, secondsPerStep gives 2 and idealGuessCount gives 7. The limit is then 7 × 4 + 1 =
// 29 seconds at difficulty 1, 7 × 2 = 14 at difficulty 2, and 7 × 1 + 2 = 9 at difficulty 3.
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
    // The three tests run in order, and each assigns a value below the next test's range, so
    // exactly one applies to any step class from 1 to 9.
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
    // With no difficulty chosen, the class value stands as it is and BonusSeconds keeps what the
    // previous game left, which is 0 in the first game.
    default:
        break;
    }
    IdealGuessCount = idealGuessCount(RangeWidth);
    GameTimeLimit = IdealGuessCount * SecondsPerStep + BonusSeconds;
    limit_->setText(plainText(GameTimeLimit));
}

// Moves the form from set-up to play: the range boxes and Start are disabled and leave the tab
// order, while the guess box and guess button join it.
void NumberGuessWindow::switchToPlay() {
    for (Control* c : {secondsLeft_, low_, high_, guessBox_, count_, message_})
        c->setEnabled(true);
    limit_->setEnabled(false);
    for (Control* c : {lowerEnd_, upperEnd_}) {
        c->setBackColour(colours::buttonFace);
        c->setEnabled(false);
    }
    guessBox_->setBackColour(colours::white);
    count_->setForeColour(colours::white);
    count_->setBackColour(colours::black);
    startButton_->setEnabled(false);
    for (Control* c : {lowerEnd_, upperEnd_, startButton_})
        c->setTabStop(false);
    for (Control* c : {guessBox_, guessButton_})
        c->setTabStop(true);
}

// Each miss moves the end on the guess's side of the secret, so LowBound ≤ SecretNumber ≤
// HighBound holds through a game and a guess outside the interval can never be the secret.
void NumberGuessWindow::guess() {
    Control& guessBox = *guessBox_;
    Control& low = *low_;
    Control& high = *high_;
    CurrentGuess = readNumber(guessBox.text());
    guessBox.setForeColour(colours::black);
    guessBox.setBackColour(colours::white);
    const bool outside = CurrentGuess < LowBound || CurrentGuess > HighBound;
    // A guess outside the interval leaves both ends unchanged and turns them red.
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
    // The winning guess is counted inside hit(); misses, including outside ones, are counted
    // below.
    if (CurrentGuess == SecretNumber) {
        hit();
    } else {
        low.setText(plainText(LowBound));
        high.setText(plainText(HighBound));
        ++GuessCount;
        count_->setText(plainText(GuessCount));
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
    // The countdown is disabled first, so no tick can end a game that has already been won.
    countdown_->setEnabled(false);
    ++GuessCount;
    // This is recomputed from RangeWidth, giving the same value that allowTime set.
    IdealGuessCount = idealGuessCount(RangeWidth);
    setMessage(winAssessment(GuessCount, IdealGuessCount), colours::green);
    count_->setForeColour(colours::green);
    count_->setBackColour(colours::black);
    count_->setText(plainText(GuessCount));
    guessBox_->setForeColour(colours::red);
    guessBox_->setBackColour(colours::black);
    desktop().messageBox("恭喜！猜中了！", "数海飞鹰", MessageIcon::None);

    prompt_->setForeColour(colours::red);
    prompt_->setText("");
    guessButton_->setEnabled(false);
    startButton_->setEnabled(false);
    Control& seconds = *secondsLeft_;
    // The box is read before it is overwritten: a limit of 29 with 12 shown as left gives 17
    // seconds used.
    const double used = std::fabs(GameTimeLimit - readNumber(seconds.text()));
    // The box now shows the seconds used, which are no countdown to speak.
    seconds.setLiveRegion({});
    seconds.setForeColour(colours::green);
    seconds.setBackColour(colours::black);
    seconds.setText(plainText(used));
    leftWord_->setForeColour(colours::red);
    secondsWord_->setForeColour(colours::red);
    leftWord_->setText("用时");
    guessBox_->setText("胜出!");
    limit_->setEnabled(true);
    limit_->setForeColour(colours::green);
    limit_->setBackColour(colours::black);
    // The menu comes back, but the difficulty options stay disabled until restart().
    enableMenu(true);
    guessBox_->setTabStop(false);
}

// The countdown keeps no counter of its own: each tick reads the box, subtracts one and writes the
// result back.
void NumberGuessWindow::tick() {
    Control& seconds = *secondsLeft_;
    const std::int16_t left = toInt16(readNumber(seconds.text()) - 1);
    // A box showing 1 ends the game on the next tick, so 0 is never displayed. A limit of 29 shows
    // 28 after the first second.
    if (left <= 0) {
        timeOut();
        return;
    }
    // Above 30 seconds the digits are white and the message yellow, turning white only above 60.
    // From 11 to 30 the digits are green. At 10 or less they are red on green with a red message,
    // and from 5 down the message urges haste.
    if (left > 30) {
        seconds.setForeColour(colours::white);
        seconds.setText(plainText(left));
        message_->setForeColour(left > 60 ? colours::white : colours::yellow);
    } else if (left > 10) {
        seconds.setForeColour(colours::green);
        seconds.setText(plainText(left));
    } else {
        seconds.setForeColour(colours::red);
        seconds.setBackColour(colours::green);
        seconds.setText(plainText(left));
        message_->setForeColour(colours::red);
        if (left <= 5)
            setMessage("   快！快！快！也许这是最后的机会了！");
    }
}

// Ends a lost game: the secret is revealed in the guess box under the prompt, the count shows the
// misses made, and the menu returns so a restart is possible.
void NumberGuessWindow::timeOut() {
    Control& seconds = *secondsLeft_;
    seconds.setText("END");
    desktop().messageBox("时间到！猜数失败！下次努力吧！", "数海飞鹰", MessageIcon::None);
    prompt_->setForeColour(colours::red);
    prompt_->setText("答案：");
    seconds.setForeColour(colours::white);
    setMessage("            GAME  OVER                                                     GOOD "
               "LUCK NEXT TIME！",
               colours::white);
    countdown_->setEnabled(false);
    guessButton_->setEnabled(false);
    count_->setForeColour(colours::black);
    count_->setBackColour(colours::buttonFace);
    count_->setText(plainText(GuessCount));
    guessBox_->setForeColour(colours::green);
    guessBox_->setBackColour(colours::black);
    guessBox_->setText(plainText(SecretNumber));
    seconds.setEnabled(false);
    seconds.setForeColour(colours::black);
    seconds.setBackColour(colours::buttonFace);
    enableMenu(true);
    guessBox_->setTabStop(false);
}

} // namespace shuhai
