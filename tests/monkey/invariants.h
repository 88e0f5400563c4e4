// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold after every event of a monkey run, on any desktop: no timer of a closed window
// fires, no text shows "nan" or "inf", a 16-bit setting is taken exactly or refused in words,
// the main panel is visible unless a drill, tip or instructions window stands in front, the
// learner always has a window, the program ends only through its leave commands or its last
// close box, the preference file is never damaged, and a failure the learner needs to know of
// is told.

#include "tests/monkey/monkey_events.h"
#include "ui/desktop.h"
#include "ui/testing/test_desktop.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shuhai::monkey {

struct Violation {
    std::string invariant; // a short name: "closed-timer", "nan-inf", ...
    std::string detail;
};

// What an event did beyond the windows, as the desktop saw it.
struct Observed {
    std::vector<testing::MessageRecord> messages;
    std::vector<std::pair<testing::InputRecord, std::string>> inputs; // with the answers given
    int refusedPrograms = 0;                                          // program starts that failed
    int refusedWrites = 0; // preference writes that failed
    // The preference file after the event; nullopt when there is none.
    std::optional<std::string> preference;
};

class Invariants {
public:
    // A new run of the program on this desktop, before its first window opens.
    void programStarted(Desktop& desktop, std::optional<std::string> preference);
    void before(const Event& event);
    // The first violation the event caused, if any.
    std::optional<Violation> after(const Event& event, const Observed& observed);

    // Reported by the tick guards that every timer of an open window carries.
    void tickDelivered(Timer& timer);

private:
    struct DrillSettings {
        double operandLimit, penalty;
        std::string timeLimit;
    };

    void guardTimers();
    void checkTexts(const Event& event, const Observed& observed);
    void checkSettings(const Event& event, const Observed& observed);
    void checkWindows(const Event& event);
    void checkPreference(const Event& event, const Observed& observed);
    void checkTold(const Event& event, const Observed& observed);
    void fail(std::string invariant, std::string detail);

    Desktop* desktop_ = nullptr;
    std::optional<Violation> found_;
    // The texts the learner left in boxes, by window and box: they may say "nan" themselves.
    std::map<std::pair<std::string, std::string>, std::string> typed_;
    std::map<std::string, DrillSettings> drills_;
    std::optional<std::string> preferenceAtStart_;
    bool endedBefore_ = false;
    std::vector<std::string> openBefore_;
};

} // namespace shuhai::monkey
