// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A periodic timer of a form. Turning it on when it is off starts its interval afresh; turning
// it off drops its pending tick. The desktop delivers the ticks.

#include <cstdint>
#include <functional>
#include <string>

namespace shuhai {

class Form;

class Timer {
public:
    Timer(Form& form, std::string name, int intervalMs);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    Form& form() const { return form_; }
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Counts the times the timer was turned on: a tick that was due under an earlier count is
    // stale and must not be delivered.
    std::uint64_t generation() const { return generation_; }

    std::function<void()> onTick;
    // Delivers one tick if the timer is on and the tick belongs to its current interval.
    void tick(std::uint64_t generation);

private:
    Form& form_;
    std::string name_;
    int interval_;
    bool enabled_ = false;
    std::uint64_t generation_ = 0;
};

} // namespace shuhai
