// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_schema.h"

#include <iterator>
#include <sqlite3.h>

namespace shuhai::record {
namespace {

constexpr Sql kSteps[] = {
    R"sql(
    CREATE TABLE runs (
        id INTEGER PRIMARY KEY,
        kind TEXT NOT NULL,
        range INTEGER NOT NULL,
        count REAL NOT NULL,
        time_limit REAL NOT NULL,
        penalty REAL NOT NULL,
        started INTEGER NOT NULL,
        ended INTEGER,
        ending TEXT NOT NULL DEFAULT 'open'
            CHECK (ending IN ('open', 'completed', 'returned', 'closed')),
        asked INTEGER NOT NULL DEFAULT 0,
        right_answers INTEGER NOT NULL DEFAULT 0,
        score INTEGER NOT NULL DEFAULT 0
    );
    CREATE INDEX runs_by_kind ON runs (kind, started);
    CREATE TABLE questions (
        id INTEGER PRIMARY KEY,
        run_id INTEGER NOT NULL REFERENCES runs (id) ON DELETE CASCADE,
        question TEXT NOT NULL,
        expected TEXT NOT NULL,
        typed TEXT NOT NULL,
        outcome TEXT NOT NULL
            CHECK (outcome IN ('right', 'wrong', 'timed_out', 'answer_requested')),
        seconds REAL NOT NULL,
        retry INTEGER NOT NULL,
        at INTEGER NOT NULL
    );
    CREATE INDEX questions_by_run ON questions (run_id);
    PRAGMA user_version = 1;
    )sql",
    // A question as the drill can ask it again (questions recorded before have none), and the
    // learner's choices that live with the record (whether runs are recorded).
    R"sql(
    ALTER TABLE questions ADD COLUMN form TEXT NOT NULL DEFAULT '';
    CREATE TABLE settings (
        key TEXT PRIMARY KEY,
        value TEXT NOT NULL
    );
    PRAGMA user_version = 2;
    )sql",
    // What the record window reads without going through every question: the newest runs of
    // every kind by their start, and each question's misses kept as it is recorded (by a
    // trigger, so in the same transaction as the question), counted from the questions already
    // there. The expected answer is the one last asked. Keyed by the question first, so that
    // the counts of every kind are summed in the key's order, without a sort.
    R"sql(
    CREATE INDEX runs_by_start ON runs (started);
    CREATE TABLE question_counts (
        kind TEXT NOT NULL,
        question TEXT NOT NULL,
        expected TEXT NOT NULL,
        last_at INTEGER NOT NULL,
        misses INTEGER NOT NULL,
        asked INTEGER NOT NULL,
        PRIMARY KEY (question, kind)
    ) WITHOUT ROWID;
    INSERT INTO question_counts (kind, question, expected, last_at, misses, asked)
        SELECT r.kind, q.question, q.expected, max(q.at), sum(q.outcome <> 'right'), count(*)
        FROM questions q JOIN runs r ON r.id = q.run_id GROUP BY r.kind, q.question;
    CREATE TRIGGER question_counted AFTER INSERT ON questions BEGIN
        INSERT INTO question_counts (kind, question, expected, last_at, misses, asked)
            SELECT kind, NEW.question, NEW.expected, NEW.at, NEW.outcome <> 'right', 1
            FROM runs WHERE id = NEW.run_id
            ON CONFLICT (question, kind) DO UPDATE SET
                expected = CASE WHEN excluded.last_at >= last_at THEN excluded.expected
                                ELSE expected END,
                last_at = max(last_at, excluded.last_at),
                misses = misses + excluded.misses,
                asked = asked + 1;
    END;
    PRAGMA user_version = 3;
    )sql",
};

std::int64_t versionOf(Database& db) {
    Statement version(db, "PRAGMA user_version");
    return version.start().step() ? version.integer(0) : 0;
}

} // namespace

std::span<const Sql> schemaSteps() {
    return kSteps;
}

void bringUpToDate(Database& db) {
    constexpr auto latest = static_cast<std::int64_t>(std::size(kSteps));
    auto checked = [](std::int64_t version) {
        if (version > latest)
            throw SqliteError(SQLITE_ERROR,
                              "the record was written by a newer version of the program");
        return version;
    };
    while (checked(versionOf(db)) < latest) {
        // Read again under the write lock: another copy of the program opening the same file
        // at the same moment may have taken this step already.
        Transaction t(db);
        if (const std::int64_t version = checked(versionOf(db)); version < latest)
            db.exec(kSteps[version]);
        t.commit();
    }
}

} // namespace shuhai::record
