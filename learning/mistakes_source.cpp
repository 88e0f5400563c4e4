// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/mistakes_source.h"

#include "drills/question_form.h"
#include "learning/record_access.h"

#include <string>
#include <vector>

namespace shuhai {

namespace {

class MistakesSource final : public QuestionSource {
public:
    MistakesSource(RecordAccess& record, std::string kind)
        : record_(record), kind_(std::move(kind)) {}

    void runBegins() override {
        stale_ = true;
        lastSpoken_.reset();
    }

    std::optional<Question> next(RandomSource& /*random*/) override {
        if (stale_)
            read();
        // The cycle skips the question just asked. When every missed question is that one
        // (a single missed question), the kind's own draw asks one in between: asking the same
        // question again at once would only test what the learner has just read.
        for (std::size_t tried = 0; tried < questions_.size(); ++tried) {
            const Question& q = questions_[at_];
            at_ = (at_ + 1) % questions_.size();
            if (q.spoken != lastSpoken_) {
                lastSpoken_ = q.spoken;
                return q;
            }
        }
        lastSpoken_.reset();
        return std::nullopt;
    }

private:
    // The set is read afresh at each run's start, so that a question answered right often
    // enough in the last run is not asked again.
    void read() {
        stale_ = false;
        questions_.clear();
        at_ = 0;
        record::RecordStore* store = record_.store();
        if (!store)
            return;
        const auto missed = store->missedSet(kind_);
        if (!missed)
            return;
        for (const record::MissedQuestion& m : *missed) {
            auto q = questionFromForm(m.form);
            // A question without an expected answer could never be judged right.
            if (q && !q->answers.empty())
                questions_.push_back(std::move(*q));
        }
    }

    RecordAccess& record_;
    std::string kind_;
    bool stale_ = true;
    std::vector<Question> questions_; // in the order of the missed set
    std::size_t at_ = 0;
    std::optional<std::string> lastSpoken_;
};

} // namespace

std::unique_ptr<QuestionSource> makeMistakesSource(RecordAccess& record, const DrillKind& kind) {
    return std::make_unique<MistakesSource>(record, kind.window);
}

} // namespace shuhai
