// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monkey on the test desktop: from a seed it draws events among the windows' usable
// controls, plays them with the virtual clock, and checks the invariants after each one. A run
// can be replayed from its event list, and a failing list shrunk to the shortest one that still
// fails the same way.

#include "tests/monkey/invariants.h"
#include "tests/monkey/monkey_events.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace shuhai::monkey {

struct Stats {
    std::size_t events = 0;
    std::size_t byKind[10] = {};
    std::size_t inputBoxes = 0;
    std::size_t messageBoxes = 0;
    std::size_t refusedPrograms = 0; // program starts that failed
    std::size_t refusedWrites = 0;   // preference writes that failed
    std::size_t faultyStarts = 0;    // starts with a fault of the machine
    std::size_t unreadableStarts = 0;
    std::int64_t virtualMs = 0;
    std::set<std::string> windows; // every window that was open at some point
    void add(const Stats& other);
};

struct RunResult {
    std::vector<Event> events; // as played, up to and including the first failing one
    std::optional<Violation> violation;
    Stats stats;
};

// Plays `count` events drawn from the seed. With a journal, every event is written to it
// before it is played and every answer as it is given, so a crash leaves the list behind.
RunResult runSeed(std::uint64_t seed, std::size_t count, std::FILE* journal = nullptr);
// Plays the events as given.
RunResult replay(const std::vector<Event>& events);

// Says how a list of events fails ("nan-inf", "crash", ...), or nullopt when it passes.
using Oracle = std::function<std::optional<std::string>(const std::vector<Event>&)>;
Oracle inProcess();
// The shortest list found (within `budget` replays) that fails as the given one does.
std::vector<Event> shrink(std::vector<Event> events, const Oracle& fails, std::size_t budget);

} // namespace shuhai::monkey
