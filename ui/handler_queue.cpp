// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/handler_queue.h"

#include "ui/timer.h"

#include <iterator>
#include <utility>

namespace shuhai {

void HandlerQueue::add(std::function<void()> handler) {
    waiting_.push_back(std::move(handler));
}

// While a handler runs, ticks go into a map keyed by timer, so a timer that fires three times
// meanwhile keeps one entry holding only its latest generation. Otherwise the tick joins the
// ordinary handlers in arrival order.
void HandlerQueue::addTick(Timer& timer, std::uint64_t generation) {
    if (running())
        waitingTicks_[&timer] = generation;
    else
        waiting_.push_back([&timer, generation] { timer.tick(generation); });
}

// A nested call, such as one from a modal box's loop inside a handler, returns false at once, and
// whatever arrives then is drained by the outer loop.
bool HandlerQueue::run() {
    if (running())
        return false;
    while (!waiting_.empty() || !waitingTicks_.empty()) {
        ++depth_;
        // Plain handlers are drained before any waiting tick. Each one is moved out and popped
        // before it runs, so a handler that adds more work or opens a modal box never sees itself
        // still queued.
        if (!waiting_.empty()) {
            auto handler = std::move(waiting_.front());
            waiting_.pop_front();
            handler();
        } else {
            // The entry is copied and erased before the tick, so the tick may add a new entry for
            // the same timer.
            const auto [timer, generation] = *waitingTicks_.begin();
            waitingTicks_.erase(waitingTicks_.begin());
            timer->tick(generation);
        }
        --depth_;
    }
    return true;
}

void HandlerQueue::forget(const Form& form) {
    // erase returns the next iterator, which keeps the walk valid while entries are removed.
    for (auto tick = waitingTicks_.begin(); tick != waitingTicks_.end();)
        tick = &tick->first->form() == &form ? waitingTicks_.erase(tick) : std::next(tick);
}

} // namespace shuhai
