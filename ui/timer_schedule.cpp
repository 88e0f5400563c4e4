// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/timer_schedule.h"

#include "ui/timer.h"

#include <algorithm>
#include <iterator>

namespace shuhai {

void TimerSchedule::changed(Timer& timer, double now) {
    // Turning a timer on replaces any existing entry: the deadline restarts at now plus one
    // interval, with a fresh order number and the timer's current generation.
    if (timer.enabled())
        pending_[&timer] = Pending{now + timer.interval(), order_++, timer.generation()};
    else
        pending_.erase(&timer);
}

void TimerSchedule::forget(const Form& form) {
    // erase returns the next iterator, so removing and advancing happen in one step.
    for (auto it = pending_.begin(); it != pending_.end();)
        it = &it->first->form() == &form ? pending_.erase(it) : std::next(it);
}

std::optional<double> TimerSchedule::nextDue() const {
    const auto next = std::min_element(pending_.begin(), pending_.end(), [](auto& a, auto& b) {
        return a.second.due < b.second.due;
    });
    if (next == pending_.end())
        return std::nullopt;
    return next->second.due;
}

std::optional<TimerSchedule::Due> TimerSchedule::takeDue(double until, double behind) {
    // On equal deadlines the lower order wins, meaning the timer that was turned on or last ticked
    // earliest.
    const auto next = std::min_element(pending_.begin(), pending_.end(), [](auto& a, auto& b) {
        return a.second.due != b.second.due ? a.second.due < b.second.due
                                            : a.second.order < b.second.order;
    });
    if (next == pending_.end() || next->second.due > until)
        return std::nullopt;
    Timer* timer = next->first;
    Pending& p = next->second;
    const Due due{timer, p.generation, p.due};
    const double following = p.due + timer->interval();
    // The entry stays pending. Its next deadline is one interval on, unless that is not after
    // behind; then the interval restarts from behind. For example, interval 100, due 100 and
    // behind 450 give following 200, which is not after 450, so the next deadline is 550. The
    // refreshed order sends this timer behind others due at the same moment.
    p.due = following > behind ? following : behind + timer->interval();
    p.order = order_++;
    return due;
}

} // namespace shuhai
