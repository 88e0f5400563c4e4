// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timer.h"

#include "ui/form.h"

#include <utility>

namespace shuhai {

Timer::Timer(Form& form, std::string name, int intervalMs)
    : form_(form), name_(std::move(name)), interval_(intervalMs) {}

void Timer::setEnabled(bool on) {
    // Setting the state it already has neither bumps the generation nor tells the form.
    if (on == enabled_)
        return;
    enabled_ = on;
    // Only turning the timer on bumps the generation, so ticks set under an earlier run are
    // refused by tick.
    if (on)
        ++generation_;
    form_.timerChanged(*this);
}

void Timer::tick(std::uint64_t generation) {
    if (!enabled_ || generation != generation_ || form_.closed() || !onTick)
        return;
    onTick();
}

} // namespace shuhai
