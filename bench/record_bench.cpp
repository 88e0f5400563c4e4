// SPDX-License-Identifier: GPL-3.0-or-later
// The learning record's cost: a question recorded through the drills' recorder (its texts, its
// form and one INSERT committed at once), and recordQuestion alone, on a file in WAL mode; the
// file's size per 1000 questions; and how long opening a grown record takes (its pragmas,
// schema version and statements: nothing reads the whole file). Run by hand:
//   build/record_bench [folder]   (a fresh folder under /tmp by default)
// The folder should be on the disk the record lives on: the figures are the disk's too.

#include "bench/bench_folder.h"
#include "core/concat.h"
#include "core/number_text.h"
#include "learning/record_access.h"
#include "learning/run_recorder.h"
#include "record/record_store.h"
#include "ui/testing/test_desktop.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using shuhai::record::QuestionOutcome;
using shuhai::record::QuestionRecord;
using shuhai::record::RecordStore;

constexpr int kTimed = 2000;
constexpr int kGrown = 20000;

double micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[i];
}

// The multiplication table over and over, one answer in five wrong.
int left(int i) {
    return 2 + i % 8;
}
int right(int i) {
    return 2 + (i / 8) % 8;
}
bool answeredRight(int i) {
    return i % 5 != 0;
}
double secondsOf(int i) {
    return 1.5 + (i % 7) * 0.25;
}

QuestionRecord questionNumber(int i) {
    QuestionRecord q;
    q.question = shuhai::concat(std::to_string(left(i)), " × ", std::to_string(right(i)), " =");
    q.expected = std::to_string(left(i) * right(i));
    q.outcome = answeredRight(i) ? QuestionOutcome::Right : QuestionOutcome::Wrong;
    q.typed = answeredRight(i) ? q.expected : std::to_string(left(i) * right(i) + 1);
    q.seconds = secondsOf(i);
    q.at = 1797150000 + i * 3;
    return q;
}

// The question as the multiplication drill shows it.
shuhai::Question drawnNumber(int i) {
    const double product = left(i) * right(i);
    return {{shuhai::plainText(left(i)), "×", shuhai::plainText(right(i))},
            {product},
            {shuhai::plainText(product)},
            shuhai::concat(std::to_string(left(i)), " × ", std::to_string(right(i)), " =")};
}

std::uintmax_t sizeOnDisk(const std::string& path) {
    std::uintmax_t total = 0;
    std::error_code ec;
    for (const char* suffix : {"", "-wal"}) {
        const std::uintmax_t size = std::filesystem::file_size(shuhai::concat(path, suffix), ec);
        if (!ec)
            total += size;
    }
    return total;
}

void printCosts(const char* what, const std::vector<double>& costs) {
    std::printf("%s, WAL, %d calls: median %.1f us, p99 %.1f us, max %.1f us\n", what, kTimed,
                percentile(costs, 0.5), percentile(costs, 0.99),
                *std::max_element(costs.begin(), costs.end()));
    const auto slow = std::count_if(costs.begin(), costs.end(), [](double c) { return c > 1000; });
    std::printf("  calls over 1 ms: %ld (the log copied back into the file)\n",
                static_cast<long>(slow));
}

// Questions through the recorder of a drill window, as a drill run tells them; the first
// kTimed are timed from the question shown to its verdict written.
bool recordThroughTheRecorder(const std::string& path) {
    shuhai::testing::TestDesktop desktop;
    desktop.recordFile = path;
    shuhai::RecordAccess access(desktop);
    std::vector<double> costs;
    {
        const auto recorder = shuhai::makeRunRecorder(access);
        recorder->runStarted("kcheng", {10, kGrown, 6, 1});
        for (int i = 0; i < kGrown; ++i) {
            const shuhai::Question question = drawnNumber(i);
            const std::string typed =
                shuhai::plainText(question.answers[0] + (answeredRight(i) ? 0 : 1));
            const Clock::time_point before = Clock::now();
            recorder->questionShown(question);
            recorder->answered(typed, answeredRight(i), secondsOf(i));
            const Clock::duration took = Clock::now() - before;
            if (i < kTimed)
                costs.push_back(micros(took));
        }
        recorder->runEnded(shuhai::RunEnd::Completed, 80, kGrown);
    }
    if (!desktop.messages.empty()) {
        std::fprintf(stderr, "%s\n", desktop.messages.front().text.c_str());
        return false;
    }
    printCosts("a question through the recorder", costs);
    return true;
}

bool recordDirectly(const std::string& path) {
    std::vector<double> costs;
    RecordStore store(path, 0);
    if (!store.available()) {
        std::fprintf(stderr, "%s\n", store.lastError().c_str());
        return false;
    }
    const auto run = store.startRun({"kcheng", 10, 20, 6, 1, 1797150000});
    for (int i = 0; i < kGrown; ++i) {
        const QuestionRecord q = questionNumber(i);
        const Clock::time_point before = Clock::now();
        const bool ok = store.recordQuestion(*run, q);
        const Clock::duration took = Clock::now() - before;
        if (!ok) {
            std::fprintf(stderr, "%s\n", store.lastError().c_str());
            return false;
        }
        if (i < kTimed)
            costs.push_back(micros(took));
    }
    printCosts("recordQuestion alone, without a form", costs);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const BenchFolder bench(argc, argv, "shuhai-record-bench");
    const std::string& folder = bench.path();
    if (folder.empty())
        return 1;
    const std::string throughRecorder = shuhai::concat(folder, "/record.sqlite3");
    const std::string direct = shuhai::concat(folder, "/direct.sqlite3");
    for (const std::string& path : {throughRecorder, direct})
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(shuhai::concat(path, suffix));

    // Each store closes before its file is measured: closing checkpoints the log into it.
    if (!recordThroughTheRecorder(throughRecorder) || !recordDirectly(direct))
        return 1;
    for (const auto& [what, path] : {std::pair{"through the recorder, with forms", throughRecorder},
                                     std::pair{"alone, without forms", direct}})
        std::printf("size per 1000 questions %s (%d recorded): %.1f KB\n", what, kGrown,
                    static_cast<double>(sizeOnDisk(path)) / (kGrown / 1000.0) / 1024);

    std::vector<double> opens;
    for (int i = 0; i < 7; ++i) {
        const Clock::time_point before = Clock::now();
        RecordStore store(throughRecorder, 0);
        opens.push_back(micros(Clock::now() - before) / 1000.0);
        if (!store.available())
            return 1;
    }
    std::printf("open with %d questions: median %.1f ms (7 opens)\n", kGrown,
                percentile(opens, 0.5));
    return 0;
}
