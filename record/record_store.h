// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning record: every run and every question asked, kept in an SQLite file (or in
// memory). The store never throws into its caller: when the file cannot be opened or written,
// each call reports failure and the record is unavailable, while the drills go on without it.
// A damaged file, found by whichever call first reads the damage, is moved aside whole and a
// new record started in its place: nothing is ever deleted.
// Two copies of the program may share one file: each write waits only briefly for the other
// and fails rather than freeze. Times are seconds since the epoch, passed in by the caller.

#include "record/csv_export.h"
#include "record/missed_rules.h"
#include "record/record_types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shuhai::record {

class Database;

using RunId = std::int64_t;

struct RunStart {
    std::string kind; // the drill window's name: "kjia"
    std::int64_t range = 0;
    double count = 0;
    double timeLimit = 0; // seconds per question
    double penalty = 0;
    std::int64_t at = 0;
};

struct QuestionRecord {
    std::string question; // as a screen reader reads it: "7 × 8 ="
    std::string expected; // the answer(s) expected, as text: "56", "-3, 2"
    std::string typed;
    QuestionOutcome outcome = QuestionOutcome::Right;
    double seconds = 0;
    bool retry = false; // a failed question asked again
    std::int64_t at = 0;
    // What a drill needs to ask the question again, in the drill's own words; the record
    // keeps it as it came.
    std::string form{};
};

struct RunFinish {
    RunEnding ending = RunEnding::Completed;
    std::int64_t score = 0;
    std::int64_t asked = 0; // the questions drawn in the run
    std::int64_t at = 0;
};

struct RunSummary {
    RunId id = 0;
    RunStart start;
    std::optional<std::int64_t> ended;
    RunEnding ending = RunEnding::Open;
    std::int64_t asked = 0;
    std::int64_t right = 0; // questions answered right, counted from the questions recorded
    std::int64_t score = 0;
};

struct RunProgress {
    RunId id = 0;
    std::int64_t started = 0;
    double shareRight = 0;  // right answers among the questions recorded, 0 to 1
    double meanSeconds = 0; // per question answered (right or wrong)
    std::int64_t questions = 0;
};

struct MissCount {
    std::string question;
    std::string expected;
    std::int64_t misses = 0; // wrong, timed out or answer requested
    std::int64_t asked = 0;
};

// A kind, or nullopt for every kind.
using KindFilter = std::optional<std::string>;

class RecordStore {
public:
    // path: a file, or ":memory:". now: the time, for naming a damaged file moved aside.
    RecordStore(const std::string& path, std::int64_t now);
    // The same with a clock, for damage found long after the open.
    RecordStore(std::string path, std::function<std::int64_t()> now);
    ~RecordStore();
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    // False when the record could not be opened; every call then fails.
    bool available() const;
    // What went wrong last, for a log; empty while all is well.
    const std::string& lastError() const { return lastError_; }
    // Where a damaged file was last moved, at the open or by a later call, empty if none was:
    // the learner is told once that the old record could not be read and a new one was started.
    // The call that found the damage failed; the calls after it use the new record.
    const std::string& damagedFileMovedTo() const { return movedTo_; }

    // Each writing call commits at once; nullopt or false: not recorded.
    std::optional<RunId> startRun(const RunStart& start);
    bool recordQuestion(RunId run, const QuestionRecord& question);
    bool endRun(RunId run, const RunFinish& finish);
    bool clear();

    // Newest first.
    std::optional<std::vector<RunSummary>> runs(const KindFilter& kind, int limit);
    // The last `lastRuns` runs that have questions, oldest first (the order of a chart).
    std::optional<std::vector<RunProgress>> progress(const KindFilter& kind, int lastRuns);
    // Questions missed at least once, most misses first.
    std::optional<std::vector<MissCount>> mostMissed(const KindFilter& kind, int limit);
    // The missed set of a kind in the order a mistakes drill asks it.
    std::optional<std::vector<MissedQuestion>> missedSet(const std::string& kind);
    // Runs and their questions for exportCsv, oldest first.
    std::optional<std::vector<ExportRow>> exportRows(const KindFilter& kind);

    // Whether the learner wants runs recorded: on until turned off. nullopt: unreadable.
    std::optional<bool> recording();
    bool setRecording(bool on);

    // The schema version this program writes.
    static int schemaVersion();

private:
    struct Statements;
    void open();
    void connect();
    void close(bool damaged = false);
    bool setAsideDamaged(int code);
    template <typename F> auto guarded(F&& work) -> decltype(work());
    void fail(const std::string& what);

    std::string path_;
    std::function<std::int64_t()> now_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<Statements> statements_; // finalised before db_ closes
    std::string lastError_;
    std::string movedTo_;
    // The highest run this store began in a record since set aside: runs of the new record are
    // numbered above it, so that a run begun before the damage never takes another's questions.
    RunId runsSetAside_ = 0;
    RunId lastRunStarted_ = 0;
};

} // namespace shuhai::record
