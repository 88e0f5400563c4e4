// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey on the real Qt desktop, offscreen, in a scratch folder with the machine's faults.
// QT_MONKEY_SEEDS ("1-2") and QT_MONKEY_EVENTS (events per seed, 1500) make a longer campaign.

#include "tests/monkey/qt_monkey.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace shuhai::monkey {
namespace {

TEST(QtMonkey, AFewThousandEventsKeepEveryInvariant) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString before = QDir::currentPath();
    // QtMonkey needs its folder to be the current directory, so it is switched here and switched
    // back once every seed has run.
    QDir::setCurrent(folder.path());
    const QString seeds = qEnvironmentVariable("QT_MONKEY_SEEDS", QStringLiteral("1-2"));
    // A range such as "3-7" plays seeds 3 to 7; a single number such as "5" has no dash, so first
    // and last are both 5.
    const std::uint64_t first = seeds.section(QLatin1Char('-'), 0, 0).toULongLong();
    const std::uint64_t last = seeds.contains(QLatin1Char('-'))
                                   ? seeds.section(QLatin1Char('-'), 1, 1).toULongLong()
                                   : first;
    // If the variable is unset, zero or negative, each seed plays 1500 events.
    const std::size_t events =
        qEnvironmentVariableIntValue("QT_MONKEY_EVENTS") > 0
            ? static_cast<std::size_t>(qEnvironmentVariableIntValue("QT_MONKEY_EVENTS"))
            : 1500;
    Stats total;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Each seed gets a new monkey in the same scratch folder, and its constructor writes the
        // tool programs again.
        QtMonkey monkey(seed, folder.path());
        const RunResult r = monkey.run(events);
        total.add(r.stats);
        // Only the last 40 events are printed; a run with 12 events prints all 12.
        if (r.violation)
            ADD_FAILURE() << r.violation->invariant << ": " << r.violation->detail
                          << "\nevents so far:\n"
                          << format(std::vector<Event>(
                                 r.events.end() -
                                     std::min<std::ptrdiff_t>(
                                         40, static_cast<std::ptrdiff_t>(r.events.size())),
                                 r.events.end()));
    }
    QDir::setCurrent(before);
    std::printf("Qt monkey: %zu events, %zu program runs, %zu windows, %zu input boxes, "
                "%zu message boxes\n",
                total.events, total.byKind[0], total.windows.size(), total.inputBoxes,
                total.messageBoxes);
    // The seeds together must open at least 15 distinct windows.
    EXPECT_GE(total.windows.size(), 15u);
}

} // namespace
} // namespace shuhai::monkey
