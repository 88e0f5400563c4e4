// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phases of a drill run and the events that move it from one to the next. The table is the
// whole story: an event with no row for the current phase is ignored. docs/drill_phases.dot
// draws the same table.

#include <optional>
#include <string_view>

namespace shuhai {

enum class DrillPhase {
    BeforeStart, // settings can be changed; Start begins the run
    Asking,      // a question is shown and the countdown runs
    Judged,      // the answer is judged or shown; a timer brings the next question or a retry
    Retrying,    // a failed question is asked again (the kinds that retry)
    Finished,    // the last question is done or the learner left; the window closes
};

enum class DrillEvent {
    Start,         // Start pressed with a count and a time limit
    Answer,        // Next with an answer (both roots, for the quadratic drill)
    TimeOut,       // the countdown reached zero
    RequestAnswer, // "请求答案" with a question shown
    NextQuestion,  // the question timer after a judged question
    Retry,         // the retry timer after a failure, in a kind that retries
    RunOver,       // the question timer after the last question
    Leave,         // "返回" or the desktop's close command
};

struct DrillTransition {
    DrillPhase from;
    DrillEvent event;
    DrillPhase to;
};

// Some rows look odd but keep what a learner can do: a penalty written into the count box
// enables Start again during a run, and the timers that were running go on after that restart;
// Continue turns the countdown back on also while a judged question waits.
inline constexpr DrillTransition kDrillTransitions[] = {
    {DrillPhase::BeforeStart, DrillEvent::Start, DrillPhase::Asking},
    {DrillPhase::BeforeStart, DrillEvent::Leave, DrillPhase::Finished},

    {DrillPhase::Asking, DrillEvent::Answer, DrillPhase::Judged},
    {DrillPhase::Asking, DrillEvent::TimeOut, DrillPhase::Judged},
    {DrillPhase::Asking, DrillEvent::RequestAnswer, DrillPhase::Judged},
    {DrillPhase::Asking, DrillEvent::Start, DrillPhase::Asking},
    {DrillPhase::Asking, DrillEvent::NextQuestion, DrillPhase::Asking},
    {DrillPhase::Asking, DrillEvent::Retry, DrillPhase::Retrying},
    {DrillPhase::Asking, DrillEvent::RunOver, DrillPhase::Finished},
    {DrillPhase::Asking, DrillEvent::Leave, DrillPhase::Finished},

    {DrillPhase::Judged, DrillEvent::NextQuestion, DrillPhase::Asking},
    {DrillPhase::Judged, DrillEvent::Retry, DrillPhase::Retrying},
    {DrillPhase::Judged, DrillEvent::RunOver, DrillPhase::Finished},
    {DrillPhase::Judged, DrillEvent::RequestAnswer, DrillPhase::Judged},
    {DrillPhase::Judged, DrillEvent::TimeOut, DrillPhase::Judged},
    {DrillPhase::Judged, DrillEvent::Start, DrillPhase::Asking},
    {DrillPhase::Judged, DrillEvent::Leave, DrillPhase::Finished},

    {DrillPhase::Retrying, DrillEvent::Answer, DrillPhase::Judged},
    {DrillPhase::Retrying, DrillEvent::TimeOut, DrillPhase::Judged},
    {DrillPhase::Retrying, DrillEvent::RequestAnswer, DrillPhase::Judged},
    {DrillPhase::Retrying, DrillEvent::Start, DrillPhase::Asking},
    {DrillPhase::Retrying, DrillEvent::NextQuestion, DrillPhase::Asking},
    {DrillPhase::Retrying, DrillEvent::Retry, DrillPhase::Retrying},
    {DrillPhase::Retrying, DrillEvent::RunOver, DrillPhase::Finished},
    {DrillPhase::Retrying, DrillEvent::Leave, DrillPhase::Finished},
};

// The phase an event leads to, or nullopt when the table has no row for it.
constexpr std::optional<DrillPhase> nextPhase(DrillPhase from, DrillEvent event) {
    for (const DrillTransition& t : kDrillTransitions)
        if (t.from == from && t.event == event)
            return t.to;
    return std::nullopt;
}

// Names for messages and the diagram.
constexpr std::string_view phaseName(DrillPhase phase) {
    switch (phase) {
    case DrillPhase::BeforeStart:
        return "BeforeStart";
    case DrillPhase::Asking:
        return "Asking";
    case DrillPhase::Judged:
        return "Judged";
    case DrillPhase::Retrying:
        return "Retrying";
    case DrillPhase::Finished:
        return "Finished";
    }
    return "?";
}

constexpr std::string_view eventName(DrillEvent event) {
    switch (event) {
    case DrillEvent::Start:
        return "Start";
    case DrillEvent::Answer:
        return "Answer";
    case DrillEvent::TimeOut:
        return "TimeOut";
    case DrillEvent::RequestAnswer:
        return "RequestAnswer";
    case DrillEvent::NextQuestion:
        return "NextQuestion";
    case DrillEvent::Retry:
        return "Retry";
    case DrillEvent::RunOver:
        return "RunOver";
    case DrillEvent::Leave:
        return "Leave";
    }
    return "?";
}

} // namespace shuhai
