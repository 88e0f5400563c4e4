// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small owned wrapper of SQLite's C library: the database and its statements as RAII types.
// SQL is written only as literals (Sql is consteval), and every value goes in as a bound
// parameter, so no text the learner typed ever becomes SQL. Every failure throws SqliteError;
// the record store catches it and reports the record unavailable.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace shuhai::record {

class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    // SQLite's primary result code (SQLITE_NOTADB, SQLITE_FULL, …).
    int code() const { return code_; }

private:
    int code_;
};

// SQL text known when the program is compiled.
class Sql {
public:
    consteval Sql(const char* text) : text_(text) {}
    const char* text() const { return text_; }

private:
    const char* text_;
};

class Database {
public:
    // Opens (and creates if missing) a database file, or ":memory:".
    explicit Database(const std::string& path);

    // Runs statements that take no parameters and return nothing that is kept (schema, pragmas).
    void exec(Sql sql);
    std::int64_t lastInsertRowId() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const;
    sqlite3* handle() const { return db_.get(); }

    // Throws SqliteError for a result code other than those that mean success.
    void check(int code) const;

private:
    struct Close {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Close> db_;
};

// A statement prepared once and used again: bind, step through the rows, reset.
class Statement {
public:
    Statement(Database& db, Sql sql);

    // Resets the statement and clears its parameters; call before binding a new use.
    Statement& start();
    // Parameters count from 1.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view text);
    Statement& bindNull(int index);

    // True when a row is ready to be read, false when the statement is done.
    bool step();
    // Steps a statement that returns no rows, then resets it.
    void run();

    bool isNull(int column) const;
    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    Database* db_;
    std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

// Holds a write transaction; rolls it back unless commit() was called.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

} // namespace shuhai::record
