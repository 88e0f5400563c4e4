// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_schema.h"
#include "record/record_store.h"
#include "record/sqlite.h"
#include "tests/record/damaged_page.h"
#include "tests/record/full_disk.h"
#include "tests/record/temp_dir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace shuhai::record {
namespace {

namespace fs = std::filesystem;

// Short names for the four outcomes. Every outcome other than kRight counts as a miss in the
// checks below.
constexpr QuestionOutcome kRight = QuestionOutcome::Right;
constexpr QuestionOutcome kWrong = QuestionOutcome::Wrong;
constexpr QuestionOutcome kTimedOut = QuestionOutcome::TimedOut;
constexpr QuestionOutcome kRequested = QuestionOutcome::AnswerRequested;

// Settings in RunStart order: kind, range 100, count 10, time limit 6, penalty 1, then the start
// time. The tests read these back one by one.
RunStart kjia(std::int64_t at) {
    return {"kjia", 100, 10, 6, 1, at};
}

// Every question made here expects "56" and is not a retry. Callers change retry, form or expected
// on the returned value where a test needs them.
QuestionRecord question(std::string text, QuestionOutcome outcome, std::int64_t at,
                        double seconds = 2, std::string typed = "1") {
    return {std::move(text), "56", std::move(typed), outcome, seconds, false, at};
}

// Runs on an in-memory database, so nothing touches the disk.
TEST(RecordStore, RecordsARunAndItsQuestionsAndReadsThemBack) {
    RecordStore store(":memory:", 0);
    ASSERT_TRUE(store.available()) << store.lastError();
    const std::optional<RunId> run = store.startRun(kjia(1000));
    ASSERT_TRUE(run);
    // Typed text is only ever a bound value, never SQL.
    const std::string hostile = "'); DROP TABLE runs; --";
    ASSERT_TRUE(store.recordQuestion(*run, question("7 × 8 =", kRight, 1002, 1.5, "56")));
    ASSERT_TRUE(store.recordQuestion(*run, question("6 × 9 =", kWrong, 1005, 2.5, hostile)));
    QuestionRecord retry = question("6 × 9 =", kTimedOut, 1012, 6);
    retry.retry = true;
    ASSERT_TRUE(store.recordQuestion(*run, retry));
    ASSERT_TRUE(store.recordQuestion(*run, question("9 × 9 =", kRequested, 1015, 3)));

    // An open run counts the questions recorded so far.
    auto runs = store.runs(std::nullopt, 10);
    ASSERT_TRUE(runs);
    ASSERT_EQ(runs->size(), 1u);
    EXPECT_EQ(runs->front().ending, RunEnding::Open);
    EXPECT_EQ(runs->front().asked, 3);
    EXPECT_EQ(runs->front().right, 1);

    // The score, 10, is read back as given here. Asked and right match what was counted from the
    // questions while the run was still open.
    ASSERT_TRUE(store.endRun(*run, {RunEnding::Completed, 10, 3, 1020}));
    runs = store.runs("kjia", 10);
    ASSERT_TRUE(runs);
    ASSERT_EQ(runs->size(), 1u);
    const RunSummary& r = runs->front();
    EXPECT_EQ(r.id, *run);
    EXPECT_EQ(r.start.kind, "kjia");
    EXPECT_EQ(r.start.range, 100);
    EXPECT_EQ(r.start.count, 10);
    EXPECT_EQ(r.start.timeLimit, 6);
    EXPECT_EQ(r.start.penalty, 1);
    EXPECT_EQ(r.start.at, 1000);
    EXPECT_EQ(r.ended, 1020);
    EXPECT_EQ(r.ending, RunEnding::Completed);
    EXPECT_EQ(r.asked, 3);
    EXPECT_EQ(r.right, 1);
    EXPECT_EQ(r.score, 10);
    EXPECT_EQ(store.runs("kjian", 10)->size(), 0u);

    const auto progress = store.progress(std::nullopt, 5);
    ASSERT_TRUE(progress);
    ASSERT_EQ(progress->size(), 1u);
    EXPECT_EQ(progress->front().started, 1000);
    // One right answer out of four questions gives 0.25. The mean, 2, is (1.5 + 2.5) / 2.
    EXPECT_DOUBLE_EQ(progress->front().shareRight, 0.25);
    EXPECT_DOUBLE_EQ(progress->front().meanSeconds, 2); // right and wrong answers only
    EXPECT_EQ(progress->front().questions, 4);

    // 6 × 9 was missed twice, once wrong and once timed out, and comes first. Asking for the
    // answer also counts as a miss, so 9 × 9 is listed too. 7 × 8, answered right, is not listed.
    const auto missed = store.mostMissed("kjia", 10);
    ASSERT_TRUE(missed);
    ASSERT_EQ(missed->size(), 2u);
    EXPECT_EQ(missed->at(0).question, "6 × 9 =");
    EXPECT_EQ(missed->at(0).misses, 2);
    EXPECT_EQ(missed->at(0).asked, 2);
    EXPECT_EQ(missed->at(1).question, "9 × 9 =");

    const auto exported = store.exportRows("kjia");
    ASSERT_TRUE(exported);
    ASSERT_EQ(exported->size(), 4u);
    // The hostile text comes back byte for byte, which shows no table was dropped.
    EXPECT_EQ(exported->at(1).question->typed, hostile);
    EXPECT_TRUE(exported->at(2).question->retry);
    EXPECT_EQ(exported->at(3).question->outcome, kRequested);

    // Clearing removes the runs and every count derived from their questions.
    ASSERT_TRUE(store.clear());
    EXPECT_EQ(store.runs(std::nullopt, 10)->size(), 0u);
    EXPECT_EQ(store.mostMissed(std::nullopt, 10)->size(), 0u);
}

// endRun accepts each real ending exactly once. It refuses Open as an ending, and it refuses a run
// id that does not exist.
TEST(RecordStore, EveryWayARunEnds) {
    RecordStore store(":memory:", 0);
    const RunEnding endings[] = {RunEnding::Completed, RunEnding::Returned, RunEnding::Closed};
    std::int64_t at = 100;
    for (RunEnding ending : endings) {
        const RunId run = store.startRun(kjia(at)).value();
        EXPECT_TRUE(store.endRun(run, {ending, 5, 2, at + 1}));
        EXPECT_FALSE(store.endRun(run, {RunEnding::Completed, 5, 2, at + 2})) << "ended twice";
        at += 10;
    }
    const RunId open = store.startRun(kjia(at)).value();
    EXPECT_FALSE(store.endRun(open, {RunEnding::Open, 0, 0, at}));
    EXPECT_FALSE(store.endRun(open + 1, {RunEnding::Completed, 0, 0, at})) << "no such run";
    EXPECT_FALSE(store.recordQuestion(open + 1, question("1 + 1 =", kRight, at)));

    // runs() lists newest first. Only the open run has no end time.
    const auto runs = store.runs(std::nullopt, 10).value();
    const std::vector<RunEnding> newestFirst = {RunEnding::Open, RunEnding::Closed,
                                                RunEnding::Returned, RunEnding::Completed};
    ASSERT_EQ(runs.size(), newestFirst.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].ending, newestFirst[i]) << i;
        EXPECT_EQ(runs[i].ended.has_value(), newestFirst[i] != RunEnding::Open) << i;
    }
    // The second argument caps how many runs come back.
    EXPECT_EQ(store.runs(std::nullopt, 2).value().size(), 2u);
}

// The missed set is per kind and in the mistakes drill's order, most misses first. The other
// kind's 9 - 3 stays out of it.
TEST(RecordStore, TheMissedSetOfAKindInTheMistakesDrillsOrder) {
    RecordStore store(":memory:", 0);
    const RunId a = store.startRun(kjia(100)).value();
    const RunId other = store.startRun({"kjian", 100, 10, 6, 0, 100}).value();
    auto asked = [](std::string text, std::int64_t at, std::string form) {
        QuestionRecord q = question(std::move(text), kWrong, at);
        q.form = std::move(form);
        return q;
    };
    store.recordQuestion(other, question("9 - 3 =", kWrong, 101));
    store.recordQuestion(a, question("7 × 8 =", kWrong, 102));
    store.recordQuestion(a, asked("6 × 9 =", 103, "q1 first"));
    store.recordQuestion(a, asked("6 × 9 =", 104, "q1 again"));
    store.recordQuestion(a, question("2 × 3 =", kWrong, 105));
    // Three right answers in a row take 2 × 3 out of the missed set. mostMissed still counts its
    // earlier miss, which is why it lists four questions.
    for (std::int64_t at : {106, 107, 108})
        store.recordQuestion(a, question("2 × 3 =", kRight, at));
    const auto set = store.missedSet("kjia").value();
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].question, "6 × 9 =");
    // The form kept is the one from the question's latest asking.
    EXPECT_EQ(set[0].form, "q1 again");
    EXPECT_EQ(set[1].question, "7 × 8 =");
    EXPECT_EQ(set[1].form, "");
    EXPECT_EQ(store.mostMissed(std::nullopt, 10)->size(), 4u);
    // The export holds the 7 questions of kind kjia, and 8 when no kind is given.
    EXPECT_EQ(store.exportRows("kjia").value().size(), 7u);
    EXPECT_EQ(store.exportRows(std::nullopt).value().size(), 8u) << "every kind";
}

// A file of zero bytes is taken as a new record to set up, not as a damaged one.
TEST(RecordStore, MigratesAnEmptyFileAndReopensIt) {
    TempDir dir;
    const std::string path = dir.file("record.sqlite3");
    std::ofstream(path).close();
    {
        RecordStore store(path, 0);
        ASSERT_TRUE(store.available()) << store.lastError();
        EXPECT_TRUE(store.damagedFileMovedTo().empty());
        const RunId run = store.startRun(kjia(100)).value();
        EXPECT_TRUE(store.recordQuestion(run, question("7 × 8 =", kWrong, 101)));
        EXPECT_TRUE(store.endRun(run, {RunEnding::Returned, 0, 1, 102}));
    }
    {
        Database db(path);
        Statement version(db, "PRAGMA user_version");
        ASSERT_TRUE(version.start().step());
        // The schema is brought to the current version and the journal is in WAL mode, which the
        // later tests of two copies and of the lock depend on.
        EXPECT_EQ(version.integer(0), RecordStore::schemaVersion());
        Statement journal(db, "PRAGMA journal_mode");
        ASSERT_TRUE(journal.start().step());
        EXPECT_EQ(journal.text(0), "wal");
    }
    RecordStore again(path, 0);
    ASSERT_TRUE(again.available()) << again.lastError();
    const auto runs = again.runs("kjia", 10).value();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].ending, RunEnding::Returned);
    EXPECT_EQ(again.missedSet("kjia").value().size(), 1u);
}

// Neither content can be opened as a record. The second begins with the header text but is filler
// after it.
TEST(RecordStore, ADamagedFileIsMovedAsideAndANewRecordStarted) {
    const std::string contents[] = {
        "this is not a database, only a note",
        std::string("SQLite format 3\0", 16) + std::string(4080, '\x5a'),
    };
    for (const std::string& garbage : contents) {
        TempDir dir;
        const std::string path = dir.file("record.sqlite3");
        std::ofstream(path, std::ios::binary) << garbage;
        // An earlier damaged file of the same second is kept too.
        std::ofstream(path + ".damaged-1797150000") << "older";

        // The damaged file is named after the time given here. A file of that name already exists,
        // so "-1" is added and the older file stays.
        RecordStore store(path, 1797150000);
        ASSERT_TRUE(store.available()) << store.lastError();
        EXPECT_EQ(store.damagedFileMovedTo(), path + ".damaged-1797150000-1");
        std::ifstream moved(store.damagedFileMovedTo(), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(moved), {}), garbage);

        const RunId run = store.startRun(kjia(100)).value();
        EXPECT_TRUE(store.recordQuestion(run, question("7 × 8 =", kRight, 101)));
        // Reopening later finds the new record sound: nothing is moved, and the run recorded after
        // the move is there.
        RecordStore again(path, 1797150100);
        EXPECT_TRUE(again.damagedFileMovedTo().empty());
        EXPECT_EQ(again.runs(std::nullopt, 10).value().size(), 1u);
    }
}

// Reads the whole file as raw bytes, so the damaged file and its moved copy can be compared
// exactly.
std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(RecordStore, DamageInsideTheFileIsFoundByTheCallThatReadsItAndTheRecordGoesOn) {
    TempDir dir;
    const std::string path = dir.file("record.sqlite3");
    // The damaged page must come after the first page, which holds the header, so the open can
    // still succeed.
    ASSERT_GT(writeARecordDamagedInside(path), 1);
    const std::string damaged = contentsOf(path);

    std::int64_t now = 1797150000;
    // The clock is a function here, so the time at which the damage is found sets the moved file's
    // name. That is 1797153600, not the time of the open.
    RecordStore store(path, [&now] { return now; });
    ASSERT_TRUE(store.available()) << "the open reads only what it needs: " << store.lastError();
    EXPECT_TRUE(store.damagedFileMovedTo().empty());
    // A run begun before the damage is found, as a drill's would be.
    const RunId before = store.startRun(kjia(9000)).value();
    ASSERT_TRUE(store.recordQuestion(before, question("7 × 8 =", kRight, 9001)));

    now = 1797153600;
    // The export reads every page and so reaches the junk. The call fails, and the store moves the
    // file and its log aside before going on with a new record.
    EXPECT_FALSE(store.exportRows(std::nullopt)) << "every page read";
    EXPECT_NE(store.lastError().find("malformed"), std::string::npos) << store.lastError();
    const std::string movedTo = path + ".damaged-1797153600";
    EXPECT_EQ(store.damagedFileMovedTo(), movedTo);
    EXPECT_EQ(contentsOf(movedTo), damaged) << "kept as found, its log beside it";
    EXPECT_TRUE(fs::exists(movedTo + "-wal"));

    ASSERT_TRUE(store.available());
    EXPECT_EQ(store.runs(std::nullopt, 10).value().size(), 0u);
    // The run begun before the move belongs only to the moved file, so the new record refuses to
    // add to it or end it.
    EXPECT_FALSE(store.recordQuestion(before, question("6 × 9 =", kRight, 9002)))
        << "the run was in the old record";
    EXPECT_FALSE(store.endRun(before, {RunEnding::Completed, 0, 1, 9003}));
    const RunId after = store.startRun(kjia(9010)).value();
    // New run numbers stay above the old ones, so an id held from before can never name a new run.
    EXPECT_GT(after, before) << "never the number of a run begun before";
    EXPECT_TRUE(store.recordQuestion(after, question("6 × 9 =", kWrong, 9011)));
    EXPECT_EQ(store.mostMissed(std::nullopt, 10).value().size(), 1u);
    EXPECT_EQ(store.damagedFileMovedTo(), movedTo);

    // Reopened later, the new record is sound and holds only the run begun after the move.
    RecordStore again(path, 1797160000);
    EXPECT_TRUE(again.damagedFileMovedTo().empty());
    EXPECT_EQ(again.runs(std::nullopt, 10).value().size(), 1u);
    EXPECT_EQ(again.exportRows(std::nullopt).value().size(), 1u);
}

// An unusable path must not throw. Each call returns false or an empty optional, and lastError
// says why.
TEST(RecordStore, AnUnwritablePlaceFailsEveryCallWithoutThrowing) {
    TempDir dir;
    // A folder that is a file: nobody, not even root, can create the record in it.
    std::ofstream(dir.file("not-a-folder")) << "x";
    RecordStore store(dir.file("not-a-folder/record.sqlite3"), 0);
    EXPECT_FALSE(store.available());
    EXPECT_FALSE(store.lastError().empty());
    EXPECT_TRUE(store.damagedFileMovedTo().empty());
    EXPECT_FALSE(store.startRun(kjia(100)));
    EXPECT_FALSE(store.recordQuestion(1, question("7 × 8 =", kRight, 101)));
    EXPECT_FALSE(store.endRun(1, {RunEnding::Completed, 0, 0, 102}));
    EXPECT_FALSE(store.runs(std::nullopt, 10));
    EXPECT_FALSE(store.progress(std::nullopt, 10));
    EXPECT_FALSE(store.mostMissed(std::nullopt, 10));
    EXPECT_FALSE(store.missedSet("kjia"));
    EXPECT_FALSE(store.exportRows("kjia"));
    EXPECT_FALSE(store.recording());
    EXPECT_FALSE(store.setRecording(false));
    EXPECT_FALSE(store.clear());
    // The first entry listed in the folder is still the blocking file, so the failed store has not
    // created anything there.
    EXPECT_EQ(fs::directory_iterator(dir.path())->path().filename(), "not-a-folder");
}

// The failing results are stored in variables and checked only after the limit is lifted. The
// limit holds for the whole process, not just the store.
TEST(RecordStore, AFullDiskFailsTheWritesUntilThereIsRoomAgain) {
    if (const char* why = FullDisk::unavailable())
        GTEST_SKIP() << why;
    TempDir dir;
    const std::string path = dir.file("record.sqlite3");
    RecordStore store(path, 0);
    ASSERT_TRUE(store.available()) << store.lastError();
    const RunId run = store.startRun(kjia(100)).value();
    ASSERT_TRUE(store.recordQuestion(run, question("7 × 8 =", kRight, 101)));
    bool recordedWhileFull = true;
    bool endedWhileFull = true;
    std::string error;
    {
        // The limit is set at the log's present size, so the next commit cannot be written.
        const FullDisk full = FullDisk::atLogOf(path);
        ASSERT_TRUE(full.ok());
        recordedWhileFull = store.recordQuestion(run, question("6 × 9 =", kRight, 102));
        error = store.lastError();
        endedWhileFull = store.endRun(run, {RunEnding::Completed, 0, 0, 103});
    }
    EXPECT_FALSE(recordedWhileFull);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(endedWhileFull);
    // With room again, the same run can record and end. The export shows the question written
    // while the disk was full was never stored, and the failed endRun left the run open.
    EXPECT_TRUE(store.recordQuestion(run, question("9 × 9 =", kRight, 104))) << store.lastError();
    EXPECT_TRUE(store.endRun(run, {RunEnding::Completed, 0, 0, 105})) << store.lastError();
    const auto rows = store.exportRows("kjia").value();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].question->text, "7 × 8 =");
    EXPECT_EQ(rows[1].question->text, "9 × 9 =");
    EXPECT_EQ(rows[1].ending, RunEnding::Completed);
}

// A user_version above schemaVersion() means a newer schema. The store refuses the file without
// moving it or rewriting its version.
TEST(RecordStore, ARecordFromANewerProgramIsLeftAlone) {
    TempDir dir;
    const std::string path = dir.file("record.sqlite3");
    {
        Database db(path);
        db.exec("PRAGMA user_version = 99");
    }
    RecordStore store(path, 0);
    EXPECT_FALSE(store.available());
    EXPECT_TRUE(store.damagedFileMovedTo().empty());
    EXPECT_FALSE(store.startRun(kjia(100)));
    Database db(path);
    Statement version(db, "PRAGMA user_version");
    ASSERT_TRUE(version.start().step());
    EXPECT_EQ(version.integer(0), 99);
}

// Recording defaults to on. The choice is stored in the file, so it survives clear() and a reopen.
TEST(RecordStore, RecordingIsOnUntilTurnedOffAndTheChoiceStaysWithTheRecord) {
    TempDir dir;
    const std::string path = dir.file("record.sqlite3");
    {
        RecordStore store(path, 0);
        EXPECT_EQ(store.recording(), true);
        EXPECT_TRUE(store.setRecording(false));
        EXPECT_EQ(store.recording(), false);
        EXPECT_TRUE(store.clear());
        EXPECT_EQ(store.recording(), false) << "clearing the record keeps the choice";
    }
    RecordStore again(path, 0);
    EXPECT_EQ(again.recording(), false);
    EXPECT_TRUE(again.setRecording(true));
    EXPECT_EQ(again.recording(), true);
}

// A record as the first version of the program left it: that version's schema step alone, and
// a completed run of two questions.
void writeVersion1(const std::string& path, bool withAStraySettingsTable = false) {
    // Only the first schema step is applied, so user_version is 1. The run is inserted into an
    // empty table and the questions refer to it as run 1.
    Database db(path);
    db.exec(schemaSteps()[0]);
    db.exec("INSERT INTO runs (kind, range, count, time_limit, penalty, started, ended, ending, "
            "asked, right_answers, score) "
            "VALUES ('kjia', 100, 10, 6, 1, 1000, 1060, 'completed', 2, 1, 50);"
            "INSERT INTO questions (run_id, question, expected, typed, outcome, seconds, retry, "
            "at) VALUES (1, '7 × 8 =', '56', '54', 'wrong', 2.5, 0, 1010), "
            "(1, '7 × 8 =', '56', '56', 'right', 1.5, 1, 1020);");
    // The second schema step creates a table of this same name, so the stray table makes that step
    // fail.
    if (withAStraySettingsTable)
        db.exec("CREATE TABLE settings (x)");
}

std::int64_t versionOf(const std::string& path) {
    Database db(path);
    Statement version(db, "PRAGMA user_version");
    return version.start().step() ? version.integer(0) : -1;
}

// Opening runs every later step and keeps each row. Columns added later start empty, as the blank
// form shows.
TEST(RecordStore, AVersion1RecordIsBroughtForwardWithEveryRowKept) {
    TempDir dir;
    const std::string path = dir.file("record.sqlite3");
    writeVersion1(path);
    ASSERT_EQ(versionOf(path), 1);
    {
        RecordStore store(path, 0);
        ASSERT_TRUE(store.available()) << store.lastError();
        const auto runs = store.runs(std::nullopt, 10).value();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].ending, RunEnding::Completed);
        EXPECT_EQ(runs[0].ended, 1060);
        EXPECT_EQ(runs[0].asked, 2);
        EXPECT_EQ(runs[0].right, 1);
        EXPECT_EQ(runs[0].score, 50);
        const auto rows = store.exportRows(std::nullopt).value();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].question->typed, "54");
        EXPECT_EQ(rows[1].question->seconds, 1.5);
        EXPECT_TRUE(rows[1].question->retry);
        auto missed = store.missedSet("kjia").value();
        ASSERT_EQ(missed.size(), 1u);
        EXPECT_EQ(missed[0].form, "") << "recorded before questions had forms";
        EXPECT_EQ(store.recording(), true);

        const RunId run = store.startRun(kjia(2000)).value();
        QuestionRecord again = question("7 × 8 =", kWrong, 2001);
        again.form = "the form";
        EXPECT_TRUE(store.recordQuestion(run, again));
        // One right answer after the old miss is not three in a row, so 7 × 8 stays in the set.
        // The new miss brings misses to 2 and gives the entry the latest form.
        missed = store.missedSet("kjia").value();
        ASSERT_EQ(missed.size(), 1u);
        EXPECT_EQ(missed[0].form, "the form");
        EXPECT_EQ(missed[0].misses, 2);
    }
    EXPECT_EQ(versionOf(path), 3);
    EXPECT_EQ(RecordStore::schemaVersion(), 3);
}

// The failing step runs as one transaction. Its added column is rolled back, the version stays 1,
// the rows are kept and the file is not treated as damaged.
TEST(RecordStore, AStepThatFailsLeavesTheRecordAtTheLastWholeStep) {
    TempDir dir;
    const std::string path = dir.file("record.sqlite3");
    writeVersion1(path, true); // the second step cannot create its table
    {
        RecordStore store(path, 0);
        EXPECT_FALSE(store.available());
        EXPECT_TRUE(store.damagedFileMovedTo().empty());
    }
    EXPECT_EQ(versionOf(path), 1);
    Database db(path);
    Statement columns(db,
                      "SELECT count(*) FROM pragma_table_info('questions') WHERE name = 'form'");
    ASSERT_TRUE(columns.start().step());
    EXPECT_EQ(columns.integer(0), 0) << "the step's first half was rolled back";
    Statement rows(db, "SELECT count(*) FROM questions");
    ASSERT_TRUE(rows.start().step());
    EXPECT_EQ(rows.integer(0), 2);
}

// Question i of a record of three kinds whose texts the kinds share, with every outcome,
// retries, and an expected answer that changes halfway: ten to a run.
struct Asked {
    // One of the three kinds, which change every ten questions, so each run of ten is one kind.
    std::string kind;
    QuestionRecord q;
};
// Worked for i = 12: text (84 % 5) = 4, "5 × 5 ="; outcome (36 + 2) % 7 = 3, timed out; kind (1 %
// 3) = kjian; expected "0"; not a retry, since 12 % 9 = 3.
Asked askedNumber(int i) {
    const char* const kinds[] = {"kjia", "kjian", "kcheng"};
    const char* const texts[] = {"2 + 2 =", "3 × 3 =", "9 - 4 =", "1 + 8 =", "5 × 5 ="};
    const QuestionOutcome outcomes[] = {kRight, kWrong,     kRight, kTimedOut,
                                        kRight, kRequested, kRight};
    QuestionRecord q = question(texts[(i * 7) % 5], outcomes[(i * 3 + i / 5) % 7], 1000 + i);
    // The expected answer is "0" for questions 0 to 49, "1" for 50 to 99 and "2" after that.
    // mostMissed must report the one from the latest asking.
    q.expected = std::to_string(i / 50);
    q.retry = i % 9 == 0;
    return {kinds[(i / 10) % 3], std::move(q)};
}

// The most missed questions counted from the questions themselves, as the export gives them.
std::vector<MissCount> mostMissedOf(const std::vector<ExportRow>& rows, const KindFilter& kind) {
    struct Count {
        MissCount miss;
        std::int64_t lastAt = 0;
    };
    std::map<std::string, Count> counts;
    for (const ExportRow& r : rows) {
        if (!r.question || (kind && r.kind != *kind))
            continue;
        Count& c = counts[r.question->text];
        c.miss.question = r.question->text;
        // The comparison adds 1 for each outcome other than right.
        c.miss.misses += r.question->outcome != kRight;
        ++c.miss.asked;
        // The comparison is >=, so on equal times the row later in export order gives the expected
        // answer. lastAt follows the latest asking, missed or not.
        if (r.question->at >= c.lastAt) {
            c.lastAt = r.question->at;
            c.miss.expected = r.question->expected;
        }
    }
    std::vector<Count> missed;
    for (const auto& [text, c] : counts)
        if (c.miss.misses > 0)
            missed.push_back(c);
    // Orders by more misses first, then the later last asking, then text ascending. The operands
    // of each tie are swapped on purpose to give the two descending keys.
    std::sort(missed.begin(), missed.end(), [](const Count& a, const Count& b) {
        return std::tie(b.miss.misses, b.lastAt, a.miss.question) <
               std::tie(a.miss.misses, a.lastAt, b.miss.question);
    });
    std::vector<MissCount> out;
    for (const Count& c : missed)
        out.push_back(c.miss);
    return out;
}

void expectMostMissedAsCounted(RecordStore& store) {
    const std::vector<ExportRow> rows = store.exportRows(std::nullopt).value();
    // "kplzh" is a kind never recorded, so both the model and the store must return an empty list
    // for it.
    const KindFilter kinds[] = {std::nullopt, "kjia", "kjian", "kcheng", "kplzh"};
    for (const KindFilter& kind : kinds) {
        SCOPED_TRACE(kind.value_or("every kind"));
        const std::vector<MissCount> expected = mostMissedOf(rows, kind);
        // A limit of 100 is above the five texts askedNumber can give, so no entry is cut off.
        const std::vector<MissCount> got = store.mostMissed(kind, 100).value();
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(got[i].question, expected[i].question);
            EXPECT_EQ(got[i].expected, expected[i].expected);
            EXPECT_EQ(got[i].misses, expected[i].misses);
            EXPECT_EQ(got[i].asked, expected[i].asked);
        }
    }
}

// The record as the second version of the program left it: the first 60 questions.
void writeVersion2(const std::string& path) {
    // Builds a version 2 file directly. Run ids are explicit, i / 10 + 1, and questions are
    // inserted with empty typed text and 2 seconds.
    Database db(path);
    db.exec(schemaSteps()[0]);
    db.exec(schemaSteps()[1]);
    Statement run(db, "INSERT INTO runs (id, kind, range, count, time_limit, penalty, started) "
                      "VALUES (?1, ?2, 100, 10, 6, 1, ?3)");
    Statement asked(db, "INSERT INTO questions (run_id, question, expected, typed, outcome, "
                        "seconds, retry, at) VALUES (?1, ?2, ?3, '', ?4, 2, ?5, ?6)");
    for (int i = 0; i < 60; ++i) {
        const Asked a = askedNumber(i);
        const std::int64_t runId = i / 10 + 1;
        if (i % 10 == 0)
            run.start().bind(1, runId).bind(2, std::string_view(a.kind)).bind(3, a.q.at).run();
        asked.start()
            .bind(1, runId)
            .bind(2, std::string_view(a.q.question))
            .bind(3, std::string_view(a.q.expected))
            .bind(4, outcomeName(a.q.outcome))
            .bind(5, std::int64_t{a.q.retry})
            .bind(6, a.q.at)
            .run();
    }
}

// Opening migrates to version 3, and the step has to count the old questions' misses. Later
// questions add to those counts, and clear() must reset them.
TEST(RecordStore, TheMostMissedQuestionsAreCountedAcrossAVersion2RecordAndWhatFollows) {
    TempDir dir;
    const std::string path = dir.file("record.sqlite3");
    writeVersion2(path);
    ASSERT_EQ(versionOf(path), 2);
    RecordStore store(path, 0);
    ASSERT_TRUE(store.available()) << store.lastError();
    EXPECT_EQ(versionOf(path), 3);
    {
        SCOPED_TRACE("the questions of version 2, counted by the step");
        expectMostMissedAsCounted(store);
    }
    std::optional<RunId> run;
    for (int i = 60; i < 120; ++i) {
        const Asked a = askedNumber(i);
        if (i % 10 == 0)
            run = store.startRun({a.kind, 100, 10, 6, 1, a.q.at});
        ASSERT_TRUE(run && store.recordQuestion(*run, a.q)) << store.lastError();
    }
    {
        SCOPED_TRACE("and those recorded since");
        expectMostMissedAsCounted(store);
    }
    ASSERT_TRUE(store.clear());
    EXPECT_EQ(store.mostMissed(std::nullopt, 100).value().size(), 0u);
    const RunId fresh = store.startRun(kjia(5000)).value();
    ASSERT_TRUE(store.recordQuestion(fresh, question("2 + 2 =", kWrong, 5001)));
    const auto missed = store.mostMissed(std::nullopt, 100).value();
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0].misses, 1) << "nothing counted from before the clearing";
    EXPECT_EQ(missed[0].asked, 1);
}

// Two stores open on one file stand for two running copies. Run ids do not collide, and each copy
// sees the other's writes.
TEST(RecordStore, TwoCopiesOfTheProgramRecordIntoOneFile) {
    TempDir dir;
    const std::string path = dir.file("record.sqlite3");
    RecordStore first(path, 0);
    RecordStore second(path, 0);
    ASSERT_TRUE(first.available()) << first.lastError();
    ASSERT_TRUE(second.available()) << second.lastError();
    const RunId a = first.startRun(kjia(100)).value();
    const RunId b = second.startRun({"kjian", 100, 10, 6, 0, 100}).value();
    EXPECT_NE(a, b);
    for (std::int64_t at = 101; at < 106; ++at) {
        EXPECT_TRUE(first.recordQuestion(a, question("7 × 8 =", kRight, at))) << first.lastError();
        EXPECT_TRUE(second.recordQuestion(b, question("9 - 3 =", kWrong, at)))
            << second.lastError();
    }
    EXPECT_TRUE(first.endRun(a, {RunEnding::Completed, 100, 5, 110}));
    EXPECT_TRUE(second.endRun(b, {RunEnding::Returned, 0, 5, 111}));
    for (RecordStore* store : {&first, &second}) {
        const auto runs = store->runs(std::nullopt, 10).value();
        ASSERT_EQ(runs.size(), 2u);
        // Both runs started at 100, and the run started second is listed first.
        EXPECT_EQ(runs[0].start.kind, "kjian");
        EXPECT_EQ(runs[0].right, 0);
        EXPECT_EQ(runs[1].start.kind, "kjia");
        EXPECT_EQ(runs[1].right, 5);
        EXPECT_EQ(store->exportRows(std::nullopt).value().size(), 10u);
    }
}

// The other connection's open transaction stands for a write in progress. The store's write fails
// with a "locked" error instead of waiting, while its reads still succeed.
TEST(RecordStore, AWriteThatCannotGetTheLockFailsAndReadingGoesOn) {
    TempDir dir;
    const std::string path = dir.file("record.sqlite3");
    RecordStore store(path, 0);
    const RunId run = store.startRun(kjia(100)).value();
    Database other(path); // another copy of the program, in the middle of a write
    bool recordedWhileHeld = true;
    std::string error;
    std::optional<std::vector<RunSummary>> readWhileHeld;
    {
        Transaction holding(other);
        recordedWhileHeld = store.recordQuestion(run, question("7 × 8 =", kRight, 101));
        error = store.lastError();
        readWhileHeld = store.runs(std::nullopt, 10);
        holding.commit();
    }
    EXPECT_FALSE(recordedWhileHeld);
    EXPECT_NE(error.find("locked"), std::string::npos) << error;
    ASSERT_TRUE(readWhileHeld);
    EXPECT_EQ(readWhileHeld->size(), 1u);
    // Once the other write is committed, recording works again. asked is 1 because the question
    // refused while locked was never stored.
    EXPECT_TRUE(store.recordQuestion(run, question("7 × 8 =", kRight, 102))) << store.lastError();
    EXPECT_EQ(store.runs(std::nullopt, 10).value().at(0).asked, 1);
}

} // namespace
} // namespace shuhai::record
