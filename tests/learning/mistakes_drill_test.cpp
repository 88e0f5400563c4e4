// SPDX-License-Identifier: GPL-3.0-or-later
// The mistakes drill on the test desktop over an in-memory record: each kind's own window,
// asking the learner's missed questions of the kind in the record's order.

#include "core/bit_cast.h"
#include "core/number_text.h"
#include "drills/drill_window.h"
#include "drills/drill_windows.h"
#include "drills/question_form.h"
#include "learning/mistakes_source.h"
#include "learning/record_access.h"
#include "learning/run_recorder.h"
#include "shell/shell_windows.h"
#include "ui/testing/test_desktop.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace shuhai {
namespace {

using record::QuestionOutcome;

// Before the test desktop's clock starts, so that what the drills record comes later.
constexpr std::int64_t kLongAgo = 1796000000;

float drawing(int value, int limit) {
    return (static_cast<float>(value) - 0.5f) / static_cast<float>(limit);
}

// The addition question a + b, drawn as the drill draws it.
Question addition(int a, int b) {
    testing::ScriptedRandom random;
    random.script({drawing(a, 100), drawing(b, 100)});
    return additionDrill().draw(random, {.operandLimit = 100});
}

std::vector<std::uint64_t> bits(const std::vector<double>& values) {
    std::vector<std::uint64_t> out;
    for (double v : values)
        out.push_back(bitCast<std::uint64_t>(v));
    return out;
}

struct MistakesDrillTest : ::testing::Test {
    MistakesDrillTest() {
        record.emplace(desktop);
        registerShellWindows(desktop);
        registerDrillWindows(
            desktop,
            {.observer = [this](const DrillKind&) { return makeRunRecorder(*record); },
             .mistakes =
                 [this](const DrillKind& kind) { return makeMistakesSource(*record, kind); }});
        desktop.files["Kestrel.SWC"] = "\"2.71828\"\r\n";
        desktop.start("Main");
    }

    record::RecordStore& store() {
        record::RecordStore* s = record->store();
        if (!s)
            throw std::runtime_error("the in-memory record did not open");
        return *s;
    }

    // A run of one kind in which the question was missed `times` times.
    void miss(const Question& q, int times, std::int64_t at, const std::string& kind = "kjia",
              std::string form = {}) {
        const auto run = store().startRun({.kind = kind, .range = 100, .count = 1, .at = at});
        ASSERT_TRUE(run.has_value());
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(
                store().recordQuestion(*run, {.question = q.spoken,
                                              .expected = plainText(q.answers.at(0)),
                                              .typed = "0",
                                              .outcome = QuestionOutcome::Wrong,
                                              .seconds = 1,
                                              .at = at + i,
                                              .form = form.empty() ? questionForm(q) : form}));
    }

    DrillWindow& open(const DrillKind& kind) {
        auto* window = dynamic_cast<DrillWindow*>(desktop.open(mistakesWindow(kind.window)));
        EXPECT_NE(window, nullptr);
        return *window;
    }

    static void answer(testing::TestDesktop& d, DrillWindow& w, const Question& q, bool right) {
        d.type(w, "Text5", right ? q.displays.at(0) : plainText(q.answers.at(0) + 1));
        if (q.answers.size() == 2)
            d.type(w, "Text6", q.displays.at(1));
        d.pressEnter(w);
    }

    // A whole addition mistakes run of `count` questions; answers each one as `right` says
    // (all right when empty) and returns what was asked, as a screen reader reads it.
    std::vector<std::string> run(int count,
                                 std::function<bool(const std::string&)> right = nullptr) {
        DrillWindow& w = open(additionDrill());
        desktop.answerInputBoxes({"100", std::to_string(count), "20", "0"});
        desktop.click(w, "mnus");
        desktop.click(w, "Command1");
        std::vector<std::string> asked;
        for (int i = 0; i < count; ++i) {
            const Question q = w.question();
            asked.push_back(q.spoken);
            answer(desktop, w, q, !right || right(q.spoken));
            desktop.advance(3000);
        }
        EXPECT_EQ(desktop.find(mistakesWindow("kjia")), nullptr) << "the run is over";
        return asked;
    }

    // What the kind's own draw gives in between: "1 + 1 =", from the scripted random source.
    void scriptRandomDraws(int questions) {
        for (int i = 0; i < questions; ++i)
            desktop.scriptedRandom().script({drawing(1, 100), drawing(1, 100)});
    }

    // Made after the desktop but gone after it: the windows' listeners hold the record until
    // the desktop closes them.
    std::optional<RecordAccess> record;
    testing::TestDesktop desktop;
};

TEST_F(MistakesDrillTest, EachKindAsksItsMissedQuestionInItsOwnWindowAndTakesItsAnswers) {
    const DrillKind* kinds[] = {&additionDrill(),  &subtractionDrill(), &multiplicationDrill(),
                                &divisionDrill(),  &powerDrill(),       &squareRootDrill(),
                                &factorialDrill(), &permutationDrill(), &quadraticDrill()};
    std::uint64_t seed = 1;
    for (const DrillKind* kind : kinds) {
        SCOPED_TRACE(kind->window);
        MixingRandom random(++seed);
        const Question q =
            kind->draw(random, {kind->preset2.operandLimit, kind->preset2.rootOffset});
        miss(q, 1, kLongAgo, kind->window);

        DrillWindow& w = open(*kind);
        EXPECT_EQ(w.name(), kind->window + "错题");
        EXPECT_EQ(w.caption(), kind->texts.caption + std::string(kMistakesCaption));
        desktop.click(w, "Option1");
        desktop.click(w, "Command1");
        EXPECT_EQ(w.question().texts, q.texts);
        EXPECT_EQ(bits(w.question().answers), bits(q.answers));
        EXPECT_EQ(w.control("Text5").accessibleDescription(), q.spoken);
        answer(desktop, w, q, true);
        EXPECT_EQ(w.control("Text7").text(), "正确！");
        desktop.click(w, "mnuFileExit");

        // The run is the kind's, as a run of its own window would be.
        const auto runs = store().runs(kind->window, 10);
        ASSERT_TRUE(runs.has_value());
        ASSERT_EQ(runs->size(), 2u); // the miss, then the mistakes run
        EXPECT_EQ(runs->front().right, 1);
        EXPECT_EQ(store().runs(mistakesWindow(kind->window), 10)->size(), 0u);
    }
}

TEST_F(MistakesDrillTest, CaptionsSayItIsTheMistakesDrillAndTheKindsOwnWindowIsUnchanged) {
    const struct {
        const DrillKind& kind;
        const char* caption;
        const char* paused;
        const char* continued;
    } rows[] = {
        {additionDrill(), "加法口算练习（错题重练）", "加法口算练习（错题重练）（暂停）",
         "加法口算练习（错题重练）"},
        {quadraticDrill(), "解一元二次方程口算练习 V2.0（错题重练）",
         "解方程口算练习（错题重练）（暂停）", "解方程口算练习（错题重练）"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.caption);
        DrillWindow& w = open(r.kind);
        EXPECT_EQ(w.caption(), r.caption);
        desktop.click(w, "mnuFilePause");
        EXPECT_EQ(w.caption(), r.paused);
        desktop.click(w, "mnuFileContinue");
        EXPECT_EQ(w.caption(), r.continued);
        desktop.click(w, "mnuFileExit");

        Form* own = desktop.open(r.kind.window);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->caption(), r.kind.texts.caption);
        desktop.click(*own, "mnuFileExit");
    }
}

TEST_F(MistakesDrillTest, MissedQuestionsComeMostMissedAndMostRecentFirstThenOverAgain) {
    miss(addition(3, 5), 3, kLongAgo);
    miss(addition(7, 1), 1, kLongAgo + 100);
    miss(addition(2, 2), 1, kLongAgo + 200);
    miss(addition(9, 9), 2, kLongAgo + 50);
    // Neither a form that does not read nor another kind's question is asked.
    miss(addition(4, 4), 5, kLongAgo, "kjia", "q1 broken");
    miss(addition(6, 6), 9, kLongAgo, "kjian");

    EXPECT_EQ(run(6), (std::vector<std::string>{
                          "3 + 5 =", "9 + 9 =", "2 + 2 =", "7 + 1 =", "3 + 5 =", "9 + 9 ="}));
}

TEST_F(MistakesDrillTest, NoQuestionIsAskedTwiceInARow) {
    const struct {
        const char* name;
        std::vector<Question> missed; // one miss each, the first most recent
        std::vector<std::string> asked;
    } rows[] = {
        {"one", {addition(3, 5)}, {"3 + 5 =", "1 + 1 =", "3 + 5 =", "1 + 1 =", "3 + 5 ="}},
        {"two",
         {addition(3, 5), addition(2, 2)},
         {"3 + 5 =", "2 + 2 =", "3 + 5 =", "2 + 2 =", "3 + 5 ="}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ASSERT_TRUE(store().clear());
        std::int64_t at = kLongAgo;
        for (auto q = r.missed.rbegin(); q != r.missed.rend(); ++q)
            miss(*q, 1, at += 10);
        scriptRandomDraws(5);
        // Answered wrong throughout, so that the set stays as it is.
        EXPECT_EQ(run(5, [](const std::string&) { return false; }), r.asked);
    }
}

TEST_F(MistakesDrillTest, AQuestionAnsweredRightThreeTimesInARowIsNoLongerAsked) {
    miss(addition(3, 5), 2, kLongAgo);
    miss(addition(2, 2), 1, kLongAgo + 10);
    scriptRandomDraws(10);
    const auto rightBut = [](const char* wrong) {
        return [wrong](const std::string& spoken) { return spoken != wrong; };
    };

    EXPECT_EQ(run(2), (std::vector<std::string>{"3 + 5 =", "2 + 2 ="}));
    EXPECT_EQ(run(2, rightBut("2 + 2 =")), (std::vector<std::string>{"3 + 5 =", "2 + 2 ="}));
    // Two misses each now, and "2 + 2 =" was missed last.
    EXPECT_EQ(run(2), (std::vector<std::string>{"2 + 2 =", "3 + 5 ="}));
    // "3 + 5 =" has been answered right three times in a row.
    EXPECT_EQ(run(2), (std::vector<std::string>{"2 + 2 =", "1 + 1 ="}));
    EXPECT_EQ(run(2), (std::vector<std::string>{"2 + 2 =", "1 + 1 ="}));
    EXPECT_EQ(run(2), (std::vector<std::string>{"1 + 1 =", "1 + 1 ="}));
}

// Start pressed again in the same window (a penalty makes it pressable) begins a run that asks
// the missed set as it is now.
TEST_F(MistakesDrillTest, StartingAfreshAsksTheMissedSetAsItIsNow) {
    miss(addition(3, 5), 1, kLongAgo);
    scriptRandomDraws(6);
    DrillWindow& w = open(additionDrill());
    desktop.answerInputBoxes({"100", "10", "20", "1"});
    desktop.click(w, "mnus");
    desktop.click(w, "Command1");
    std::vector<std::string> asked;
    for (int i = 0; i < 6; ++i) {
        asked.push_back(w.question().spoken);
        answer(desktop, w, w.question(), i < 5);
        desktop.advance(3000);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{
                         "3 + 5 =", "1 + 1 =", "3 + 5 =", "1 + 1 =", "3 + 5 =", "1 + 1 ="}));
    desktop.click(w, "Command1");
    EXPECT_EQ(w.question().spoken, "1 + 1 =") << "answered right three times in a row";
}

TEST_F(MistakesDrillTest, WithoutARecordTheDrillDrawsAtRandom) {
    desktop.recordFile = "/proc/no-such-folder/record.sqlite";
    desktop.scriptedRandom().script(
        {drawing(3, 100), drawing(5, 100), drawing(2, 100), drawing(2, 100)});
    EXPECT_EQ(run(2), (std::vector<std::string>{"3 + 5 =", "2 + 2 ="}));
}

} // namespace
} // namespace shuhai
