// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number-guessing game: the learner sets a range and a difficulty, and finds a secret whole
// number by halving the interval against a countdown whose length follows from the range's
// width and the difficulty.

#include "ui/form.h"

#include <array>
#include <cstdint>
#include <string>

namespace shuhai {

class NumberGuessWindow final : public Form {
public:
    explicit NumberGuessWindow(Desktop& desktop);
    // The close box leaves for the tools hub at any time, as "返回(&X)" does after a game.
    void closeRequested() override;

    double secretNumber() const { return SecretNumber; }

private:
    // Layout.
    void build();
    void buildRangeRows();
    void buildPlayRows();
    void buildMenu();

    // Set-up.
    void lowerEndChanged();
    void upperEndChanged();
    void chooseDifficulty(int difficulty);
    void restart();
    void leave();

    // Play.
    void start();
    void lockSetUp();
    bool takeRange();
    void allowTime();
    void switchToPlay();
    void guess();
    void hit();
    void tick();
    void timeOut();

    void setMessage(const std::string& text);
    void setMessage(const std::string& text, Rgb colour);
    void enableMenu(bool on);

    // Set-up: the range, the difficulty, the time limit and the seconds left, and Start.
    Control* lowerEnd_ = nullptr;
    Control* upperEnd_ = nullptr;
    std::array<Control*, 3> options_{};
    Control* limit_ = nullptr;
    Control* secondsLeft_ = nullptr;
    Control* leftWord_ = nullptr; // "剩余", or "用时" after a win
    Control* secondsWord_ = nullptr;
    Control* startButton_ = nullptr;
    // Play: the interval, the message, the count of guesses, the guess and its button.
    Control* low_ = nullptr;
    Control* high_ = nullptr;
    Control* message_ = nullptr;
    Control* count_ = nullptr;
    Control* prompt_ = nullptr; // "请输入", or "答案：" over the secret after a time-out
    Control* guessBox_ = nullptr;
    Control* guessButton_ = nullptr;
    Control* newGameEntry_ = nullptr;
    Control* exitEntry_ = nullptr;
    Timer* countdown_ = nullptr;

    double LowBound = 0;
    double HighBound = 0;
    double CurrentGuess = 0;
    double SecretNumber = 0;
    double RangeWidth = 0;
    double SecondsPerStep = 0;
    std::int16_t BonusSeconds = 0;
    int Difficulty = 0; // 0 until one is chosen
    double GameTimeLimit = 0;
    double GuessCount = 0;
    double IdealGuessCount = 0;
    double GuessDistance = 0;
};

} // namespace shuhai
