// SPDX-License-Identifier: GPL-3.0-or-later
// How long the record window takes to open over a large record: 10,000 runs and 100,000
// questions in a file, the window opened on the test desktop (the store opened, the runs, the
// chart's runs and the missed questions read, the chart drawn and the table filled), then the
// kind shown changed. The median of several opens; the target is 150 ms. Also the file's size
// per 1000 questions. Run by hand:
//   build/record_window_bench [folder]   (a fresh folder under /tmp by default)

#include "bench/bench_folder.h"
#include "core/concat.h"
#include "learning/learning_windows.h"
#include "learning/record_access.h"
#include "record/record_store.h"
#include "ui/testing/test_desktop.h"
#include "ui/window_names.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using shuhai::record::QuestionOutcome;
using shuhai::record::RecordStore;

constexpr int kRuns = 10000;
constexpr int kQuestionsPerRun = 10;
constexpr int kOpens = 9;
constexpr std::int64_t kFirstDay = 1764547200; // a year before the test desktop's date
const char* const kKinds[] = {"kjia",     "kjian",   "kcheng", "kchu",         "kchengfang",
                              "kkaifang", "kjieche", "kplzh",  "kjiefangcheng"};

double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A year of runs, about thirty a day, of every kind; questions from a few hundred facts, one
// in six missed.
bool fill(const std::string& path) {
    RecordStore store(path, kFirstDay);
    if (!store.available()) {
        std::fprintf(stderr, "%s\n", store.lastError().c_str());
        return false;
    }
    for (int r = 0; r < kRuns; ++r) {
        const std::int64_t at = kFirstDay + static_cast<std::int64_t>(r) * 3000;
        const auto run = store.startRun({kKinds[r % 9], 20, kQuestionsPerRun, 20, 1, at});
        if (!run)
            return false;
        for (int q = 0; q < kQuestionsPerRun; ++q) {
            const int n = r * kQuestionsPerRun + q;
            const int a = 2 + n % 19;
            const int b = 2 + (n / 19) % 17;
            const bool right = n % 6 != 0;
            const std::string expected = std::to_string(a * b);
            shuhai::record::QuestionRecord question{
                shuhai::concat(std::to_string(a), " × ", std::to_string(b), " ="), expected,
                right ? expected : std::to_string(a * b + 1),
                right ? QuestionOutcome::Right : QuestionOutcome::Wrong, 1.0 + (n % 9) * 0.5};
            question.at = at + q * 5;
            if (!store.recordQuestion(*run, question))
                return false;
        }
        if (!store.endRun(*run,
                          {shuhai::record::RunEnding::Completed, 80, kQuestionsPerRun, at + 60}))
            return false;
    }
    return true;
}

struct Opened {
    double store = 0;  // the store opened: its pragmas, schema version and statements
    double window = 0; // the window: the reads, the chart and the table
    double kindChanged = 0;
    std::size_t rows = 0;
};

Opened openOnce(const std::string& path) {
    auto desktop = std::make_unique<shuhai::testing::TestDesktop>();
    desktop->recordFile = path;
    shuhai::RecordAccess access(*desktop);
    shuhai::registerLearningWindows(*desktop, access);
    Opened o;
    const Clock::time_point before = Clock::now();
    if (!access.store())
        return o;
    const Clock::time_point opened = Clock::now();
    shuhai::Form* window = desktop->start(shuhai::windows::record);
    const Clock::time_point shown = Clock::now();
    o.store = millis(opened - before);
    o.window = millis(shown - opened);
    if (!window)
        return o;
    o.rows = window->control("tblRuns").rows().size();
    const Clock::time_point changing = Clock::now();
    window->control("cboKind").setSelectedIndex(3);
    o.kindChanged = millis(Clock::now() - changing);
    desktop.reset(); // the windows go before the record
    return o;
}

} // namespace

int main(int argc, char** argv) {
    const BenchFolder bench(argc, argv, "shuhai-record-window-bench");
    const std::string& folder = bench.path();
    if (folder.empty())
        return 1;
    const std::string path = shuhai::concat(folder, "/record.sqlite3");
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(shuhai::concat(path, suffix));

    const Clock::time_point filling = Clock::now();
    if (!fill(path))
        return 1;
    std::printf("record of %d runs and %d questions written in %.1f s\n", kRuns,
                kRuns * kQuestionsPerRun, millis(Clock::now() - filling) / 1000);
    // The store has closed: its log is in the file.
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (!ec)
        std::printf("file size per 1000 questions: %.1f KB\n",
                    static_cast<double>(bytes) / (kRuns * kQuestionsPerRun / 1000.0) / 1024);

    std::vector<double> totals, stores, windows, changes;
    std::size_t rows = 0;
    for (int i = 0; i < kOpens; ++i) {
        const Opened o = openOnce(path);
        totals.push_back(o.store + o.window);
        stores.push_back(o.store);
        windows.push_back(o.window);
        changes.push_back(o.kindChanged);
        rows = o.rows;
    }
    std::printf("record window opened with its store, %d times: median %.1f ms, min %.1f ms, "
                "max %.1f ms (target 150 ms)\n",
                kOpens, median(totals), *std::min_element(totals.begin(), totals.end()),
                *std::max_element(totals.begin(), totals.end()));
    std::printf("  the store opened: median %.1f ms; the window over it: median %.1f ms (%zu rows "
                "in the table)\n",
                median(stores), median(windows), rows);
    std::printf("kind shown changed: median %.1f ms, max %.1f ms\n", median(changes),
                *std::max_element(changes.begin(), changes.end()));
    return 0;
}
