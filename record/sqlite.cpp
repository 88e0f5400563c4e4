// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/sqlite.h"

#include "core/concat.h"

#include <sqlite3.h>

namespace shuhai::record {

// sqlite3_close_v2 accepts a null handle, and it can be called while statements are still
// unfinalized; the connection then closes once the last of them is finalized.
void Database::Close::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

Database::Database(const std::string& path) {
    sqlite3* db = nullptr;
    const int code =
        sqlite3_open_v2(path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(db); // a failed open still hands back a handle that must be closed
    if (code != SQLITE_OK) {
        // When the open could not even allocate a handle, db is null and there is no connection to
        // ask for a message, so the text comes from the result code alone.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        // The low eight bits of a result code are SQLite's primary code, so SqliteError::code()
        // can be compared with constants such as SQLITE_NOTADB or SQLITE_FULL.
        throw SqliteError(code & 0xff, concat("cannot open ", path, ": ", message));
    }
    // Turning extended codes off makes later calls report primary codes; the masks elsewhere keep
    // the primary code either way.
    sqlite3_extended_result_codes(db, 0);
}

void Database::check(int code) const {
    // SQLITE_ROW and SQLITE_DONE are let through so that check() can also wrap calls that step a
    // statement, not just calls that return SQLITE_OK.
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE)
        return;
    throw SqliteError(code & 0xff, sqlite3_errmsg(db_.get()));
}

void Database::exec(Sql sql) {
    check(sqlite3_exec(db_.get(), sql.text(), nullptr, nullptr, nullptr));
}

std::int64_t Database::lastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_.get());
}

int Database::changes() const {
    return sqlite3_changes(db_.get());
}

void Statement::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

// db_ is a plain pointer used for error messages, so the Database must outlive every Statement
// prepared on it.
Statement::Statement(Database& db, Sql sql) : db_(&db) {
    sqlite3_stmt* statement = nullptr;
    // A length of -1 makes SQLite read the SQL up to its terminating NUL.
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused.
    db.check(sqlite3_prepare_v3(db.handle(), sql.text(), -1, SQLITE_PREPARE_PERSISTENT, &statement,
                                nullptr));
    statement_.reset(statement);
}

Statement& Statement::start() {
    sqlite3_reset(statement_.get()); // reports the last step's error again, already thrown then
    // Clearing the bindings sets every parameter to NULL, so a parameter left unbound in a new use
    // is NULL rather than the value from the previous use.
    sqlite3_clear_bindings(statement_.get());
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    db_->check(sqlite3_bind_int64(statement_.get(), index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    db_->check(sqlite3_bind_double(statement_.get(), index, value));
    return *this;
}

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view only has to live through this
    // call. The explicit size means the view need not end in a NUL.
    db_->check(sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(),
                                   SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::bindNull(int index) {
    db_->check(sqlite3_bind_null(statement_.get(), index));
    return *this;
}

bool Statement::step() {
    const int code = sqlite3_step(statement_.get());
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // The message is read before the reset, so the thrown error describes this step's failure. The
    // reset also keeps the statement from staying mid-run after the throw.
    const SqliteError error(code & 0xff, sqlite3_errmsg(db_->handle()));
    sqlite3_reset(statement_.get());
    throw error;
}

void Statement::run() {
    // Any rows are stepped past and discarded.
    while (step()) {
    }
    // The finished statement is reset so it is not left active between uses; its bindings stay
    // until the next start().
    sqlite3_reset(statement_.get());
}

// Columns count from 0, unlike parameters, which count from 1.
bool Statement::isNull(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double Statement::real(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string Statement::text(int column) const {
    // The text is fetched before its byte count, so that the count measures the UTF-8 form just
    // returned. A NULL column gives a null pointer, which becomes an empty string; only isNull()
    // tells NULL and '' apart.
    const auto* bytes = sqlite3_column_text(statement_.get(), column);
    const int size = sqlite3_column_bytes(statement_.get(), column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

Transaction::Transaction(Database& db) : db_(db) {
    // IMMEDIATE takes the write lock at once, so a database another connection is writing fails
    // here rather than at the first write inside the transaction.
    db_.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // The raw call is used instead of exec() because exec() throws, and a destructor may run while
    // another exception is unwinding; an error from the rollback is not reported.
    if (!done_)
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
    db_.exec("COMMIT");
    // done_ is set only after COMMIT succeeds, so a commit that throws still leaves the destructor
    // to roll back.
    done_ = true;
}

} // namespace shuhai::record
