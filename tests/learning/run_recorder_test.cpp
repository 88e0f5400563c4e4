// SPDX-License-Identifier: GPL-3.0-or-later
// The drills' recorder on real drill windows: what each run and question leaves in the record,
// and how a record that fails is told (once, at a run's end) while the drill goes on.

#include "core/concat.h"
#include "core/number_text.h"
#include "drills/question_form.h"
#include "learning/record_access.h"
#include "learning/run_recorder.h"
#include "record/sqlite.h"
#include "tests/drills/drill_fixture.h"
#include "tests/record/full_disk.h"
#include "tests/record/temp_dir.h"

#include <fstream>
#include <functional>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace shuhai {
namespace {

using record::FullDisk;
using record::TempDir;

// The desktop clock's reading at start, in seconds. A run started at once is stored with exactly
// this time, a question answered after advance(1000) is stored at kEpoch + 1, and a damaged file
// is renamed with this number as its suffix.
constexpr std::int64_t kEpoch = 1797150000;
// The one message for a record that cannot be written. It is expected both when the record cannot
// be opened and when a single write fails.
constexpr const char* kCannotSave = "学习记录无法保存，练习照常进行，但这次的练习不会被记录。";

// Runs and their questions as lines: a run, then its questions indented.
std::vector<std::string> linesOf(const std::vector<record::ExportRow>& rows) {
    // Each row carries its run's fields and at most one question. A header line is pushed whenever
    // runId changes, so the rows of one run must come together. If another run's rows came between
    // them, that run's header would be printed twice.
    std::vector<std::string> lines;
    // Starts at 0, so the first row opens a header as long as its runId is not 0.
    std::int64_t run = 0;
    for (const record::ExportRow& r : rows) {
        if (r.runId != run) {
            run = r.runId;
            // range, asked and score are converted to double for plainText; the other numbers go
            // in as they are. Example: "kjia range 100 count 2 limit 20 penalty 1: completed,
            // asked 3, score 100".
            lines.push_back(concat(r.kind, " range ", plainText(static_cast<double>(r.range)),
                                   " count ", plainText(r.count), " limit ", plainText(r.timeLimit),
                                   " penalty ", plainText(r.penalty), ": ",
                                   record::endingName(r.ending), ", asked ",
                                   plainText(static_cast<double>(r.asked)), ", score ",
                                   plainText(static_cast<double>(r.score))));
        }
        // A run with no question gives only its header, as for the second run begun by Start
        // below.
        if (r.question) {
            const record::ExportRow::Question& q = *r.question;
            // An empty typed answer still prints its label, as in "typed : timed_out 20s". A
            // retried question gets " (retry)" at the end.
            lines.push_back(concat("  ", q.text, " → ", q.expected, ", typed ", q.typed, ": ",
                                   record::outcomeName(q.outcome), " ", plainText(q.seconds), "s",
                                   q.retry ? " (retry)" : ""));
        }
    }
    return lines;
}

// Made before the desktop and gone after it: the drill windows' listeners speak to the record
// until the last window is destroyed.
struct RecordFirst {
    // Held by pointer because RecordAccess needs the desktop, which does not exist yet when this
    // base is built. The fixture's constructor fills it.
    std::unique_ptr<RecordAccess> record;
};

// Bases are built in the order listed and destroyed in reverse. RecordFirst must therefore stay
// first.
struct RunRecorderTest : RecordFirst, DrillFixture {
    RunRecorderTest() {
        // Set before the record and any drill exist, so started and answered times count from
        // kEpoch.
        desktop.setEpochAtStart(kEpoch);
        record = std::make_unique<RecordAccess>(desktop);
        DrillWindowExtras extras;
        // Every drill window asks this observer for a recorder. All of them write through the same
        // RecordAccess.
        extras.observer = [this](const DrillKind&) { return makeRunRecorder(*record); };
        registerDrillWindows(desktop, std::move(extras));
    }

    // What the record holds. A record file is read through a connection of its own, as
    // another copy of the program would: only what was committed shows.
    std::vector<record::ExportRow> rows() {
        // With no file, the record lives in memory and is read from the program's own store.
        if (desktop.recordFile.empty())
            return record->store()->exportRows(std::nullopt).value();
        // A second RecordStore on the same file only sees what the recorder has committed.
        record::RecordStore reader(desktop.recordFile, 0);
        // Reading must never find the file damaged.
        EXPECT_TRUE(reader.damagedFileMovedTo().empty());
        // An export that fails reads as no rows.
        return reader.exportRows(std::nullopt).value_or(std::vector<record::ExportRow>{});
    }
    std::vector<std::string> recorded() { return linesOf(rows()); }

    // What the record told the learner (the drill's own boxes left out).
    std::vector<std::string> told() const {
        std::vector<std::string> texts;
        for (const testing::MessageRecord& m : desktop.messages) {
            // Only messages titled 学习记录 come from the record. Each of them must use the
            // exclamation icon.
            if (m.title != "学习记录")
                continue;
            EXPECT_EQ(m.icon, MessageIcon::Exclamation);
            texts.push_back(m.text);
        }
        return texts;
    }

    // Tests call this before starting a drill, so that runs go to this file.
    void useFile() { desktop.recordFile = dir.file("record.sqlite3"); }

    // The addition drill with three questions of 20 seconds and no penalty, the first ones
    // drawn from these operands: 3 + 5, 2 + 2, 1 + 1.
    void startAddition(const std::vector<int>& operands = {3, 5, 2, 2, 1, 1}) {
        openDrill();
        // Range, count, time limit and penalty, in that order. This must happen before script and
        // pressStart.
        customise({"100", "3", "20", "0"});
        // Operands are drawn within the range of 100.
        script(operands, 100);
        pressStart();
    }
    // Moves the clock past the pause before the next question or the end of the run. Time spent
    // here never shows in a question's seconds.
    void nextQuestion() { desktop.advance(3000); }

    TempDir dir;
};

TEST_F(RunRecorderTest, EveryWayARunEndsIsRecordedWithItsQuestions) {
    // The header for the settings typed at each case's start: count 2, limit 20, penalty 1.
    const char* addition = "kjia range 100 count 2 limit 20 penalty 1: ";
    const struct {
        const char* name;
        const char* button;
        std::vector<int> operands;
        std::function<void(RunRecorderTest&)> run;
        std::vector<std::string> expected;
    } rows[] = {
        {"completed, right and wrong",
         "Command4",
         {3, 5, 2, 2, 1, 1},
         [](RunRecorderTest& t) {
             // Two seconds before answering, recorded as "right 2s".
             t.desktop.advance(2000);
             t.answer("8");
             t.nextQuestion();
             // Only this second counts toward the next question, so the wrong answer shows 1s.
             t.desktop.advance(1000);
             t.answer("5");
             // The wrong answer added a question, which makes three asked.
             t.nextQuestion(); // the penalty question
             t.answerRight();
             t.nextQuestion();
         },
         {concat(addition, "completed, asked 3, score 100"), "  3 + 5 = → 8, typed 8: right 2s",
          "  2 + 2 = → 4, typed 5: wrong 1s", "  1 + 1 = → 2, typed 2: right 0s"}},
        {"returned after a time-out and an answer request",
         "Command4",
         {3, 5, 2, 2},
         [](RunRecorderTest& t) {
             // Waiting the whole 20-second limit times the question out with nothing typed.
             t.desktop.advance(20000);
             t.nextQuestion();
             t.desktop.advance(5000);
             t.requestAnswer();
             t.returnToMain();
         },
         {concat(addition, "returned, asked 2, score 0"), "  3 + 5 = → 8, typed : timed_out 20s",
          "  2 + 2 = → 4, typed : answer_requested 5s"}},
        {"closed by the close box",
         "Command4",
         {3, 5},
         [](RunRecorderTest& t) {
             t.desktop.advance(1000);
             t.answerRight();
             t.desktop.pressCloseBox(*t.drill);
         },
         {concat(addition, "closed, asked 1, score 50"), "  3 + 5 = → 8, typed 8: right 1s"}},
        // A wrong answer's penalty changes the count, which makes Start pressable again.
        {"begun afresh by Start, then returned",
         "Command4",
         {3, 5, 2, 2},
         [](RunRecorderTest& t) {
             t.desktop.advance(4000);
             t.answer("5");
             // Start ends the first run as returned. It then opens a second run of count 3 that
             // has no question by the time returnToMain ends it.
             t.pressStart();
             t.returnToMain();
         },
         {concat(addition, "returned, asked 1, score 0"), "  3 + 5 = → 8, typed 5: wrong 4s",
          "kjia range 100 count 3 limit 20 penalty 1: returned, asked 1, score 0"}},
        {"a failed question asked again",
         "Command8",
         {3, 5, 4, 5}, // a square draws two operands and keeps the first
         [](RunRecorderTest& t) {
             // 10 is wrong for 3², so the same question comes back next, marked as a retry.
             t.answer("10");
             t.nextQuestion();
             t.desktop.advance(2000);
             t.answerRight();
             t.nextQuestion();
             t.answerRight();
             t.returnToMain();
         },
         {"kchengfang range 100 count 2 limit 20 penalty 1: returned, asked 2, score 0",
          "  3² = → 9, typed 10: wrong 0s", "  3² = → 9, typed 9: right 2s (retry)",
          "  4² = → 16, typed 16: right 0s"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Every case starts from an empty record.
        ASSERT_TRUE(record->store()->clear());
        openDrill(r.button);
        customise({"100", "2", "20", "1"});
        script(r.operands, 100);
        pressStart();
        r.run(*this);
        EXPECT_EQ(recorded(), r.expected);
        // After each run the drill window is gone.
        EXPECT_EQ(desktop.find(r.button == std::string("Command4") ? "kjia" : "kchengfang"),
                  nullptr);
    }
    // No case produced a message about the record.
    EXPECT_TRUE(told().empty());
}

TEST_F(RunRecorderTest, AQuestionIsInTheFileAsSoonAsItsVerdictShows) {
    useFile();
    startAddition();
    desktop.advance(1000);
    answerRight();
    // The run is still open, yet its first question is already readable from the file.
    std::vector<record::ExportRow> now = rows();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].ending, record::RunEnding::Open);
    EXPECT_EQ(now[0].started, kEpoch);
    ASSERT_TRUE(now[0].question);
    EXPECT_EQ(now[0].question->outcome, record::QuestionOutcome::Right);
    EXPECT_EQ(now[0].question->at, kEpoch + 1);
    nextQuestion();
    // The second question waits out its 20-second limit.
    desktop.advance(20000);
    now = rows();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[1].question->outcome, record::QuestionOutcome::TimedOut);
}

TEST_F(RunRecorderTest, TwoRootsAreKeptAsOneTextAndTheQuestionCanBeAskedAgain) {
    openDrill("Command12");
    desktop.click(*drill, "Option1");
    // The second argument sets a range of 10.
    script({1, 1, 3, 4}, 10); // roots 1 - 4 and 3 - 1
    pressStart();
    const Question asked = drill->question();
    // A wrong pair typed into the two answer boxes.
    desktop.type(*drill, "Text5", "2");
    desktop.type(*drill, "Text6", "3");
    desktop.pressEnter(*drill);
    const auto missed = record->store()->missedSet(drill->name()).value();
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0].question, asked.spoken);
    // Both roots are stored as one text, in the order shown.
    EXPECT_EQ(missed[0].expected, "-3, 2");
    // The stored form rebuilds the same question, so it can be asked again.
    const std::optional<Question> again = questionFromForm(missed[0].form);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->answers, asked.answers);
    EXPECT_EQ(again->texts, asked.texts);
    EXPECT_EQ(again->spoken, asked.spoken);
    EXPECT_EQ(linesOf(record->store()->exportRows(std::nullopt).value()).at(1),
              concat("  ", asked.spoken, " → -3, 2, typed 2, 3: wrong 0s"));
}

TEST_F(RunRecorderTest, RecordingOffRecordsNothingAndTheChoiceIsReadAtEachStart) {
    record->setRecording(false);
    startAddition({3, 5});
    // The setting is read only when a run starts. Turning recording on mid-run leaves this run
    // unrecorded.
    record->setRecording(true); // too late for this run
    answerRight();
    returnToMain();
    EXPECT_TRUE(recorded().empty());

    startAddition();
    // Likewise, turning recording off mid-run does not stop this run from being recorded.
    record->setRecording(false); // too late to stop this one
    answerRight();
    returnToMain();
    EXPECT_EQ(recorded(), (std::vector<std::string>{
                              "kjia range 100 count 3 limit 20 penalty 0: returned, asked 1, "
                              "score 33",
                              "  3 + 5 = → 8, typed 8: right 0s"}));
    EXPECT_TRUE(told().empty());
}

// A run of three questions, answered right, to its end.
struct Completing {
    // A full run after a failure, to check that nothing is told a second time.
    void operator()(RunRecorderTest& t) const {
        t.startAddition();
        for (int i = 0; i < 3; ++i) {
            t.answerRight();
            t.nextQuestion();
        }
    }
};

TEST_F(RunRecorderTest, ADamagedFileIsToldOnceAtTheEndOfTheFirstRunAndANewRecordKeepsIt) {
    useFile();
    // The file holds plain text before any drill opens, so the first open finds it damaged.
    std::ofstream(desktop.recordFile) << "a note, not a record";
    startAddition();
    answerRight();
    EXPECT_TRUE(told().empty()) << "nothing is told in the middle of a run";
    nextQuestion();
    answerRight();
    nextQuestion();
    answerRight();
    nextQuestion();
    // The third answer ends the run and closes the drill.
    EXPECT_EQ(desktop.find("kjia"), nullptr);
    ASSERT_EQ(told().size(), 1u);
    EXPECT_EQ(told()[0],
              "学习记录文件已损坏，已改名保存为“record.sqlite3.damaged-1797150000”，新的学习记录已"
              "经开始。");
    std::ifstream moved(dir.file("record.sqlite3.damaged-1797150000"));
    // The damaged file is moved aside with its contents unchanged.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), "a note, not a record");
    // The new record holds the run and its three questions. After the second run it holds eight
    // lines.
    EXPECT_EQ(recorded().size(), 4u) << "the run and its three questions";

    Completing()(*this);
    EXPECT_EQ(told().size(), 1u);
    EXPECT_EQ(recorded().size(), 8u);
}

TEST_F(RunRecorderTest, ARecordThatCannotBeOpenedIsToldOnceAtTheEndAndTheDrillGoesOn) {
    // A plain file stands where a folder is needed, so the record path under it can never be
    // opened.
    std::ofstream(dir.file("not-a-folder")) << "x";
    desktop.recordFile = dir.file("not-a-folder/record.sqlite3");
    startAddition();
    answerRight();
    nextQuestion();
    EXPECT_TRUE(told().empty());
    // The number box has moved on to 2 even though nothing could be saved.
    EXPECT_EQ(numberBox().text(), "2");
    answerRight();
    nextQuestion();
    answerRight();
    nextQuestion();
    EXPECT_TRUE(main->visible());
    ASSERT_EQ(told().size(), 1u);
    EXPECT_EQ(told()[0], kCannotSave);
    Completing()(*this);
    EXPECT_EQ(told().size(), 1u);
}

// The second of three questions is answered while a fault lasts (whileFaulty runs the answer
// under it): that row is lost and nothing else, the drill goes on, the third question is
// recorded again, and the learner is told once, when the run ends.
void checkAWriteThatFails(RunRecorderTest& t,
                          const std::function<void(const std::function<void()>&)>& whileFaulty) {
    t.useFile();
    t.startAddition();
    t.answerRight();
    t.nextQuestion();
    // Only this wrong answer is given during the fault.
    whileFaulty([&] { t.answer("5"); });
    EXPECT_TRUE(t.told().empty()) << "nothing is told in the middle of a run";
    // The drill still shows its remark for a wrong answer.
    EXPECT_EQ(t.remarkBox().text(), "Hmmm……这不难嘛……");
    t.nextQuestion();
    t.answerRight();
    t.nextQuestion();
    EXPECT_EQ(t.desktop.find("kjia"), nullptr);
    ASSERT_EQ(t.told().size(), 1u);
    EXPECT_EQ(t.told()[0], kCannotSave);
    // The row for 2 + 2 is missing, yet the run still counts three asked.
    EXPECT_EQ(t.recorded(),
              (std::vector<std::string>{
                  "kjia range 100 count 3 limit 20 penalty 0: completed, asked 3, "
                  "score 66",
                  "  3 + 5 = → 8, typed 8: right 0s", "  1 + 1 = → 2, typed 2: right 0s"}));

    // The next run starts while the fault lasts: it is not told again, and the run's row is
    // written with its first question.
    whileFaulty([&] { t.startAddition({3, 5}); });
    t.answerRight();
    t.returnToMain();
    EXPECT_EQ(t.told().size(), 1u);
    const std::vector<std::string> lines = t.recorded();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "kjia range 100 count 3 limit 20 penalty 0: returned, asked 1, score 33");
    EXPECT_EQ(lines[4], "  3 + 5 = → 8, typed 8: right 0s");
}

TEST_F(RunRecorderTest, AFullDiskLosesOnlyTheQuestionItCouldNotTake) {
    if (const char* why = FullDisk::unavailable())
        GTEST_SKIP() << why;
    checkAWriteThatFails(*this, [this](const std::function<void()>& answer) {
        // The full disk is tied to this scope, so the fault covers only the answer.
        const FullDisk full = FullDisk::atLogOf(desktop.recordFile);
        ASSERT_TRUE(full.ok());
        answer();
    });
}

TEST_F(RunRecorderTest, AnotherCopyHoldingTheFileLosesOnlyTheQuestionItHeldUp) {
    checkAWriteThatFails(*this, [this](const std::function<void()>& answer) {
        record::Database other(desktop.recordFile);
        // Another connection keeps a transaction open while the answer is written. Both are
        // released when the lambda returns.
        record::Transaction holding(other);
        answer();
    });
}

TEST_F(RunRecorderTest, ARunKilledMidwayKeepsEveryQuestionAnswered) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node runs the program as one process: no fork, no child to kill";
#endif
    useFile();
    // The child drills and then kills itself. The parent survives to read what the file kept.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Killed with nothing closed: no run ended, no destructor, no checkpoint.
        try {
            openDrill();
            customise({"100", "5", "20", "0"});
            // No script is given here, so the operands are random. Only the outcomes are checked.
            pressStart();
            for (int i = 0; i < 3; ++i) {
                answerRight();
                nextQuestion();
            }
            // SIGKILL gives no chance to end the run or run any destructor.
            raise(SIGKILL);
        } catch (...) {
        }
        // Reached only if the kill failed or something threw. _exit skips destructors and gtest's
        // teardown in the child.
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Any other way the child ended fails the test, and its status is printed.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const std::vector<record::ExportRow> kept = rows();
    // Three questions were answered out of five. Each was committed on its own, and the run stays
    // open.
    ASSERT_EQ(kept.size(), 3u);
    for (const record::ExportRow& r : kept) {
        EXPECT_EQ(r.ending, record::RunEnding::Open);
        ASSERT_TRUE(r.question);
        EXPECT_EQ(r.question->outcome, record::QuestionOutcome::Right);
    }
}

} // namespace
} // namespace shuhai
