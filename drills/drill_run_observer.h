// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happens in a drill run, told to whoever listens (a learning record, a test). A listener
// only hears: nothing in the run waits for it or depends on what it does.

#include "drills/drill_kind.h"

#include <cstdint>
#include <string>
#include <vector>

namespace shuhai {

// The settings a run started with.
struct RunSettings {
    std::int16_t range = 0; // the operand range, or the root range of the quadratic drill
    double count = 0;
    double timeLimit = 0; // seconds per question
    double penalty = 0;   // questions added for a wrong answer or a time-out
};

enum class RunEnd {
    Completed, // the last question is done
    Returned,  // "返回(&X)"
    Closed,    // the desktop's close command
};

// Every function has an empty default, so a listener overrides what it needs. A listener must
// not throw; the window drops whatever escapes, so that a failing listener never stops a drill.
class DrillRunObserver {
public:
    virtual ~DrillRunObserver() = default;
    // kind: the window's name ("kjia").
    virtual void runStarted(const std::string& /*kind*/, const RunSettings&) {}
    // A new question: its texts, the answers expected (two roots for the quadratic drill) and
    // how a screen reader reads it.
    virtual void questionShown(const Question&) {}
    // typed: the answer box, or both root boxes joined by ", ".
    virtual void answered(const std::string& /*typed*/, bool /*right*/, double /*seconds*/) {}
    // seconds: the time the question was on screen, as the countdown counted it.
    virtual void timedOut(double /*seconds*/) {}
    virtual void answerRequested(double /*seconds*/) {}
    // A failed question is asked again.
    virtual void retried() {}
    // asked: the questions drawn in the run. A run that Start begins afresh ends as returned.
    virtual void runEnded(RunEnd, std::int32_t /*score*/, int /*asked*/) {}
};

} // namespace shuhai
