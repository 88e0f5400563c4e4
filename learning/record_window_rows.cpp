// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/record_window_rows.h"

#include "core/concat.h"
#include "learning/progress_chart.h"
#include "record/csv_export.h"

namespace shuhai {

// This is a linear search over the nine kinds. A name that matches none of them comes back
// unchanged as its caption.
std::string kindCaption(std::string_view window) {
    for (const KindCaption& k : kRecordKinds)
        if (window == k.window)
            return k.caption;
    return std::string(window);
}

namespace {

// Open, and any value not named in the switch, falls through to "未结束".
const char* endingText(record::RunEnding ending) {
    switch (ending) {
    case record::RunEnding::Completed:
        return "完成";
    case record::RunEnding::Returned:
        return "返回";
    case record::RunEnding::Closed:
        return "关闭";
    case record::RunEnding::Open:
        break;
    }
    return "未结束";
}

} // namespace

// These headings must stay in the same order as the cells runRow() returns.
std::vector<std::string> runColumns() {
    return {"日期", "种类", "题数", "答对", "每题用时(秒)", "得分", "结束"};
}

std::vector<std::string> runRow(const record::RunSummary& run, std::optional<double> meanSeconds) {
    // csvTime gives "YYYY-MM-DD HH:MM:SS", and its first 16 characters stop at the minutes. An
    // empty time from a failed conversion stays empty.
    return {record::csvTime(run.start.at).substr(0, 16), // without the seconds
            kindCaption(run.start.kind),
            std::to_string(run.asked),
            std::to_string(run.right),
            meanSeconds ? oneDecimal(*meanSeconds) : std::string(),
            std::to_string(run.score),
            endingText(run.ending)};
}

// A question that ends in "=" reads on into its answer; an equation is followed by its roots.
std::string missedLine(const record::MissCount& missed) {
    const std::string& q = missed.question;
    // For "7 × 8 =" the answer follows after a space: "7 × 8 = 56". Any other question, an empty
    // one included, gets "，答案 " before the expected answer.
    const bool asksForValue = !q.empty() && q.back() == '=';
    return concat(q, asksForValue ? " " : "，答案 ", missed.expected, "（错 ",
                  std::to_string(missed.misses), " 次，共 ", std::to_string(missed.asked), " 次）");
}

} // namespace shuhai
