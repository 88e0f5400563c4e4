// SPDX-License-Identifier: GPL-3.0-or-later
// The record window on the test desktop, over a record kept in memory and filled through the
// store, as the drills fill it.

#include "drills/drill_windows.h"
#include "learning/learning_windows.h"
#include "learning/record_access.h"
#include "shell/shell_windows.h"
#include "ui/testing/alike_controls.h"
#include "ui/testing/test_desktop.h"
#include "ui/window_names.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace shuhai {
namespace {

using record::QuestionOutcome;
using record::RunEnding;

constexpr std::int64_t kDec1 = 1796083200; // 2026-12-01 00:00 UTC
constexpr std::int64_t kDay = 86400;

// The window's controls, by what they are.
namespace view {
inline const char* const kind = "cboKind";
inline const char* const chart = "picProgress";
inline const char* const runs = "tblRuns";
inline const char* const missed = "lstMissed";
inline const char* const recording = "chkRecord";
inline const char* const mistakes = "cmdMistakes";
inline const char* const exportButton = "cmdExport";
inline const char* const clear = "cmdClear";
inline const char* const back = "cmdReturn";
} // namespace view

// A question of a run: the text, the expected answer, and whether it was answered right.
struct Asked {
    const char* question;
    const char* expected;
    QuestionOutcome outcome;
    double seconds;
};

struct RecordWindowTest : ::testing::Test {
    RecordWindowTest() {
        registerShellWindows(*desktop);
        registerLearningWindows(*desktop, access);
        desktop->files["Kestrel.SWC"] = "\"2.71828\"\r\n"; // no tip window at start
    }
    // The windows go before the record they write to.
    ~RecordWindowTest() override { desktop.reset(); }

    record::RecordStore& store() { return *access.store(); }

    // A run of a kind on a day of December, at 10:05, with its questions; an open run has no end.
    void addRun(const char* kind, int day, const std::vector<Asked>& questions,
                RunEnding ending = RunEnding::Completed, std::int64_t score = 0) {
        const std::int64_t at = kDec1 + (day - 1) * kDay + 36300;
        const auto run = store().startRun({kind, 100, 10, 20, 1, at});
        ASSERT_TRUE(run);
        for (const Asked& q : questions) {
            record::QuestionRecord r{q.question, q.expected, "", q.outcome, q.seconds};
            r.at = at + 10;
            ASSERT_TRUE(store().recordQuestion(*run, r));
        }
        if (ending != RunEnding::Open) {
            const record::RunFinish finish{ending, score,
                                           static_cast<std::int64_t>(questions.size()), at + 60};
            ASSERT_TRUE(store().endRun(*run, finish));
        }
    }
    // Two addition runs and a multiplication run, one of them still open.
    void addThreeRuns() {
        addRun("kjia", 1,
               {{"7 + 8 =", "15", QuestionOutcome::Right, 2},
                {"6 + 9 =", "15", QuestionOutcome::Wrong, 3},
                {"7 + 8 =", "15", QuestionOutcome::Right, 2.5}},
               RunEnding::Completed, 20);
        addRun("kcheng", 2,
               {{"7 × 8 =", "56", QuestionOutcome::Wrong, 4},
                {"7 × 8 =", "56", QuestionOutcome::TimedOut, 20},
                {"3 × 4 =", "12", QuestionOutcome::Right, 1}},
               RunEnding::Returned, -50);
        addRun("kjia", 3, {{"1 + 1 =", "2", QuestionOutcome::Right, 1}}, RunEnding::Open);
    }

    // Opens the record from the main panel's menu, as the learner does.
    Form& openRecord() {
        Form* main = desktop->find(windows::mainPanel);
        if (!main)
            main = desktop->start(windows::mainPanel);
        desktop->click(*main, "mnuFileRecord");
        return *desktop->find(windows::record);
    }
    void choose(Form& window, int index) { window.control(view::kind).setSelectedIndex(index); }
    std::vector<std::string> column(const Form& window, std::size_t i) const {
        std::vector<std::string> cells;
        for (const auto& row : window.control(view::runs).rows())
            cells.push_back(row.at(i));
        return cells;
    }

    std::unique_ptr<testing::TestDesktop> desktop = std::make_unique<testing::TestDesktop>();
    RecordAccess access{*desktop};
};

TEST_F(RecordWindowTest, OpensWithEveryKindsRunsNewestFirst) {
    addThreeRuns();
    Form& w = openRecord();
    EXPECT_EQ(w.caption(), "学习记录");
    EXPECT_TRUE(w.visible());
    const Control& kind = w.control(view::kind);
    EXPECT_EQ(kind.items(), (std::vector<std::string>{"全部", "加", "减", "乘", "除", "乘方",
                                                      "开方", "阶乘", "排列组合", "一元二次方程"}));
    EXPECT_EQ(kind.selectedIndex(), 0);
    EXPECT_EQ(
        w.control(view::runs).columns(),
        (std::vector<std::string>{"日期", "种类", "题数", "答对", "每题用时(秒)", "得分", "结束"}));
    EXPECT_EQ(w.control(view::runs).rows(),
              (std::vector<std::vector<std::string>>{
                  {"2026-12-03 10:05", "加", "1", "1", "1.0", "0", "未结束"},
                  {"2026-12-02 10:05", "乘", "3", "1", "2.5", "-50", "返回"},
                  {"2026-12-01 10:05", "加", "3", "2", "2.5", "20", "完成"}}));
    EXPECT_EQ(w.control(view::missed).items(),
              (std::vector<std::string>{"7 × 8 = 56（错 2 次，共 2 次）",
                                        "6 + 9 = 15（错 1 次，共 1 次）"}));
    EXPECT_EQ(w.control(view::chart).accessibleDescription(),
              "最近 3 次练习：12-01 答对 67%，每题 2.5 秒；12-02 答对 33%，每题 2.5 秒；12-03 答对 "
              "100%，每题 1.0 秒。");
    EXPECT_TRUE(testing::alikeControls(w).empty());
    EXPECT_EQ(w.control(view::kind).accessibleName(), "练习种类");
    EXPECT_EQ(w.control(view::chart).accessibleName(), "成绩图");
    EXPECT_EQ(w.control(view::runs).accessibleName(), "练习记录表");
    EXPECT_EQ(w.control(view::missed).accessibleName(), "常错题");
}

// The record keeps UTC; the table and the chart read the learner's clock, here 14 hours ahead,
// which moves the runs of 10:05 UTC to the next day.
TEST_F(RecordWindowTest, DatesAreShownByTheLocalClock) {
    desktop->utcOffset = 14 * 3600;
    addThreeRuns();
    Form& w = openRecord();
    EXPECT_EQ(w.control(view::runs).rows().back().front(), "2026-12-02 00:05");
    EXPECT_TRUE(
        w.control(view::chart).accessibleDescription().starts_with("最近 3 次练习：12-02 "));
}

// Choosing a kind shows its runs alone, back and forth as a learner compares them.
TEST_F(RecordWindowTest, TheKindChosenFiltersTableListAndChart) {
    addThreeRuns();
    struct Case {
        int index;
        std::vector<std::string> kinds; // the table's 种类 column
        std::vector<std::string> missed;
        std::string chart;
    };
    const Case cases[] = {
        {1,
         {"加", "加"},
         {"6 + 9 = 15（错 1 次，共 1 次）"},
         "最近 2 次练习：12-01 答对 67%，每题 2.5 秒；12-03 答对 100%，每题 1.0 秒。"},
        {3,
         {"乘"},
         {"7 × 8 = 56（错 2 次，共 2 次）"},
         "最近 1 次练习：12-02 答对 33%，每题 2.5 秒。"},
        {2, {}, {}, "还没有练习记录"},
        {0,
         {"加", "乘", "加"},
         {"7 × 8 = 56（错 2 次，共 2 次）", "6 + 9 = 15（错 1 次，共 1 次）"},
         "最近 3 次练习：12-01 答对 67%，每题 2.5 秒；12-02 答对 33%，每题 2.5 秒；12-03 答对 "
         "100%，每题 1.0 秒。"},
    };
    Form& w = openRecord();
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) {
            SCOPED_TRACE(c.index);
            choose(w, c.index);
            EXPECT_EQ(column(w, 1), c.kinds);
            EXPECT_EQ(w.control(view::missed).items(), c.missed);
            EXPECT_EQ(w.control(view::chart).accessibleDescription(), c.chart);
            const bool noRuns = c.kinds.empty();
            EXPECT_EQ(w.control(view::chart).figure().shapes.size() < 5, noRuns);
        }
}

// A missed question of the kind shown can be practised; every kind at once, or a kind without
// a missed question, cannot.
TEST_F(RecordWindowTest, MistakesDrillOpensForAKindWithMissedQuestions) {
    addThreeRuns();
    addRun("kjian", 4, {{"9 - 3 =", "6", QuestionOutcome::Right, 1}});
    Form& w = openRecord();
    struct Case {
        int index;
        bool enabled;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}, Case{3, true},
                         Case{4, false}, Case{9, false}}) {
        SCOPED_TRACE(c.index);
        choose(w, c.index);
        EXPECT_EQ(w.control(view::mistakes).enabled(), c.enabled);
    }
    choose(w, 3);
    desktop->click(w, view::mistakes);
    EXPECT_EQ(desktop->find(windows::record), nullptr);
    Form* drill = desktop->find(mistakesWindow(windows::multiplication));
    ASSERT_NE(drill, nullptr);
    EXPECT_TRUE(drill->visible());
    Form& main = *desktop->find(windows::mainPanel);
    EXPECT_FALSE(main.visible()); // as for a drill opened from the panel
    desktop->click(*drill, "mnuFileExit");
    EXPECT_TRUE(main.visible());
}

TEST_F(RecordWindowTest, ExportWritesTheKindShownThroughTheSaveDialog) {
    addThreeRuns();
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        int index;
        const char* path; // the save dialog's answer; empty: Cancel
        bool failWrites;
        std::vector<std::string> inFile, notInFile;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"every kind", 0, "/home/x/全部.csv", false, {"kjia", "kcheng", "7 × 8 ="}, {}, {}},
        {"multiplication", 3, "/home/x/乘.csv", false, {"kcheng", "7 × 8 ="}, {"kjia"}, {}},
        {"cancelled", 1, "", false, {}, {}, {}},
        {"a disk that refuses", 1, "/full/加.csv", true, {}, {}, {"无法保存文件。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form& w = openRecord();
        choose(w, c.index);
        desktop->files.clear();
        desktop->messages.clear();
        desktop->saveDialogs.clear();
        desktop->failWrites = c.failWrites;
        desktop->savePaths = {c.path};
        desktop->click(w, view::exportButton);
        ASSERT_EQ(desktop->saveDialogs.size(), 1u);
        EXPECT_EQ(desktop->saveDialogs[0].title, "导出学习记录");
        EXPECT_EQ(desktop->saveDialogs[0].suggestedName, "学习记录.csv");
        EXPECT_EQ(desktop->saveDialogs[0].filter, "CSV 文件 (*.csv)");
        std::vector<std::string> told;
        for (const auto& m : desktop->messages)
            told.push_back(m.text);
        EXPECT_EQ(told, c.messages);
        const bool written = !c.inFile.empty();
        ASSERT_EQ(desktop->files.count(c.path), written ? 1u : 0u);
        if (!written)
            continue;
        const std::string& csv = desktop->files[c.path];
        EXPECT_EQ(csv.rfind(bom, 0), 0u);
        for (const std::string& s : c.inFile)
            EXPECT_NE(csv.find(s), std::string::npos) << s;
        for (const std::string& s : c.notInFile)
            EXPECT_EQ(csv.find(s), std::string::npos) << s;
        desktop->click(w, view::back);
    }
}

TEST_F(RecordWindowTest, ClearAsksAndEmptiesOnlyOnYes) {
    addThreeRuns();
    Form& w = openRecord();
    choose(w, 1);
    desktop->confirmAnswers = {false};
    desktop->click(w, view::clear);
    ASSERT_EQ(desktop->confirms.size(), 1u);
    EXPECT_EQ(desktop->confirms[0].title, "学习记录");
    EXPECT_EQ(w.control(view::runs).rows().size(), 2u);
    EXPECT_EQ(store().runs(std::nullopt, 10)->size(), 3u);

    desktop->confirmAnswers = {true};
    desktop->click(w, view::clear);
    EXPECT_EQ(desktop->confirms.size(), 2u);
    EXPECT_TRUE(w.control(view::runs).rows().empty());
    EXPECT_TRUE(w.control(view::missed).items().empty());
    EXPECT_EQ(w.control(view::chart).accessibleDescription(), "还没有练习记录");
    EXPECT_FALSE(w.control(view::mistakes).enabled());
    EXPECT_TRUE(store().runs(std::nullopt, 10)->empty()); // every kind, not just the one shown
}

TEST_F(RecordWindowTest, ReturnClosesTheRecordAndLeavesThePanel) {
    for (int i = 0; i < 3; ++i) {
        desktop->click(openRecord(), view::back);
        EXPECT_EQ(desktop->find(windows::record), nullptr);
        EXPECT_TRUE(desktop->find(windows::mainPanel)->visible());
    }
    // A panel closed meanwhile comes back: a return never ends the program.
    Form& w = openRecord();
    desktop->pressCloseBox(*desktop->find(windows::mainPanel));
    desktop->click(w, view::back);
    EXPECT_FALSE(desktop->ended());
    EXPECT_EQ(desktop->find(windows::record), nullptr);
    ASSERT_NE(desktop->find(windows::mainPanel), nullptr);
    EXPECT_TRUE(desktop->find(windows::mainPanel)->visible());
}

// A run of two questions and a penalty question, each answered after two seconds: 3 + 5 right,
// 2 + 2 wrong, 1 + 1 right.
void runAdditionDrill(testing::TestDesktop& d) {
    Form& drill = *d.start(windows::addition);
    d.answerInputBoxes({"100", "2", "20", "1"});
    d.click(drill, "mnus");
    auto drawing = [](int v) { return (static_cast<float>(v) - 0.5f) / 100.0f; };
    d.scriptedRandom().script(
        {drawing(3), drawing(5), drawing(2), drawing(2), drawing(1), drawing(1)});
    d.click(drill, "Command1");
    for (const char* typed : {"8", "5", "2"}) {
        d.advance(2000);
        d.type(drill, "Text5", typed);
        d.pressEnter(drill);
        d.advance(3000); // the next question, or the end of the run
    }
}

TEST_F(RecordWindowTest, ADrillRunAppearsInTheTableUnlessRecordingIsOff) {
    Form& w = openRecord();
    EXPECT_TRUE(w.control(view::recording).checked());
    desktop->click(w, view::back);

    runAdditionDrill(*desktop);
    Form& again = openRecord();
    ASSERT_EQ(again.control(view::runs).rows().size(), 1u);
    EXPECT_EQ(again.control(view::runs).rows()[0],
              (std::vector<std::string>{"2026-12-01 00:00", "加", "3", "2", "2.0", "100", "完成"}));
    EXPECT_EQ(again.control(view::missed).items(),
              std::vector<std::string>{"2 + 2 = 4（错 1 次，共 1 次）"});

    desktop->click(again, view::recording);
    EXPECT_FALSE(again.control(view::recording).checked());
    EXPECT_FALSE(access.recording());
    desktop->click(again, view::back);
    runAdditionDrill(*desktop);
    Form& third = openRecord();
    EXPECT_FALSE(third.control(view::recording).checked());
    EXPECT_EQ(third.control(view::runs).rows().size(), 1u);
}

// A learner who keeps the record open beside the panel sees each run as soon as it ends.
TEST_F(RecordWindowTest, AnOpenRecordWindowShowsARunOnceItEnds) {
    Form& w = openRecord();
    EXPECT_TRUE(w.control(view::runs).rows().empty());
    EXPECT_FALSE(w.control(view::mistakes).enabled());
    w.control(view::kind).setSelectedIndex(1); // 加
    runAdditionDrill(*desktop);
    ASSERT_EQ(desktop->find(windows::record), &w);
    EXPECT_EQ(w.control(view::runs).rows().size(), 1u);
    EXPECT_TRUE(w.control(view::mistakes).enabled());
}

// A record that cannot be opened leaves empty views and only the commands that need no record.
TEST_F(RecordWindowTest, AnUnavailableRecordShowsEmptyViews) {
    desktop->recordFile = "/proc/no-such-folder/record.sqlite3";
    Form& w = openRecord();
    EXPECT_TRUE(w.visible());
    EXPECT_TRUE(w.control(view::runs).rows().empty());
    EXPECT_TRUE(w.control(view::missed).items().empty());
    EXPECT_EQ(w.control(view::chart).accessibleDescription(), "还没有练习记录");
    for (const char* needsRecord :
         {view::mistakes, view::exportButton, view::clear, view::recording})
        EXPECT_FALSE(w.control(needsRecord).enabled()) << needsRecord;
    choose(w, 1);
    EXPECT_TRUE(w.control(view::runs).rows().empty());
    desktop->click(w, view::back);
    EXPECT_EQ(desktop->find(windows::record), nullptr);
}

} // namespace
} // namespace shuhai
