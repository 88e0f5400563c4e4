// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long a tool's real window goes without answering while its long work runs: a
// probe timer due every 5 ms records the longest wait between its firings, from the click
// until the result has been shown and painted, also as the thread's CPU time in that wait (which
// a busy machine does not stretch), and the time the job took. Run by hand under a display
// (Xvfb) or offscreen; the numbers go to docs/performance.md.
//
//   companion_long_work_latency_qt [terms, default 10000]

#include "companion/companion_tools.h"
#include "companion/run_tool.h"
#include "ui/form.h"
#include "ui/qt/qt_desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

qint64 cpuMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    shuhai::companion::useToolFont();
    const std::string terms = argc > 1 ? argv[1] : "10000";

    shuhai::qt::QtDesktop desktop;
    shuhai::companion::registerCompanionTools(desktop, {2024, 5, 1});
    shuhai::Form* form = nullptr;
    desktop.dispatch([&] { form = desktop.open("termview"); });
    QElapsedTimer clock;
    qint64 last = 0, longest = 0, finished = -1, lastCpu = 0, longestCpu = 0;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed() / 1000;
        longest = std::max(longest, now - last);
        last = now;
        const qint64 cpu = cpuMicroseconds();
        longestCpu = std::max(longestCpu, cpu - lastCpu);
        lastCpu = cpu;
        const bool working = form->control("cancel").visible();
        if (!working && finished < 0)
            finished = now;
        // Half a second after the end: the list has been laid out and painted by then.
        if (finished >= 0 && now - finished > 500'000)
            app.quit();
    });
    QTimer::singleShot(300, [&] {
        desktop.dispatch([&] {
            form->control("kind1").click();
            form->control("first").setText("1");
            form->control("step").setText("1E+100");
            form->control("count").setText(terms);
            clock.start();
            form->control("generate").click();
        });
        last = clock.nsecsElapsed() / 1000;
        lastCpu = cpuMicroseconds();
        probe.start();
    });
    QApplication::exec();
    std::printf("termview 1, 1E+100, %s terms: finished in %.0f ms, the window went at most "
                "%.1f ms without answering (CPU in a wait at most %.1f ms)\n",
                terms.c_str(), finished / 1000.0, longest / 1000.0, longestCpu / 1000.0);
}
