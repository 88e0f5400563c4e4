// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the long work of the companion tools on the real clock: how long a job takes to
// finish and how long its longest tick holds the window (during which 取消 and repainting
// wait), in wall time and in the thread's CPU time (which a busy machine does not stretch).
// Run by hand; the numbers go to docs/performance.md.
//
//   companion_long_work_timing [seconds allowed per job, default 300]

#include "companion/companion_tools.h"
#include "core/concat.h"
#include "ui/testing/test_desktop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Job {
    const char* program;
    const char* kind; // a choice to click first, or nullptr
    std::vector<std::pair<const char*, std::string>> boxes;
    const char* button;
};

void measure(const Job& job, double allowedSeconds) {
    shuhai::testing::TestDesktop desktop;
    shuhai::companion::registerCompanionTools(desktop, {2024, 5, 1});
    shuhai::Form& form = *desktop.start(job.program);
    if (job.kind)
        desktop.click(form, job.kind);
    for (const auto& [box, text] : job.boxes)
        desktop.type(form, box, text);
    const Clock::time_point start = Clock::now();
    const double startCpu = cpuMs();
    desktop.click(form, job.button);
    // The click itself holds the window too.
    double longest = msSince(start), longestCpu = cpuMs() - startCpu;
    int ticks = 0;
    while (form.control("cancel").visible() && msSince(start) < allowedSeconds * 1000) {
        const Clock::time_point tick = Clock::now();
        const double tickCpu = cpuMs();
        desktop.advance(1);
        longest = std::max(longest, msSince(tick));
        longestCpu = std::max(longestCpu, cpuMs() - tickCpu);
        ++ticks;
    }
    const bool finished = !form.control("cancel").visible();
    std::string what = job.program;
    for (const auto& [box, text] : job.boxes)
        what += shuhai::concat(" ", box, "=", text);
    std::printf("%-48s %s %7.0f ms (CPU %7.0f ms) %5d ticks, longest %7.1f ms (CPU %7.1f ms) %s\n",
                what.c_str(), finished ? "finished in" : "stopped at ", msSince(start),
                cpuMs() - startCpu, ticks, longest, longestCpu,
                finished ? "" : form.control("progressText").text().c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    const double allowed = argc > 1 ? std::atof(argv[1]) : 300;
    const Job jobs[] = {
        {"termview", "kind1", {{"first", "1"}, {"step", "1E+100"}, {"count", "3000"}}, "generate"},
        {"termview", "kind1", {{"first", "1"}, {"step", "1E+100"}, {"count", "10000"}}, "generate"},
        {"termview", "kind1", {{"first", "1"}, {"step", "1.0001"}, {"count", "10000"}}, "generate"},
        {"termview", "kind1", {{"first", "1"}, {"step", "1E-100"}, {"count", "10000"}}, "generate"},
        {"goldseq", nullptr, {{"count", "1000"}}, "generate"},
        {"sieve", nullptr, {{"from", "990000000"}, {"to", "1000000000"}}, "findPrimes"},
        {"pytriple", nullptr, {{"limit", "100000"}}, "search"},
    };
    for (const Job& job : jobs)
        measure(job, allowed);
}
