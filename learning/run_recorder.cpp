// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/run_recorder.h"

#include "core/number_text.h"
#include "drills/question_form.h"
#include "learning/record_access.h"
#include "ui/desktop.h"

#include <optional>

namespace shuhai {
namespace {

using record::QuestionOutcome;

std::string expectedText(const Question& question) {
    std::string text;
    for (double answer : question.answers) {
        if (!text.empty())
            text += ", ";
        text += plainText(answer);
    }
    return text;
}

record::RunEnding endingOf(RunEnd how) {
    switch (how) {
    case RunEnd::Completed:
        return record::RunEnding::Completed;
    case RunEnd::Returned:
        return record::RunEnding::Returned;
    case RunEnd::Closed:
        break;
    }
    return record::RunEnding::Closed;
}

class RunRecorder final : public DrillRunObserver {
public:
    explicit RunRecorder(RecordAccess& record) : record_(record) {}

    ~RunRecorder() override {
        // The window went away without ending its run (the program is ending): the run stays
        // open in the record, and nothing is told any more.
        if (inRun_)
            record_.runEnds(false);
    }

    void runStarted(const std::string& kind, const RunSettings& settings) override {
        safely([&] {
            if (!inRun_)
                record_.runBegins();
            inRun_ = true;
            failed_ = false;
            run_.reset();
            start_.reset();
            question_.reset();
            if (!record_.recording())
                return;
            start_ = record::RunStart{
                kind, settings.range, settings.count, settings.timeLimit, settings.penalty, now()};
            startedRun();
        });
    }

    void questionShown(const Question& question) override {
        safely([&] {
            question_ = record::QuestionRecord{};
            question_->question = question.spoken;
            question_->expected = expectedText(question);
            question_->form = questionForm(question);
        });
    }

    void retried() override {
        if (question_)
            question_->retry = true;
    }

    void answered(const std::string& typed, bool right, double seconds) override {
        safely([&] {
            recordQuestion(right ? QuestionOutcome::Right : QuestionOutcome::Wrong, typed, seconds);
        });
    }

    void timedOut(double seconds) override {
        safely([&] { recordQuestion(QuestionOutcome::TimedOut, {}, seconds); });
    }

    void answerRequested(double seconds) override {
        safely([&] { recordQuestion(QuestionOutcome::AnswerRequested, {}, seconds); });
    }

    void runEnded(RunEnd how, std::int32_t score, int asked) override {
        safely([&] {
            if (start_ && startedRun()) {
                record::RecordStore* store = record_.store();
                if (store == nullptr || !store->endRun(*run_, {endingOf(how), score, asked, now()}))
                    failed_ = true;
            }
        });
        // Told here, not when the write failed: a box in the middle of a run would stop the
        // learner's question (and its countdown) for the record's sake.
        safely([&] {
            if (failed_)
                record_.reportFailure();
            if (inRun_)
                record_.runEnds();
        });
        inRun_ = false;
        start_.reset();
        run_.reset();
    }

private:
    // A listener must not throw; whatever goes wrong is a record not kept, told at the end.
    template <typename F> void safely(F&& work) noexcept {
        try {
            work();
        } catch (...) {
            failed_ = true;
        }
    }

    std::int64_t now() const { return record_.desktop().secondsSinceEpoch(); }

    // The run's row, written when the run starts; if that write failed (a full disk, another
    // copy holding the file), it is tried again with the next question, with its own start.
    bool startedRun() {
        if (run_)
            return true;
        if (!start_)
            return false;
        if (record::RecordStore* store = record_.store())
            run_ = store->startRun(*start_);
        if (!run_)
            failed_ = true;
        return run_.has_value();
    }

    void recordQuestion(QuestionOutcome outcome, const std::string& typed, double seconds) {
        if (!start_ || !question_)
            return;
        record::QuestionRecord q = *question_;
        q.outcome = outcome;
        q.typed = typed;
        q.seconds = seconds;
        q.at = now();
        if (!startedRun())
            return;
        record::RecordStore* store = record_.store();
        if (store == nullptr || !store->recordQuestion(*run_, q))
            failed_ = true;
    }

    RecordAccess& record_;
    bool inRun_ = false;
    bool failed_ = false;
    std::optional<record::RunStart> start_; // set while the run is recorded
    std::optional<record::RunId> run_;
    std::optional<record::QuestionRecord> question_; // the one on screen, as the record keeps it
};

} // namespace

std::unique_ptr<DrillRunObserver> makeRunRecorder(RecordAccess& record) {
    return std::make_unique<RunRecorder>(record);
}

} // namespace shuhai
