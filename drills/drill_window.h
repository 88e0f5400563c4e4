// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drill window: one timed drill run of one kind of question. The run flow (Start, the
// countdown, Next, the question and retry steps, completion), the settings, pause, answer
// request and return are written once here; the kind supplies its data and question draw.

#include "drills/drill_kind.h"
#include "drills/drill_phases.h"
#include "drills/drill_run_observer.h"
#include "drills/drill_windows.h"
#include "ui/form.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace shuhai {

class DrillWindow final : public Form {
public:
    DrillWindow(Desktop& desktop, const DrillKind& kind);
    // The kind's mistakes drill, named mistakesWindow(kind.window): the same window, asking
    // what the source hands out before drawing at random. Its observer still hears the kind's
    // own name, so that the record keeps one kind.
    DrillWindow(Desktop& desktop, const DrillKind& kind, std::unique_ptr<QuestionSource> source);

    void load() override;
    // A desktop's close command leaves the window as "返回(&X)" does.
    void closeRequested() override;

    // Run values, for tests and the accessibility layer.
    double questionCount() const { return questionCount_; }
    double timeLimit() const { return timeLimit_; }
    int questionNo() const { return questionNo_; }
    std::int16_t operandLimit() const { return settings_.operandLimit; }
    std::int16_t rootOffset() const { return settings_.rootOffset; }
    double penaltyQuestions() const { return penalty_; }
    double pointsPerQuestion() const { return pointsPerQuestion_; }
    std::int32_t score() const { return score_; }
    bool paused() const { return paused_; }
    DrillPhase phase() const { return phase_; }
    const Question& question() const { return question_; }
    const DrillKind& kind() const { return kind_; }

    // Who hears what happens in a run; none by default. The observer outlives the window or
    // is taken away before it goes.
    void setRunObserver(DrillRunObserver* observer) { runObserver_ = observer; }
    // A listener that lives as long as the window.
    void ownRunObserver(std::unique_ptr<DrillRunObserver> observer) {
        ownedObserver_ = std::move(observer);
        runObserver_ = ownedObserver_.get();
    }

private:
    // Layout.
    void build();
    void buildSettingsRows();
    void buildRunRows();
    void buildMenu();
    void connect();

    // The run.
    void start();
    void next();
    void countdownTick();
    void timeOut();
    void questionStep();
    void retryStep();
    void complete();
    void drawQuestion();
    // The source's next question, if there is a source and it has one.
    std::optional<Question> givenQuestion();
    void present();
    void showAnswer();
    void followFailure();
    void restartCountdown();
    void disableOptions();
    // Moves the run by the table of transitions; false, and nothing moves, when the table has
    // no row for the event in this phase.
    bool handle(DrillEvent event);
    // Sets the controls whose state is a function of the phase.
    void render();
    bool twoRoots() const { return second_ != nullptr; }
    // The seconds the countdown has used on the question shown.
    double secondsUsed() const;

    // Settings.
    void applyPreset(const Preset& preset);
    void customSettings(bool fromMenu);
    void countChanged();
    void timeLimitChanged();

    // Menu.
    void pause();
    void resume();
    void requestAnswer();
    void leave(RunEnd how);

    // The count box grows by penalties and answer requests; false when it holds no number.
    bool addToCount(double amount);
    void setRemark(const std::string& text);
    void setRemark(const std::string& text, Rgb colour);
    // Tells the run observer, if there is one. A listener never stops a drill: what it throws
    // is dropped here.
    template <typename Call> void tell(Call call) {
        if (!runObserver_)
            return;
        try {
            call(*runObserver_);
        } catch (...) { // NOLINT(bugprone-empty-catch): deliberately dropped
        }
    }

    // The kind with the mistakes drill's captions, for a mistakes drill; kind_ refers to it.
    std::unique_ptr<const DrillKind> mistakesKind_;
    const DrillKind& kind_;
    std::unique_ptr<QuestionSource> source_;
    DrawSettings settings_;
    double penalty_ = 0;
    double questionCount_ = 0;
    double timeLimit_ = 0;
    int questionNo_ = 0;
    double pointsPerQuestion_ = 0;
    std::int32_t score_ = 0;
    DrillPhase phase_ = DrillPhase::BeforeStart;
    int asked_ = 0; // questions drawn in this run
    DrillRunObserver* runObserver_ = nullptr;
    std::unique_ptr<DrillRunObserver> ownedObserver_;
    bool paused_ = false;
    Question question_;

    Control* options_[3] = {};
    Control* count_ = nullptr;         // Text8
    Control* limit_ = nullptr;         // Text2
    Control* number_ = nullptr;        // Text9
    Control* seconds_ = nullptr;       // Text1
    Control* startButton_ = nullptr;   // Command1
    Control* nextButton_ = nullptr;    // Command2
    Control* intro_ = nullptr;         // Label5
    Control* customLabel_ = nullptr;   // Label1(10)
    Control* answer_ = nullptr;        // Text5
    Control* second_ = nullptr;        // Text6, quadratic window only
    Control* remark_ = nullptr;        // Text7
    Control* scoreBox_ = nullptr;      // Text10
    Control* pauseEntry_ = nullptr;    // mnuFilePause
    Control* continueEntry_ = nullptr; // mnuFileContinue
    Control* answerEntry_ = nullptr;   // mnuFileKey
    Control* settingsEntry_ = nullptr; // mnus
    Control* exitEntry_ = nullptr;     // mnuFileExit
    QuestionArea area_;
    Timer* countdown_ = nullptr;     // Timer1
    Timer* questionTimer_ = nullptr; // Timer2
    Timer* retryTimer_ = nullptr;    // Timer3
};

} // namespace shuhai
