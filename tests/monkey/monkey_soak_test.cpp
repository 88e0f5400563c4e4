// SPDX-License-Identifier: GPL-3.0-or-later
// The short monkey soak on fixed seeds (also run under AddressSanitizer and
// UndefinedBehaviorSanitizer), and the machinery that makes a failing seed readable.

#include "tests/monkey/model_monkey.h"

#include <gtest/gtest.h>
#include <sstream>

namespace shuhai::monkey {
namespace {

TEST(MonkeySoak, FixedSeedsKeepEveryInvariant) {
    constexpr std::uint64_t kSeeds = 24;
    constexpr std::size_t kEvents = 2500;
    Stats total;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const RunResult r = runSeed(seed, kEvents);
        total.add(r.stats);
        if (r.violation)
            ADD_FAILURE() << r.violation->invariant << ": " << r.violation->detail
                          << "\nshortest event list:\n"
                          << format(shrink(r.events, inProcess(), 400));
    }
    // The soak gets everywhere: every window, the input boxes and the machine's faults.
    EXPECT_EQ(total.windows.size(), 19u); // shell 5, drills 9, tools 4, the record
    EXPECT_GT(total.inputBoxes, 0u);
    EXPECT_GT(total.refusedPrograms, 0u);
    EXPECT_GT(total.refusedWrites, 0u);
}

TEST(MonkeyEvents, ReadBackAsWritten) {
    Event start(Kind::Start, {}, {}, {"\"2.71828\"\r\n\x01\xff"});
    start.file = StartFile::Content;
    start.number = 86399999;
    start.faults = kFailWrites | kFailReads;
    Event click(Kind::Click, "kplzh", "Option3");
    click.answers = {{""}, {"1 \\ \"2\"\t"}, {"数", 3}};
    Event pause(Kind::Advance);
    pause.number = 30000;
    Event fault(Kind::Fault);
    fault.faults = kAllProgramsGone;
    const std::vector<Event> events{start, click, Event(Kind::Paste, "kjia", "Text5", {"9", 10000}),
                                    pause, fault};
    std::istringstream in(format(events));
    EXPECT_EQ(format(parse(in)), format(events));
}

TEST(MonkeyShrinking, KeepsOnlyWhatTheFailureNeeds) {
    // A failure that needs one click before one long pause, buried in a real run.
    const auto fails = [](const std::vector<Event>& events) -> std::optional<std::string> {
        bool clicked = false;
        for (const Event& e : events) {
            clicked = clicked || (e.kind == Kind::Click && e.form == "Main");
            if (clicked && e.kind == Kind::Advance && e.number >= 30000)
                return "planted";
        }
        return std::nullopt;
    };
    std::vector<Event> events = runSeed(7, 400).events;
    ASSERT_TRUE(fails(events));
    const std::vector<Event> shortest = shrink(events, fails, 2000);
    ASSERT_EQ(shortest.size(), 2u);
    EXPECT_EQ(shortest[0].kind, Kind::Click);
    EXPECT_EQ(shortest[1].kind, Kind::Advance);
}

} // namespace
} // namespace shuhai::monkey
