// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deadlines of the form timers a desktop drives: each running timer's next tick, handed out
// earliest first, timers due at the same moment in the order they were turned on or last
// ticked. Times are milliseconds on the desktop's own clock.

#include <cstdint>
#include <limits>
#include <map>
#include <optional>

namespace shuhai {

class Form;
class Timer;

class TimerSchedule {
public:
    // A timer turned on (its first tick due one interval after now) or off.
    void changed(Timer& timer, double now);
    // Drops a closed form's timers.
    void forget(const Form& form);
    void clear() { pending_.clear(); }
    // The earliest deadline; nullopt while no timer runs.
    std::optional<double> nextDue() const;

    struct Due {
        Timer* timer;
        std::uint64_t generation; // the timer's generation when its deadline was set
        double due;
    };
    // The earliest tick due at or before `until`, its timer's next deadline set one interval
    // on; a timer that has fallen behind `behind` (a deadline still not after it) restarts its
    // interval from `behind` instead of catching up. nullopt when none is due.
    std::optional<Due> takeDue(double until,
                               double behind = -std::numeric_limits<double>::infinity());

private:
    struct Pending {
        double due;
        std::uint64_t order;
        std::uint64_t generation;
    };
    std::map<Timer*, Pending> pending_;
    std::uint64_t order_ = 0;
};

} // namespace shuhai
