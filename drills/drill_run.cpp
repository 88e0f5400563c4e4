// SPDX-License-Identifier: GPL-3.0-or-later
// The run flow of every drill window: Start, the countdown, Next, the question and retry steps
// and completion.

#include "core/number_reading.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "drills/drill_window.h"
#include "ui/desktop.h"
#include "ui/window_names.h"

#include <cmath>

namespace shuhai {

void DrillWindow::setRemark(const std::string& text) {
    remark_->setText(text);
}

// The overload without a colour keeps whatever colour the remark already has.
void DrillWindow::setRemark(const std::string& text, Rgb colour) {
    remark_->setForeColour(colour);
    remark_->setText(text);
}

void DrillWindow::disableOptions() {
    for (Control* option : options_) {
        option->setEnabled(false);
        option->setTabStop(false);
    }
}

// Returns false and leaves the box untouched when its text is not a strict number. Writing the box
// runs countChanged(), which recomputes questionCount_, may enable Start and writes its own
// remark. Callers therefore add to the count before setting their verdict.
bool DrillWindow::addToCount(double amount) {
    const auto count = readStrictNumber(count_->text());
    if (!count)
        return false;
    count_->setText(plainText(*count + amount));
    return true;
}

// An event with no row for the current phase leaves phase_ as it is and returns false.
bool DrillWindow::handle(DrillEvent event) {
    const auto to = nextPhase(phase_, event);
    if (!to)
        return false;
    phase_ = *to;
    return true;
}

// The states that follow from the phase alone. What a step writes (texts, the remark and its
// colour, the answer shown in red, the retry labels, the timers) stays with the step.
void DrillWindow::render() {
    // running covers every phase of a live run. asking covers only the phases in which Next
    // accepts an answer.
    const bool running = phase_ == DrillPhase::Asking || phase_ == DrillPhase::Judged ||
                         phase_ == DrillPhase::Retrying;
    const bool asking = phase_ == DrillPhase::Asking || phase_ == DrillPhase::Retrying;
    for (Control* option : options_) {
        option->setEnabled(!running);
        option->setTabStop(!running);
    }
    nextButton_->setEnabled(asking);
    for (Control* box : {answer_, second_}) {
        if (!box)
            continue;
        box->setEnabled(running);
        if (running)
            box->setTabStop(true);
    }
    // In Asking both answer boxes are reset to white. In Retrying only the first box takes the
    // kind's retry colour. Judged keeps whatever colours the step wrote.
    if (phase_ == DrillPhase::Asking) {
        for (Control* box : {answer_, second_})
            if (box)
                box->setBackColour(colours::white);
    } else if (phase_ == DrillPhase::Retrying) {
        answer_->setBackColour(kind_.retryAnswerBack);
    }
    if (running) {
        for (Control* box : {number_, seconds_, remark_, scoreBox_})
            box->setEnabled(true);
        for (Control* box : {count_, limit_}) {
            box->setBackColour(colours::buttonFace);
            box->setTabStop(false);
        }
        startButton_->setTabStop(false);
        nextButton_->setTabStop(true);
    } else if (phase_ == DrillPhase::Finished) {
        exitEntry_->setEnabled(true);
        startButton_->setEnabled(true);
        scoreBox_->setBackColour(colours::white);
        scoreBox_->setEnabled(false);
        for (Control* box : {answer_, second_})
            if (box)
                box->setBackColour(colours::buttonFace);
        number_->setEnabled(true);
        seconds_->setEnabled(true);
    }
}

// The question area, the intro and the options are switched before the count and limit checks. A
// failed check therefore returns with those changes kept and the phase unchanged.
void DrillWindow::start() {
    desktop().playCue("sound\\3.wav");
    for (Control* c : area_.shown)
        c->setVisible(true);
    if (kind_.prepareQuestionArea)
        kind_.prepareQuestionArea(area_);
    intro_->setVisible(false);
    answer_->setTabStop(true);
    disableOptions();
    setRemark("开个好头哦！");

    questionCount_ = readNumber(count_->text());
    // A zero count or zero limit puts "？" into the box, which runs that box's change check, and
    // returns before any event is handled.
    if (questionCount_ == 0) {
        setRemark("请输入你希望的答题数!");
        count_->setText("？");
        return;
    }
    timeLimit_ = readNumber(limit_->text());
    if (timeLimit_ == 0) {
        setRemark("请输入每题的限定时间!");
        limit_->setText("？");
        return;
    }

    // Start pressed during a run ends that run as returned before the new run begins.
    const bool restarted = phase_ == DrillPhase::Asking || phase_ == DrillPhase::Judged ||
                           phase_ == DrillPhase::Retrying;
    if (restarted)
        tell([&](DrillRunObserver& o) { o.runEnded(RunEnd::Returned, score_, asked_); });
    handle(DrillEvent::Start);
    render();
    asked_ = 0;
    tell([&](DrillRunObserver& o) {
        o.runStarted(kind_.window, {settings_.operandLimit, questionCount_, timeLimit_, penalty_});
    });
    // Start stays pressable during the run only when the count box changes (a penalty).
    startButton_->setEnabled(false);

    seconds_->setText(limit_->text());
    countdown_->setEnabled(true);
    score_ = 0;
    // Each right answer adds this share of 100. For example, a count of 10 gives 10 points per
    // question. A count of 3 gives 33.33…, and toInt32 rounds each running total.
    pointsPerQuestion_ = 100.0 / questionCount_;
    questionNo_ = 1;
    number_->setText("1");
    if (source_)
        source_->runBegins();
    drawQuestion();
    answer_->setText("");
    if (second_)
        second_->setText("");
}

// The generator is reseeded from the seconds since midnight before every draw, so two draws within
// the same second start from the same seed. A question from source_ takes precedence over the
// kind's own draw.
void DrillWindow::drawQuestion() {
    desktop().random().reseed(desktop().secondsSinceMidnight());
    std::optional<Question> given = givenQuestion();
    question_ = given ? std::move(*given) : kind_.draw(desktop().random(), settings_);
    present();
    ++asked_;
    tell([&](DrillRunObserver& o) { o.questionShown(question_); });
}

// A source that fails is a source with nothing to give: the drill goes on with its own draw.
std::optional<Question> DrillWindow::givenQuestion() {
    if (!source_)
        return std::nullopt;
    try {
        return source_->next(desktop().random());
    } catch (...) {
        return std::nullopt;
    }
}

// Copies only as many texts as both the question and the area have, so neither list can be
// overrun.
void DrillWindow::present() {
    for (std::size_t i = 0; i < question_.texts.size() && i < area_.texts.size(); ++i)
        area_.texts[i]->setText(question_.texts[i]);
    answer_->setAccessibleDescription(question_.spoken);
}

// Writes the expected answers in red. A box is skipped when it is null or when the question has no
// display for it.
void DrillWindow::showAnswer() {
    Control* boxes[] = {answer_, second_};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!boxes[i] || i >= question_.displays.size())
            continue;
        boxes[i]->setForeColour(colours::red);
        boxes[i]->setText(question_.displays[i]);
    }
}

// After a wrong answer, a time-out or an answer request: a retry kind asks the same question
// again, the others move on.
void DrillWindow::followFailure() {
    // Only one of the two step timers should end up enabled. In retry kinds the question timer is
    // switched off, because a failed question waits for retryStep() instead of questionStep().
    if (kind_.retry) {
        questionTimer_->setEnabled(false);
        retryTimer_->setEnabled(true);
    } else {
        questionTimer_->setEnabled(true);
    }
}

// Judges the typed answer, scores it and arms the timer that brings the next step. The countdown
// is stopped and reset to the limit in every case.
void DrillWindow::next() {
    if (kind_.yellowBeforeNext)
        remark_->setForeColour(colours::yellow);
    if (second_) {
        if (second_->text().empty()) {
            // Not an answer yet: the focus moves on to the second root and the clock runs on.
            setFocus(*second_);
            second_->setTabStop(true);
            setRemark("请输入另一根……", colours::white);
            return;
        }
    }
    handle(DrillEvent::Answer);
    render();

    const double first = readNumber(answer_->text());
    bool right = false;
    // Two roots are accepted in either order. For example, with answers {2, -3}, typing -3 then 2
    // counts as right.
    if (question_.answers.size() == 2) {
        const double other = readNumber(second_ ? second_->text() : std::string());
        const double r1 = question_.answers[0];
        const double r2 = question_.answers[1];
        right = (first == r1 && other == r2) || (first == r2 && other == r1);
    } else if (!question_.answers.empty()) {
        right = first == question_.answers[0];
    }
    tell([&](DrillRunObserver& o) {
        std::string typed = answer_->text();
        if (second_)
            typed.append(", ").append(second_->text());
        o.answered(typed, right, secondsUsed());
    });

    if (right) {
        if (second_)
            remark_->setForeColour(colours::yellow);
        setRemark("正确！");
        desktop().playCue("sound\\right.wav");
        score_ = toInt32(score_ + pointsPerQuestion_);
        questionTimer_->setEnabled(true);
    } else {
        // The count grows before the verdict is written, so that the count check's remark
        // does not replace the verdict.
        addToCount(penalty_);
        setRemark("Hmmm……这不难嘛……");
        desktop().playCue("sound\\wrong.wav");
        showAnswer();
        followFailure();
    }
    countdown_->setEnabled(false);
    seconds_->setText(limit_->text());
    if (second_)
        setFocus(*answer_);
}

void DrillWindow::countdownTick() {
    // The tick reads the shown seconds and subtracts one. For example, a box showing "1" gives 0,
    // which times out. The remark then tightens as the value falls below easyAbove, greenUpTo and
    // hurryUpTo in turn.
    const std::int16_t left = toInt16(readNumber(seconds_->text()) - 1);
    const CountdownBands& bands = kind_.countdown;
    if (left <= 0) {
        timeOut();
        return;
    }
    const std::string shown = plainText(left);
    if (left > bands.easyAbove) {
        seconds_->setForeColour(colours::white);
        seconds_->setText(shown);
        setRemark("Take it easy.", colours::white);
    } else if (left > bands.greenUpTo) {
        seconds_->setForeColour(colours::white);
        seconds_->setText(shown);
        setRemark("冷静作答。", colours::yellow);
    } else if (left > bands.hurryUpTo) {
        seconds_->setForeColour(colours::green);
        seconds_->setText(shown);
        setRemark("冷静，冷静，你能行！");
    } else {
        seconds_->setForeColour(colours::red);
        seconds_->setText(shown);
        setRemark(bands.hurryRemark, colours::red);
        desktop().playCue("sound\\hurry.wav");
    }
}

// For example, a limit of 30 with 12 still shown gives 18 seconds used.
double DrillWindow::secondsUsed() const {
    return readNumber(limit_->text()) - readNumber(seconds_->text());
}

// The penalty lengthens the run through the count box before "时间到！" is written, so countChanged
// cannot overwrite that remark.
void DrillWindow::timeOut() {
    addToCount(penalty_);
    seconds_->setForeColour(colours::white);
    seconds_->setText("0");
    setRemark("时间到！", colours::yellow);
    countdown_->setEnabled(false);
    followFailure();
    handle(DrillEvent::TimeOut);
    render();
    tell([&](DrillRunObserver& o) { o.timedOut(timeLimit_); });
    showAnswer();
    if (second_)
        setFocus(*answer_);
}

// A step that comes while the window is paused shows its question but leaves the countdown
// off until Continue, so a paused learner is never timed out.
void DrillWindow::restartCountdown() {
    seconds_->setText(plainText(readNumber(limit_->text())));
    if (!paused_)
        countdown_->setEnabled(true);
}

// questionNo_ is incremented before it is compared. For example, with a count of 10, the step
// after the tenth judged question reaches 11 and completes the run. Penalties raise questionCount_
// through countChanged(). requestAnswer() lowers questionNo_ so that the same number is asked
// again.
void DrillWindow::questionStep() {
    questionTimer_->setEnabled(false);
    scoreBox_->setText(plainText(score_));
    restartCountdown();
    answer_->setText("");
    if (second_)
        second_->setText("");
    setRemark("请看题.........");
    ++questionNo_;
    if (questionNo_ > questionCount_) {
        complete();
        return;
    }
    handle(DrillEvent::NextQuestion);
    number_->setText(plainText(questionNo_));
    drawQuestion();
    render();
    for (Control* label : area_.retryLabels)
        label->setForeColour(colours::blue);
    scoreBox_->setText(plainText(score_));
    answer_->setForeColour(colours::black);
    if (second_)
        second_->setForeColour(colours::black);
}

// Each retry costs twice the whole points of a question. For example, 10 points per question takes
// off 20, and 33.33… takes off 66.
void DrillWindow::retryStep() {
    questionTimer_->setEnabled(false);
    restartCountdown();
    answer_->setText("");
    setRemark("再做一次.........");
    retryTimer_->setEnabled(false);
    handle(DrillEvent::Retry);
    tell([](DrillRunObserver& o) { o.retried(); });
    for (Control* label : area_.retryLabels)
        label->setForeColour(colours::red);
    present();
    render();
    score_ = toInt32(score_ - 2 * std::floor(pointsPerQuestion_));
    scoreBox_->setText(plainText(score_));
}

// Every timer is stopped and the boxes are emptied before the main panel is shown and the window
// closes.
void DrillWindow::complete() {
    handle(DrillEvent::RunOver);
    render();
    tell([&](DrillRunObserver& o) { o.runEnded(RunEnd::Completed, score_, asked_); });
    setRemark("胜利过关，练习结束！");
    scoreBox_->setText(plainText(score_));
    for (const auto& t : timers())
        t->setEnabled(false);
    for (Control* box : {number_, seconds_, limit_, count_, answer_, second_})
        if (box)
            box->setText("");
    for (std::size_t i = 0; i < question_.texts.size() && i < area_.texts.size(); ++i)
        area_.texts[i]->setText("");
    answer_->setAccessibleDescription("");
    desktop().show(windows::mainPanel);
    close();
}

} // namespace shuhai
