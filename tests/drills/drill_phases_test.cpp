// SPDX-License-Identifier: GPL-3.0-or-later
// The drill run's phases: each row reaches a phase the way a learner does, sends one event and
// checks the phase it leads to and what the window then shows.

#include "tests/drills/drill_fixture.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace shuhai {
namespace {

constexpr const char* kAddition = "Command4";
constexpr const char* kPower = "Command8";

using P = DrillPhase;
using E = DrillEvent;

struct DrillPhasesTest : DrillFixture {
    // Custom settings: range 100, the count, 20 seconds, penalty 2 (so that a wrong answer
    // writes the count box and enables Start).
    void reach(const char* button, const char* count, P phase) {
        openDrill(button);
        customise({"100", count, "20", "2"});
        if (phase == P::BeforeStart)
            return;
        pressStart();
        if (phase == P::Asking)
            return;
        // A run of one question ends after a right answer; the others are judged wrong.
        if (std::string(count) == "1")
            answerRight();
        else
            answerWrong();
        if (phase == P::Retrying)
            desktop.advance(3000);
    }
    void send(E event) {
        switch (event) {
        case E::Start:
            pressStart();
            break;
        case E::Answer:
            answer(drill->question().displays.empty() ? "1" : drill->question().displays[0]);
            break;
        case E::TimeOut:
            desktop.advance(20000);
            break;
        case E::RequestAnswer:
            requestAnswer();
            break;
        case E::NextQuestion:
        case E::Retry:
        case E::RunOver:
            desktop.advance(3000);
            break;
        case E::Leave:
            returnToMain();
            break;
        }
    }
};

TEST(DrillPhaseTable, EachPhaseHasAtMostOneRowPerEvent) {
    std::set<std::pair<P, E>> seen;
    for (const DrillTransition& t : kDrillTransitions) {
        EXPECT_TRUE(seen.insert({t.from, t.event}).second)
            << phaseName(t.from) << " × " << eventName(t.event);
        EXPECT_NE(t.from, P::Finished) << "nothing leaves Finished";
    }
}

// The diagram in docs/ draws the table: every row is an arrow and every arrow a row.
TEST(DrillPhaseTable, TheDiagramDrawsTheTable) {
    const auto dot = std::filesystem::path(__FILE__).parent_path() / "../../docs/drill_phases.dot";
    std::ifstream in(dot);
    ASSERT_TRUE(in) << dot;
    using Row = std::tuple<std::string, std::string, std::string>;
    std::set<Row> drawn;
    const std::regex arrow(R"re(^\s*(\w+) -> (\w+) \[label="([^"]*)"\];)re");
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        if (!std::regex_search(line, m, arrow))
            continue;
        std::string events = m[3];
        for (std::size_t at = 0; at != std::string::npos;) {
            const std::size_t end = events.find("\\n", at);
            drawn.insert({m[1], events.substr(at, end - at), m[2]});
            at = end == std::string::npos ? end : end + 2;
        }
    }
    std::set<Row> table;
    for (const DrillTransition& t : kDrillTransitions)
        table.insert({std::string(phaseName(t.from)), std::string(eventName(t.event)),
                      std::string(phaseName(t.to))});
    EXPECT_EQ(drawn, table);
}

TEST_F(DrillPhasesTest, EventsMoveThePhaseAndTheControlsFollow) {
    const struct {
        const char* button;
        const char* count;
        P from;
        E event;
        P to; // Finished: the window has closed
        bool nextEnabled = false;
        Rgb answerBack = colours::white;
    } rows[] = {
        {kAddition, "10", P::BeforeStart, E::Start, P::Asking, true},
        {kAddition, "10", P::BeforeStart, E::Answer, P::BeforeStart, false, colours::buttonFace},
        {kAddition, "10", P::BeforeStart, E::Leave, P::Finished},
        {kAddition, "10", P::Asking, E::Answer, P::Judged},
        {kAddition, "10", P::Asking, E::TimeOut, P::Judged},
        {kAddition, "10", P::Asking, E::RequestAnswer, P::Judged},
        {kAddition, "10", P::Asking, E::Leave, P::Finished},
        {kAddition, "10", P::Judged, E::NextQuestion, P::Asking, true},
        {kAddition, "10", P::Judged, E::Start, P::Asking, true}, // the penalty enabled Start
        {kAddition, "10", P::Judged, E::Answer, P::Judged},      // Next is off
        {kAddition, "10", P::Judged, E::RequestAnswer, P::Judged},
        {kAddition, "1", P::Judged, E::RunOver, P::Finished},
        {kPower, "10", P::Judged, E::Retry, P::Retrying, true, colours::green},
        {kPower, "10", P::Retrying, E::Answer, P::Judged, false, colours::green},
        {kPower, "10", P::Retrying, E::TimeOut, P::Judged, false, colours::green},
        {kPower, "10", P::Retrying, E::Leave, P::Finished, false, colours::green},
    };
    for (const auto& r : rows) {
        std::string trace(phaseName(r.from));
        trace.append(" × ").append(eventName(r.event)).append(" (").append(r.button).append(")");
        SCOPED_TRACE(trace);
        reach(r.button, r.count, r.from);
        ASSERT_EQ(drill->phase(), r.from);
        const std::string window = drill->name();
        send(r.event);
        if (r.to == P::Finished) {
            EXPECT_EQ(desktop.find(window), nullptr);
            EXPECT_TRUE(main->visible());
            continue;
        }
        EXPECT_EQ(drill->phase(), r.to);
        EXPECT_EQ(nextPhase(r.from, r.event).value_or(r.from), r.to);
        const bool running = r.to != P::BeforeStart;
        EXPECT_EQ(nextButton().enabled(), r.nextEnabled);
        EXPECT_EQ(answerBox().enabled(), running);
        EXPECT_EQ(answerBox().backColour(), r.answerBack);
        // The settings menu turned the options off before the run.
        EXPECT_FALSE(drill->control("Option1").enabled());
        EXPECT_EQ(drill->control("Option1").tabStop(), !running);
        EXPECT_EQ(countBox().tabStop(), !running);
        returnToMain();
    }
}

} // namespace
} // namespace shuhai
