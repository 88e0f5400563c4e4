// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order in which a desktop runs its events' handlers: one at a time, in the order the
// events came. A handler that opens a modal box lets its desktop's loop run; what arrives
// meanwhile waits until it has finished, and a timer's tick waits only once, however often the
// timer fired meanwhile.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

namespace shuhai {

class Form;
class Timer;

class HandlerQueue {
public:
    void add(std::function<void()> handler);
    // A timer's tick of this generation.
    void addTick(Timer& timer, std::uint64_t generation);
    // Runs what waits, unless a handler is running (what waits then runs after it); false when
    // it ran nothing because a handler was running.
    bool run();
    bool running() const { return depth_ > 0; }
    // Drops the waiting ticks of a closed form's timers.
    void forget(const Form& form);

private:
    std::deque<std::function<void()>> waiting_;
    std::map<Timer*, std::uint64_t> waitingTicks_;
    int depth_ = 0;
};

} // namespace shuhai
