// SPDX-License-Identifier: GPL-3.0-or-later
// The drill window's menu: pause, continue, answer request and return.

#include "core/number_reading.h"
#include "drills/drill_window.h"
#include "ui/desktop.h"
#include "ui/window_names.h"

namespace shuhai {

void DrillWindow::pause() {
    setCaption(kind_.texts.pausedCaption);
    desktop().playCue("sound\\leave.wav");
    setWindowState(WindowState::Minimised);
    countdown_->setEnabled(false);
    paused_ = true;
    continueEntry_->setVisible(true);
    pauseEntry_->setVisible(false);
}

void DrillWindow::resume() {
    desktop().playCue("sound\\Tada.wav");
    setCaption(kind_.texts.continuedCaption);
    paused_ = false;
    // With no question asked yet there is nothing to count down.
    if (!question_.answers.empty())
        countdown_->setEnabled(true);
    continueEntry_->setVisible(false);
    pauseEntry_->setVisible(true);
}

void DrillWindow::requestAnswer() {
    // Before the first question, or with no count to add to, there is no answer to give.
    if (question_.answers.empty() || !readStrictNumber(count_->text()))
        return;
    addToCount(1); // before the remark, which the count check would otherwise replace
    handle(DrillEvent::RequestAnswer);
    tell([&](DrillRunObserver& o) { o.answerRequested(secondsUsed()); });
    render();
    showAnswer();
    --questionNo_;
    countdown_->setEnabled(false);
    followFailure();
    setRemark("看答案喔...这题不算！");
}

void DrillWindow::leave(RunEnd how) {
    const bool running = phase_ != DrillPhase::BeforeStart;
    handle(DrillEvent::Leave);
    if (running)
        tell([&](DrillRunObserver& o) { o.runEnded(how, score_, asked_); });
    desktop().show(windows::mainPanel);
    close();
}

void DrillWindow::closeRequested() {
    leave(RunEnd::Closed);
}

} // namespace shuhai
