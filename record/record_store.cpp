// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_store.h"

#include "core/concat.h"
#include "record/record_schema.h"
#include "record/sqlite.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sqlite3.h>

namespace shuhai::record {
namespace {

// How long a write waits for another copy of the program that holds the file's write lock. In
// WAL mode only a commit holds it (some 10 µs; a checkpoint does not), so the wait is short
// when the other copy is well; when it is not, the write fails and is reported rather than
// freezing the window that made it.
constexpr int kBusyTimeoutMs = 100;

// The settings table's words, readable in the file as the other columns are.
constexpr std::string_view kRecordingKey = "recording";
constexpr std::string_view kOn = "on";
constexpr std::string_view kOff = "off";

bool isDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// A text the first column of the first row of a statement gives.
std::string firstText(Statement& s) {
    s.start();
    std::string text = s.step() ? s.text(0) : std::string();
    s.start();
    return text;
}

// Moves a damaged file and its write-ahead log aside under a name that says so, never over an
// earlier one. Returns the new name, empty if the file could not be moved.
std::string moveAside(const std::string& path, std::int64_t now) {
    namespace fs = std::filesystem;
    const std::string base = concat(path, ".damaged-", std::to_string(now));
    std::string target = base;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n)
        target = concat(base, "-", std::to_string(n));
    fs::rename(path, target, ec);
    if (ec)
        return {};
    for (const char* sidecar : {"-wal", "-shm"}) {
        const std::string from = concat(path, sidecar);
        if (fs::exists(from, ec))
            fs::rename(from, concat(target, sidecar), ec);
    }
    return target;
}

#ifdef __EMSCRIPTEN__
// The page copies every file of the record's folder that changed to IndexedDB after the
// handlers, whole: a log left to grow to SQLite's usual thousand pages (some 4 MB) before its
// checkpoint, and reused at that size after it, would cost that much for every question. Here
// the log is copied into the file every few questions and cut back to nothing after each copy.
// A question's commit adds about five pages to the log (the question, its run's index and its
// miss count); between two copies the log costs about checkpoint / 2 pages a question and the
// file pages * 5 / checkpoint, least at a checkpoint of sqrt(10 * pages): 16 pages for a file
// of 100 KB, 50 for a megabyte. bench/record_sync_bytes measures it.
void keepLogSmall(Database& db) {
    Statement count(db, "PRAGMA page_count");
    count.start();
    const double pages = count.step() ? static_cast<double>(count.integer(0)) : 0;
    const long checkpoint = std::clamp(std::lround(std::sqrt(10 * pages)), 8L, 1000L);
    sqlite3_wal_autocheckpoint(db.handle(), static_cast<int>(checkpoint));
    db.exec("PRAGMA journal_size_limit = 0");
}
#endif

QuestionOutcome outcomeOf(const std::string& name) {
    return outcomeFromName(name).value_or(QuestionOutcome::Wrong);
}

RunEnding endingOf(const std::string& name) {
    return endingFromName(name).value_or(RunEnding::Open);
}

void bindKind(Statement& s, int index, const KindFilter& kind) {
    if (kind)
        s.bind(index, std::string_view(*kind));
    else
        s.bindNull(index);
}

} // namespace

struct RecordStore::Statements {
    explicit Statements(Database& db)
        // Numbered as SQLite would (one above the highest), but never at or below ?7.
        : insertRun(db, "INSERT INTO runs (id, kind, range, count, time_limit, penalty, started) "
                        "VALUES ((SELECT max(coalesce(max(id), 0), ?7) + 1 FROM runs), "
                        "?1, ?2, ?3, ?4, ?5, ?6)"),
          insertQuestion(db,
                         "INSERT INTO questions (run_id, question, expected, typed, outcome, "
                         "seconds, retry, at, form) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"),
          endRun(db, "UPDATE runs SET ended = ?2, ending = ?3, score = ?4, asked = ?5, "
                     "right_answers = (SELECT count(*) FROM questions "
                     "WHERE run_id = ?1 AND outcome = 'right') "
                     "WHERE id = ?1 AND ending = 'open'"),
          // An open run's counts are those of the questions recorded so far.
          runs(db, "SELECT r.id, r.kind, r.range, r.count, r.time_limit, r.penalty, r.started, "
                   "r.ended, r.ending, "
                   "CASE WHEN r.ending = 'open' THEN (SELECT count(*) FROM questions q "
                   "WHERE q.run_id = r.id AND NOT q.retry) ELSE r.asked END, "
                   "CASE WHEN r.ending = 'open' THEN (SELECT count(*) FROM questions q "
                   "WHERE q.run_id = r.id AND q.outcome = 'right') ELSE r.right_answers END, "
                   "r.score FROM runs r WHERE ?1 IS NULL OR r.kind = ?1 "
                   "ORDER BY r.started DESC, r.id DESC LIMIT ?2"),
          // The last runs are chosen before their questions are read: only their questions
          // are summed, not the whole record's.
          progress(db, "SELECT r.id, r.started, avg(q.outcome = 'right'), "
                       "avg(CASE WHEN q.outcome IN ('right', 'wrong') THEN q.seconds END), "
                       "count(*) FROM (SELECT id, started FROM runs "
                       "WHERE (?1 IS NULL OR kind = ?1) "
                       "AND EXISTS (SELECT 1 FROM questions WHERE run_id = runs.id) "
                       "ORDER BY started DESC, id DESC LIMIT ?2) r "
                       "JOIN questions q ON q.run_id = r.id GROUP BY r.id "
                       "ORDER BY r.started, r.id"),
          // The counts kept as questions are recorded, a few rows per question asked, not
          // one per time it was asked. With max(), SQLite reads the bare column (expected)
          // from the row of the maximum: the answer as last asked of any kind.
          mostMissed(db, "SELECT question, expected, max(last_at), sum(misses), sum(asked) "
                         "FROM question_counts WHERE ?1 IS NULL OR kind = ?1 GROUP BY question "
                         "HAVING sum(misses) > 0 "
                         "ORDER BY sum(misses) DESC, max(last_at) DESC, question LIMIT ?2"),
          asked(db, "SELECT q.question, q.expected, q.outcome, q.at, q.form "
                    "FROM questions q JOIN runs r ON r.id = q.run_id "
                    "WHERE r.kind = ?1 ORDER BY q.at, q.id"),
          exportRows(db, "SELECT r.id, r.kind, r.started, r.ended, r.ending, r.range, r.count, "
                         "r.time_limit, r.penalty, r.asked, r.right_answers, r.score, "
                         "q.id, q.question, q.expected, q.typed, q.outcome, q.seconds, q.retry, "
                         "q.at FROM runs r LEFT JOIN questions q ON q.run_id = r.id "
                         "WHERE ?1 IS NULL OR r.kind = ?1 ORDER BY r.started, r.id, q.id"),
          readSetting(db, "SELECT value FROM settings WHERE key = ?1"),
          writeSetting(db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)") {}

    Statement insertRun;
    Statement insertQuestion;
    Statement endRun;
    Statement runs;
    Statement progress;
    Statement mostMissed;
    Statement asked;
    Statement exportRows;
    Statement readSetting;
    Statement writeSetting;
};

RecordStore::RecordStore(const std::string& path, std::int64_t now)
    : RecordStore(path, [now] { return now; }) {}

RecordStore::RecordStore(std::string path, std::function<std::int64_t()> now)
    : path_(std::move(path)), now_(std::move(now)) {
    try {
        open();
    } catch (const std::exception& e) {
        close();
        fail(e.what());
    }
}

RecordStore::~RecordStore() = default;

int RecordStore::schemaVersion() {
    return static_cast<int>(schemaSteps().size());
}

bool RecordStore::available() const {
    return statements_ != nullptr;
}

void RecordStore::fail(const std::string& what) {
    lastError_ = what;
}

// Nothing reads the whole file here: a file that is not a record fails on its first page, and
// damage further in is found by the call that reads it (see guarded).
void RecordStore::open() {
    try {
        connect();
    } catch (const SqliteError& e) {
        if (!setAsideDamaged(e.code())) {
            close();
            throw;
        }
        connect();
    }
}

void RecordStore::connect() {
    db_ = std::make_unique<Database>(path_);
    sqlite3_busy_timeout(db_->handle(), kBusyTimeoutMs);
    if (path_ != ":memory:") {
        // Each question commits at once: with a write-ahead log and NORMAL, a commit does not
        // wait for the disk, and a crash loses at most the last few questions.
        Statement wal(*db_, "PRAGMA journal_mode = WAL");
        firstText(wal);
        db_->exec("PRAGMA synchronous = NORMAL");
#ifdef __EMSCRIPTEN__
        keepLogSmall(*db_);
#endif
    }
    db_->exec("PRAGMA foreign_keys = ON");
    bringUpToDate(*db_);
    statements_ = std::make_unique<Statements>(*db_);
}

void RecordStore::close(bool damaged) {
    statements_.reset();
    // A damaged file is kept as it was found: its log is not copied into it on the way out, and
    // goes aside with it.
    if (damaged && db_)
        sqlite3_db_config(db_->handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    db_.reset();
}

// Closes a record whose file is damaged and moves the file aside; false when the code is not
// damage, the record is not a file, or the file could not be moved.
bool RecordStore::setAsideDamaged(int code) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!isDamage(code) || path_ == ":memory:" || !fs::is_regular_file(path_, ec))
        return false;
    close(true);
    std::string movedTo = moveAside(path_, now_());
    if (movedTo.empty())
        return false;
    movedTo_ = std::move(movedTo);
    runsSetAside_ = std::max(runsSetAside_, lastRunStarted_);
    return true;
}

template <typename F> auto RecordStore::guarded(F&& work) -> decltype(work()) {
    using Result = decltype(work());
    if (!statements_) {
        if (lastError_.empty())
            lastError_ = "the record is unavailable";
        return Result{};
    }
    try {
        Result result = work();
        lastError_.clear();
        return result;
    } catch (const SqliteError& e) {
        fail(e.what());
        // The call that found the damage has failed; the next one finds a new record.
        if (setAsideDamaged(e.code())) {
            try {
                connect();
            } catch (const std::exception& again) {
                close();
                fail(again.what());
            }
        }
    } catch (const std::exception& e) {
        fail(e.what());
    } catch (...) {
        fail("the record is unavailable");
    }
    return Result{};
}

std::optional<RunId> RecordStore::startRun(const RunStart& start) {
    return guarded([&]() -> std::optional<RunId> {
        Statement& s = statements_->insertRun;
        s.start()
            .bind(1, std::string_view(start.kind))
            .bind(2, start.range)
            .bind(3, start.count)
            .bind(4, start.timeLimit)
            .bind(5, start.penalty)
            .bind(6, start.at)
            .bind(7, runsSetAside_)
            .run();
        lastRunStarted_ = db_->lastInsertRowId();
        return lastRunStarted_;
    });
}

bool RecordStore::recordQuestion(RunId run, const QuestionRecord& q) {
    return guarded([&] {
        Statement& s = statements_->insertQuestion;
        s.start()
            .bind(1, run)
            .bind(2, std::string_view(q.question))
            .bind(3, std::string_view(q.expected))
            .bind(4, std::string_view(q.typed))
            .bind(5, outcomeName(q.outcome))
            .bind(6, q.seconds)
            .bind(7, std::int64_t{q.retry})
            .bind(8, q.at)
            .bind(9, std::string_view(q.form))
            .run();
        return true;
    });
}

bool RecordStore::endRun(RunId run, const RunFinish& finish) {
    return guarded([&] {
        if (finish.ending == RunEnding::Open)
            throw std::invalid_argument("a run ends completed, returned or closed");
        Statement& s = statements_->endRun;
        s.start()
            .bind(1, run)
            .bind(2, finish.at)
            .bind(3, endingName(finish.ending))
            .bind(4, finish.score)
            .bind(5, finish.asked)
            .run();
        if (db_->changes() == 0)
            throw std::invalid_argument("no open run has that number");
        return true;
    });
}

bool RecordStore::clear() {
    return guarded([&] {
        Transaction t(*db_);
        db_->exec("DELETE FROM questions; DELETE FROM runs; DELETE FROM question_counts;");
        t.commit();
        return true;
    });
}

std::optional<std::vector<RunSummary>> RecordStore::runs(const KindFilter& kind, int limit) {
    return guarded([&]() -> std::optional<std::vector<RunSummary>> {
        Statement& s = statements_->runs;
        s.start();
        bindKind(s, 1, kind);
        s.bind(2, std::int64_t{limit});
        std::vector<RunSummary> rows;
        while (s.step()) {
            RunSummary r;
            r.id = s.integer(0);
            r.start = {s.text(1), s.integer(2), s.real(3), s.real(4), s.real(5), s.integer(6)};
            if (!s.isNull(7))
                r.ended = s.integer(7);
            r.ending = endingOf(s.text(8));
            r.asked = s.integer(9);
            r.right = s.integer(10);
            r.score = s.integer(11);
            rows.push_back(std::move(r));
        }
        s.start();
        return rows;
    });
}

std::optional<std::vector<RunProgress>> RecordStore::progress(const KindFilter& kind,
                                                              int lastRuns) {
    return guarded([&]() -> std::optional<std::vector<RunProgress>> {
        Statement& s = statements_->progress;
        s.start();
        bindKind(s, 1, kind);
        s.bind(2, std::int64_t{lastRuns});
        std::vector<RunProgress> rows;
        while (s.step())
            rows.push_back({s.integer(0), s.integer(1), s.real(2), s.real(3), s.integer(4)});
        s.start();
        return rows;
    });
}

std::optional<std::vector<MissCount>> RecordStore::mostMissed(const KindFilter& kind, int limit) {
    return guarded([&]() -> std::optional<std::vector<MissCount>> {
        Statement& s = statements_->mostMissed;
        s.start();
        bindKind(s, 1, kind);
        s.bind(2, std::int64_t{limit});
        std::vector<MissCount> rows;
        while (s.step())
            rows.push_back({s.text(0), s.text(1), s.integer(3), s.integer(4)});
        s.start();
        return rows;
    });
}

std::optional<std::vector<MissedQuestion>> RecordStore::missedSet(const std::string& kind) {
    return guarded([&]() -> std::optional<std::vector<MissedQuestion>> {
        Statement& s = statements_->asked;
        s.start().bind(1, std::string_view(kind));
        std::vector<AskedQuestion> asked;
        while (s.step())
            asked.push_back({s.text(0), s.text(1), outcomeOf(s.text(2)), s.integer(3), s.text(4)});
        s.start();
        return record::missedSet(asked);
    });
}

std::optional<std::vector<ExportRow>> RecordStore::exportRows(const KindFilter& kind) {
    return guarded([&]() -> std::optional<std::vector<ExportRow>> {
        Statement& s = statements_->exportRows;
        s.start();
        bindKind(s, 1, kind);
        std::vector<ExportRow> rows;
        while (s.step()) {
            ExportRow r;
            r.runId = s.integer(0);
            r.kind = s.text(1);
            r.started = s.integer(2);
            if (!s.isNull(3))
                r.ended = s.integer(3);
            r.ending = endingOf(s.text(4));
            r.range = s.integer(5);
            r.count = s.real(6);
            r.timeLimit = s.real(7);
            r.penalty = s.real(8);
            r.asked = s.integer(9);
            r.right = s.integer(10);
            r.score = s.integer(11);
            if (!s.isNull(12))
                r.question = ExportRow::Question{
                    s.text(13), s.text(14),         s.text(15),   outcomeOf(s.text(16)),
                    s.real(17), s.integer(18) != 0, s.integer(19)};
            rows.push_back(std::move(r));
        }
        s.start();
        return rows;
    });
}

std::optional<bool> RecordStore::recording() {
    return guarded([&]() -> std::optional<bool> {
        Statement& s = statements_->readSetting;
        s.start().bind(1, kRecordingKey);
        // Only a learner who turned it off has a row that says so; anything else is on.
        const bool on = !s.step() || s.text(0) != kOff;
        s.start();
        return on;
    });
}

bool RecordStore::setRecording(bool on) {
    return guarded([&] {
        statements_->writeSetting.start().bind(1, kRecordingKey).bind(2, on ? kOn : kOff).run();
        return true;
    });
}

} // namespace shuhai::record
