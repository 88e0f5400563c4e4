// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a sample learning record: six weeks of runs of several kinds, one to three runs a day,
// with real drawn questions, answers that get better and quicker week by week, and a few facts
// that keep going wrong. For screenshots of the record window and for trying it by hand:
//   build/record_sample FILE [DAYS]   (the record ends today)

#include "core/number_text.h"
#include "drills/drill_kind.h"
#include "drills/question_form.h"
#include "record/record_store.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace shuhai;
using record::QuestionOutcome;

// Joins every answer as plainText with ", " between them, e.g. answers 3 and 4 give "3, 4"; a
// question with no answers gives an empty text.
std::string expectedText(const Question& q) {
    std::string text;
    for (std::size_t i = 0; i < q.answers.size(); ++i)
        text.append(i ? ", " : "").append(plainText(q.answers[i]));
    return text;
}

// Prints the store's last error and returns 1, so main can return its result at once.
int failed(const record::RecordStore& store) {
    std::fprintf(stderr, "the record refused a write: %s\n", store.lastError().c_str());
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [DAYS]\n", argv[0]);
        return 2;
    }
    // A DAYS of zero or less leaves the loop below with nothing to do, so no runs are written.
    const int days = argc > 2 ? std::atoi(argv[2]) : 42;
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    record::RecordStore store(argv[1], now);
    if (!store.available()) {
        std::fprintf(stderr, "cannot open %s: %s\n", argv[1], store.lastError().c_str());
        return 1;
    }
    const DrillKind* kinds[] = {&additionDrill(), &multiplicationDrill(), &subtractionDrill(),
                                &divisionDrill(), &multiplicationDrill(), &squareRootDrill()};
    // A fixed seed gives the same kinds, questions and rolls on every run with the same DAYS; only
    // the times move with today.
    MixingRandom random(20261201);
    auto chance = [&random] { return static_cast<double>(random.next()); };
    std::int64_t runsWritten = 0, questionsWritten = 0;
    for (int day = days; day >= 1; --day) {
        // With 42 days, the first day gives 0 and the last, day 1, gives about 0.976.
        const double progress = 1.0 - static_cast<double>(day) / days; // 0 → 1 over the weeks
        const int runs = 1 + static_cast<int>(chance() * 3);
        for (int r = 0; r < runs; ++r) {
            const DrillKind& kind = *kinds[static_cast<std::size_t>(chance() * std::size(kinds))];
            const int count = 10 + static_cast<int>(chance() * 11);
            // Runs start at 16:00 past the moment `now` minus `day` days, and each further run
            // that day starts half an hour later.
            std::int64_t at = now - day * 86400 + 16 * 3600 + r * 1800;
            const auto run =
                store.startRun({kind.window, kind.preset1.operandLimit, double(count), 10, 0, at});
            if (!run)
                return failed(store);
            std::int64_t score = 0;
            for (int i = 0; i < count; ++i) {
                const Question q = kind.draw(random, {kind.preset1.operandLimit, 0});
                // A first answer above 40 adds 0.25 to the chance of a miss.
                const double hard = q.answers.empty() ? 0 : (q.answers[0] > 40 ? 0.25 : 0);
                // E.g. 0.3 on the first day and about 0.09 on the last; a hard question on the
                // first day gives 0.55.
                const double wrongChance = 0.3 - 0.22 * progress + hard;
                const double roll = chance();
                QuestionOutcome outcome = QuestionOutcome::Right;
                // The lowest 15% of the miss range times out: with wrongChance 0.3, a roll under
                // 0.045 times out and one under 0.3 is wrong.
                if (roll < wrongChance * 0.15)
                    outcome = QuestionOutcome::TimedOut;
                else if (roll < wrongChance)
                    outcome = QuestionOutcome::Wrong;
                // A timeout takes the full 10 seconds; otherwise the time falls between 1 and 7
                // seconds early on, narrowing towards 1 to 3.
                const double seconds =
                    outcome == QuestionOutcome::TimedOut ? 10 : 1 + (6 - 4 * progress) * chance();
                // Adding the whole seconds plus one keeps each question's time strictly after the
                // one before.
                at += static_cast<std::int64_t>(seconds) + 1;
                std::string typed = expectedText(q);
                if (outcome == QuestionOutcome::Wrong)
                    typed = std::to_string(static_cast<long long>(q.answers[0]) + 1);
                if (outcome == QuestionOutcome::TimedOut)
                    typed.clear();
                if (outcome == QuestionOutcome::Right)
                    score += 10;
                if (!store.recordQuestion(*run, {q.spoken, expectedText(q), typed, outcome, seconds,
                                                 false, at, questionForm(q)}))
                    return failed(store);
                ++questionsWritten;
            }
            // The run ends at the last question's time, with 10 points for each right answer.
            if (!store.endRun(*run, {record::RunEnding::Completed, score, count, at}))
                return failed(store);
            ++runsWritten;
        }
    }
    std::printf("%lld runs, %lld questions written to %s\n", static_cast<long long>(runsWritten),
                static_cast<long long>(questionsWritten), argv[1]);
    return 0;
}
