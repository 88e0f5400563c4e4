// SPDX-License-Identifier: GPL-3.0-or-later
// What a drill tells its run observer, for each way a run can end.

#include "core/number_text.h"
#include "tests/drills/drill_fixture.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace shuhai {
namespace {

// Writes each event as a line.
struct RunLog : DrillRunObserver {
    // plainText prints whole settings without a fraction, as "range 100".
    void runStarted(const std::string& kind, const RunSettings& s) override {
        std::string line = "started ";
        line.append(kind).append(" range ").append(plainText(s.range));
        line.append(" count ").append(plainText(s.count));
        line.append(" limit ").append(plainText(s.timeLimit));
        line.append(" penalty ").append(plainText(s.penalty));
        lines.push_back(line);
    }
    // Lists each numeric answer in order after the arrow.
    void questionShown(const Question& q) override {
        std::string line = "shown ";
        line.append(q.spoken).append(" →");
        for (double a : q.answers)
            line.append(" ").append(plainText(a));
        lines.push_back(line);
    }
    // Elapsed seconds print through plainText, so two seconds read "2s".
    void answered(const std::string& typed, bool right, double seconds) override {
        std::string line = "answered ";
        line.append(typed).append(right ? " right " : " wrong ").append(plainText(seconds));
        lines.push_back(line.append("s"));
    }
    void timedOut(double seconds) override {
        lines.push_back("timed out " + plainText(seconds) + "s");
    }
    void answerRequested(double seconds) override {
        lines.push_back("requested " + plainText(seconds) + "s");
    }
    void retried() override { lines.emplace_back("retry"); }
    void runEnded(RunEnd how, std::int32_t score, int asked) override {
        std::string line = "ended ";
        // Any RunEnd other than Completed or Returned prints as "closed".
        line.append(how == RunEnd::Completed  ? "completed"
                    : how == RunEnd::Returned ? "returned"
                                              : "closed");
        line.append(" score ").append(plainText(score)).append(" asked ");
        lines.push_back(line.append(plainText(asked)));
    }
    std::vector<std::string> lines;
};

// Throws from the question and end callbacks; the test expects the drill to carry on regardless.
struct Throwing : DrillRunObserver {
    void questionShown(const Question&) override { throw std::runtime_error("the record is full"); }
    void runEnded(RunEnd, std::int32_t, int) override { throw std::runtime_error("still full"); }
};

// Hands out its questions at the start of each run, then none; or fails, as a broken record
// might.
struct GivenQuestions : QuestionSource {
    // Keeps a reference to the caller's counter, so the test can read the number of runs after the
    // drill owns the source.
    GivenQuestions(std::vector<Question> questions, int& runs)
        : questions(std::move(questions)), runs(runs) {}
    // Throws while failing. Otherwise it hands out each question once per run, then nullopt, and
    // ignores the random source.
    std::optional<Question> next(RandomSource&) override {
        if (failing)
            throw std::runtime_error("the record is gone");
        if (at == questions.size())
            return std::nullopt;
        return questions[at++];
    }
    // Each run starts again from the first question and counts one more run.
    void runBegins() override {
        ++runs;
        at = 0;
    }
    std::vector<Question> questions;
    int& runs;
    std::size_t at = 0;
    bool failing = false;
};

using DrillRunEventsTest = DrillFixture;

// Every row uses range 100, count 2, 20 seconds and penalty 1, with operands drawn from 1..100.
// The window must be gone at the end. In the completed row, a wrong answer to 2 + 2 adds a penalty
// question, 1 + 1, so three are asked.
TEST_F(DrillRunEventsTest, EachWayARunEndsIsTold) {
    const char* addition = "started kjia range 100 count 2 limit 20 penalty 1";
    const struct {
        const char* name;
        const char* button;
        std::vector<int> operands; // what the run draws, nothing left over
        std::function<void(DrillRunEventsTest&)> run;
        std::vector<std::string> expected;
    } rows[] = {
        {"completed",
         "Command4",
         {3, 5, 2, 2, 1, 1},
         [](DrillRunEventsTest& t) {
             // Waiting 2000 ms before answering makes the elapsed time read 2s; each 3000 ms wait
             // moves past a verdict to the next question.
             t.desktop.advance(2000);
             t.answer("8");
             t.desktop.advance(3000);
             t.answer("5");
             t.desktop.advance(3000); // the penalty question
             t.answerRight();
             t.desktop.advance(3000);
         },
         {addition, "shown 3 + 5 = → 8", "answered 8 right 2s", "shown 2 + 2 = → 4",
          "answered 5 wrong 0s", "shown 1 + 1 = → 2", "answered 2 right 0s",
          "ended completed score 100 asked 3"}},
        {"returned after a time-out and an answer request",
         "Command4",
         {3, 5},
         [](DrillRunEventsTest& t) {
             // Waiting the full 20 seconds times the question out; the later answer request is
             // still told with 20s.
             t.desktop.advance(20000);
             t.requestAnswer();
             t.returnToMain();
         },
         {addition, "shown 3 + 5 = → 8", "timed out 20s", "requested 20s",
          "ended returned score 0 asked 1"}},
        {"returned after an answer request in time",
         "Command4",
         {3, 5},
         [](DrillRunEventsTest& t) {
             t.desktop.advance(5000);
             t.requestAnswer();
             t.returnToMain();
         },
         {addition, "shown 3 + 5 = → 8", "requested 5s", "ended returned score 0 asked 1"}},
        // A wrong answer's penalty changes the count, which makes Start pressable again.
        {"begun afresh by Start, then returned",
         "Command4",
         {3, 5, 2, 2},
         [](DrillRunEventsTest& t) {
             // The wrong answer at 4 seconds raises the count from 2 to 3, as the second run's
             // started line shows. Pressing Start then ends the first run as returned and begins a
             // new one.
             t.desktop.advance(4000);
             t.answer("5");
             t.pressStart();
             t.returnToMain();
         },
         {addition, "shown 3 + 5 = → 8", "answered 5 wrong 4s", "ended returned score 0 asked 1",
          "started kjia range 100 count 3 limit 20 penalty 1", "shown 2 + 2 = → 4",
          "ended returned score 0 asked 1"}},
        {"closed by the desktop",
         "Command4",
         {3, 5},
         [](DrillRunEventsTest& t) { t.desktop.pressCloseBox(*t.drill); },
         {addition, "shown 3 + 5 = → 8", "ended closed score 0 asked 1"}},
        {"returned after a retry",
         "Command8",
         {3, 5},
         [](DrillRunEventsTest& t) {
             // In the power drill, the wrong answer 10 to 3² leads after 3000 ms to a retry. The
             // right answer after it still leaves a score of -50 with one question asked.
             t.answer("10");
             t.desktop.advance(3000);
             t.answerRight();
             t.returnToMain();
         },
         {"started kchengfang range 100 count 2 limit 20 penalty 1", "shown 3² = → 9",
          "answered 10 wrong 0s", "retry", "answered 9 right 0s",
          "ended returned score -50 asked 1"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        openDrill(r.button);
        RunLog log;
        // The observer is attached before customising and starting, so the run's start is logged.
        drill->setRunObserver(&log);
        customise({"100", "2", "20", "1"});
        script(r.operands, 100);
        pressStart();
        // The name is taken before the row runs because the window has closed by the end of each
        // row.
        const std::string window = drill->name();
        r.run(*this);
        EXPECT_EQ(log.lines, r.expected);
        EXPECT_EQ(desktop.find(window), nullptr);
    }
}

// A drill left without a run tells nothing. An observer that throws in questionShown and runEnded
// must not stop the run: the right cue plays once, the window closes and the main panel shows
// again.
TEST_F(DrillRunEventsTest, NothingIsToldWithoutARunAndAThrowingObserverStopsNothing) {
    openDrill();
    RunLog log;
    drill->setRunObserver(&log);
    returnToMain();
    EXPECT_TRUE(log.lines.empty());

    openDrill();
    Throwing throwing;
    drill->setRunObserver(&throwing);
    customise({"100", "1", "20", "0"});
    pressStart();
    answerRight();
    desktop.advance(3000);
    EXPECT_EQ(desktop.find("kjia"), nullptr);
    EXPECT_EQ(cueCount("sound\\right.wav"), 1);
    EXPECT_TRUE(main->visible());
}

// The mistakes factory builds one source per window and reads failing by reference. Flipping it
// later changes only windows opened afterwards. Each run asks the source's question first; once
// the source returns nullopt, the drill draws its own question, here 2 + 2.
TEST_F(DrillRunEventsTest, AMistakesDrillAsksWhatItsSourceGivesAndTellsItsRunsAsTheKinds) {
    // Not a question the kind would draw: the answer comes from the source, not from the texts.
    const Question given{{"7", "9"}, {1.5}, {"1.5"}, "7 + 9 ="};
    int runs = 0;
    bool failing = false;
    registerDrillWindows(desktop, {.observer = {}, .mistakes = [&](const DrillKind&) {
                                       auto source = std::make_unique<GivenQuestions>(
                                           std::vector<Question>{given}, runs);
                                       source->failing = failing;
                                       return source;
                                   }});
    main = &startWith("\"2.71828\"\r\n");
    RunLog log;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // The mistakes window for kind kjia has "错题" appended to its name, but its runs are still
        // reported as kjia.
        drill = dynamic_cast<DrillWindow*>(desktop.open(mistakesWindow("kjia")));
        ASSERT_NE(drill, nullptr);
        EXPECT_EQ(drill->name(), "kjia错题");
        log.lines.clear();
        drill->setRunObserver(&log);
        customise({"100", "2", "20", "0"});
        script({2, 2}, 100);
        pressStart();
        // The label shows the given operand 7, and 1.5 is judged right because the answer comes
        // from the source.
        EXPECT_EQ(text("Label3"), "7");
        answer("1.5");
        desktop.advance(3000);
        answerRight();
        desktop.advance(3000);
        EXPECT_EQ(log.lines,
                  (std::vector<std::string>{"started kjia range 100 count 2 limit 20 penalty 0",
                                            "shown 7 + 9 = → 1.5", "answered 1.5 right 0s",
                                            "shown 2 + 2 = → 4", "answered 4 right 0s",
                                            "ended completed score 100 asked 2"}));
        // runBegins was called exactly once for each run so far.
        EXPECT_EQ(runs, run);
    }

    // A source that fails leaves the drill to its own draw.
    failing = true;
    drill = dynamic_cast<DrillWindow*>(desktop.open(mistakesWindow("kjia")));
    customise({"100", "1", "20", "0"});
    script({3, 5}, 100);
    pressStart();
    EXPECT_EQ(drill->question().spoken, "3 + 5 =");
    answerRight();
    desktop.advance(3000);
    EXPECT_TRUE(main->visible());
}

} // namespace
} // namespace shuhai
