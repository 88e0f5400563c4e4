// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/csv_export.h"

#include "core/decimal_conversion.h"

#include <cmath>
#include <ctime>

namespace shuhai::record {
namespace {

// These are the UTF-8 byte order mark bytes. exportCsv writes them once, before the header.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Every row, the header included, ends with CR LF.
constexpr std::string_view kLineEnd = "\r\n";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// -?digits(.digits)? : what a spreadsheet reads as a number and nothing else.
bool isPlainNumber(std::string_view text) {
    // Some traces: "-3.5" and "12" pass. "-" fails with no digits, "1." fails with an empty
    // fraction, and "1e5" fails because it stops at 'e' before the end.
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t digitsFrom = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == digitsFrom)
        return false;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionFrom = ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == fractionFrom)
            return false;
    }
    return i == text.size();
}

// A leading tab or carriage return counts here as a formula start, just as =, +, - and @ do.
bool startsFormula(std::string_view text) {
    if (text.empty())
        return false;
    switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

// Cells are joined with commas exactly as given, so the callers must already have escaped them
// through csvText or csvNumber.
void appendCells(std::string& out, std::initializer_list<std::string_view> cells) {
    bool first = true;
    for (std::string_view cell : cells) {
        if (!first)
            out += ',';
        first = false;
        out += cell;
    }
    out += kLineEnd;
}

} // namespace

std::string csvText(std::string_view text) {
    std::string cell;
    // An apostrophe goes in front of formula-like text, so "=1+1" becomes "'=1+1" and "-x" becomes
    // "'-x". A plain number such as "-3" is left as it is, so it still reads as a number.
    if (startsFormula(text) && !isPlainNumber(text))
        cell += '\'';
    cell += text;
    // The cell is quoted only when it holds a comma, a quote, CR or LF, and each quote inside is
    // doubled: a"b,c becomes "a""b,c".
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string quoted = "\"";
    for (char c : cell) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvNumber(double value) {
    // NaN and infinity are written as words that keep their sign; only finite values reach
    // shortestFixedText.
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    return shortestFixedText(value);
}

// The time is formatted as UTC with no offset applied. A failed gmtime_r gives an empty cell, and
// so does a strftime result that does not fit, since strftime then returns 0.
std::string csvTime(std::int64_t secondsSinceEpoch) {
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm utc{};
    if (gmtime_r(&t, &utc) == nullptr)
        return {};
    char buffer[32];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &utc);
    return std::string(buffer, n);
}

std::string exportCsv(std::span<const ExportRow> rows) {
    std::string out(kByteOrderMark);
    appendCells(out, {"run", "kind", "started", "ended", "how it ended", "range", "count",
                      "time limit", "penalty", "asked", "right", "score", "question", "expected",
                      "typed", "outcome", "seconds", "retry", "answered at"});
    // Integer fields go through the same double formatting as the fractional ones.
    auto number = [](std::int64_t n) { return csvNumber(static_cast<double>(n)); };
    for (const ExportRow& r : rows) {
        // The run's twelve cells are repeated on every row written for that run.
        const std::string run[] = {number(r.runId),
                                   csvText(r.kind),
                                   csvTime(r.started),
                                   r.ended ? csvTime(*r.ended) : std::string(),
                                   csvText(endingName(r.ending)),
                                   number(r.range),
                                   csvNumber(r.count),
                                   csvNumber(r.timeLimit),
                                   csvNumber(r.penalty),
                                   number(r.asked),
                                   number(r.right),
                                   number(r.score)};
        // For a row without a question these seven cells stay empty, so every row keeps the
        // header's 19 columns.
        std::string question[7];
        if (r.question) {
            const ExportRow::Question& q = *r.question;
            question[0] = csvText(q.text);
            question[1] = csvText(q.expected);
            question[2] = csvText(q.typed);
            question[3] = csvText(outcomeName(q.outcome));
            question[4] = csvNumber(q.seconds);
            // The retry flag is written as 1 or 0, never as text.
            question[5].push_back(q.retry ? '1' : '0');
            question[6] = csvTime(q.at);
        }
        appendCells(out, {run[0], run[1], run[2], run[3], run[4], run[5], run[6], run[7], run[8],
                          run[9], run[10], run[11], question[0], question[1], question[2],
                          question[3], question[4], question[5], question[6]});
    }
    return out;
}

} // namespace shuhai::record
