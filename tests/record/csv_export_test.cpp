// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/csv_export.h"

#include <gtest/gtest.h>

namespace shuhai::record {
namespace {

// Each pair is input text and the exact cell expected. Text holding a comma, a double quote, a
// newline or a carriage return is wrapped in double quotes, with inner quotes doubled. Text
// starting with =, +, @, a tab, a carriage return or a dash gets a leading apostrophe. The
// apostrophe goes in before the quoting, as "\rx" shows. A dash is left alone only when the whole
// text is a plain number: "-5" stays, but "-" and "-2." do not.
TEST(CsvExport, TextCellsAreQuotedAndFormulasDefused) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"7 × 8 =", "7 × 8 ="},
        {"kjia", "kjia"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"=1+1", "'=1+1"},
        {"+1", "'+1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"\rx", "\"'\rx\""},
        {"-cmd|' /C calc'!A0", "'-cmd|' /C calc'!A0"},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        {"-3, 2", "\"'-3, 2\""},
        {"-5", "-5"}, // a plain number is read as that number, never run
        {"-2.5", "-2.5"},
        {"-", "'-"},
        {"-2.", "'-2."},
        {"56", "56"},
    };
    for (const auto& [text, cell] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(csvText(text), cell);
    }
}

// Numbers come out in plain decimal with no trailing zeros and no exponent, so 1e6 becomes
// "1000000". Times are seconds since the epoch shown in UTC, so the result does not depend on the
// machine's time zone.
TEST(CsvExport, NumbersStayNumbersAndTimesAreUtc) {
    const std::pair<double, std::string_view> numbers[] = {
        {0, "0"}, {56, "56"}, {-3, "-3"}, {1.25, "1.25"}, {0.1, "0.1"}, {1e6, "1000000"},
    };
    for (const auto& [value, cell] : numbers) {
        SCOPED_TRACE(value);
        EXPECT_EQ(csvNumber(value), cell);
    }
    EXPECT_EQ(csvTime(0), "1970-01-01 00:00:00");
    EXPECT_EQ(csvTime(1797150896), "2026-12-13 08:34:56");
}

// The export starts with the UTF-8 byte order mark and a header row, and ends every line with
// CRLF. Times are UTC, so started 1000 is 1000 s = 16 min 40 s, giving 00:16:40. The question "-3
// + 5 =" and the typed "=2" are defused like any text cell, and retry true is written as 1.
TEST(CsvExport, ARunWithAndWithoutQuestions) {
    ExportRow asked;
    asked.runId = 3;
    asked.kind = "kjia";
    asked.started = 1000;
    asked.ended = 1060;
    asked.ending = RunEnding::Completed;
    asked.range = 100;
    asked.count = 10;
    asked.timeLimit = 6.5;
    asked.asked = 10;
    asked.right = 9;
    asked.score = 90;
    asked.question =
        ExportRow::Question{"-3 + 5 =", "2", "=2", QuestionOutcome::Wrong, 1.5, true, 1010};
    ExportRow open;
    open.runId = 4;
    open.kind = "kjia";
    open.started = 2000;
    // The open run has no question, no end and no settings. Its ended and question columns stay
    // empty, while its unset numbers are written as 0.
    const ExportRow rows[] = {asked, open};
    EXPECT_EQ(exportCsv(rows),
              "\xEF\xBB\xBF"
              "run,kind,started,ended,how it ended,range,count,time limit,penalty,asked,right,"
              "score,question,expected,typed,outcome,seconds,retry,answered at\r\n"
              "3,kjia,1970-01-01 00:16:40,1970-01-01 00:17:40,completed,100,10,6.5,0,10,9,90,"
              "'-3 + 5 =,2,'=2,wrong,1.5,1,1970-01-01 00:16:50\r\n"
              "4,kjia,1970-01-01 00:33:20,,open,0,0,0,0,0,0,0,,,,,,,\r\n");
}

} // namespace
} // namespace shuhai::record
