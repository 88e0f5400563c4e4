// SPDX-License-Identifier: GPL-3.0-or-later
// The learning record's cost: recordQuestion on a file in WAL mode, one commit per call, and
// the file's size per 1000 questions; also how long opening a grown record takes (the
// integrity check reads the whole file). Run by hand:
//   build/record_bench [folder]   (a fresh folder under /tmp by default)
// The folder should be on the disk the record lives on: the figures are the disk's too.

#include "core/concat.h"
#include "record/record_store.h"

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

double micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto i = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[i];
}

QuestionRecord questionNumber(int i) {
    const int a = 2 + i % 8;
    const int b = 2 + (i / 8) % 8;
    QuestionRecord q;
    q.question = shuhai::concat(std::to_string(a), " × ", std::to_string(b), " =");
    q.expected = std::to_string(a * b);
    q.outcome = i % 5 == 0 ? QuestionOutcome::Wrong : QuestionOutcome::Right;
    q.typed = q.outcome == QuestionOutcome::Right ? q.expected : std::to_string(a * b + 1);
    q.seconds = 1.5 + (i % 7) * 0.25;
    q.at = 1797150000 + i * 3;
    return q;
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

} // namespace

int main(int argc, char** argv) {
    std::string folder;
    if (argc > 1) {
        folder = argv[1];
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
    } else {
        std::string name = "/tmp/shuhai-record-bench-XXXXXX";
        if (mkdtemp(name.data()) == nullptr)
            return 1;
        folder = name;
    }
    const std::string path = shuhai::concat(folder, "/record.sqlite3");
    std::filesystem::remove(path);

    constexpr int kTimed = 2000;
    constexpr int kGrown = 20000;
    std::vector<double> costs;
    {
        RecordStore store(path, 0);
        if (!store.available()) {
            std::fprintf(stderr, "%s\n", store.lastError().c_str());
            return 1;
        }
        const auto run = store.startRun({"kcheng", 10, 20, 6, 1, 1797150000});
        for (int i = 0; i < kGrown; ++i) {
            const QuestionRecord q = questionNumber(i);
            const Clock::time_point before = Clock::now();
            const bool ok = store.recordQuestion(*run, q);
            const Clock::duration took = Clock::now() - before;
            if (!ok) {
                std::fprintf(stderr, "%s\n", store.lastError().c_str());
                return 1;
            }
            if (i < kTimed)
                costs.push_back(micros(took));
        }
    } // closing checkpoints the log into the file
    const double bytesPer1000 = static_cast<double>(sizeOnDisk(path)) / (kGrown / 1000.0);

    std::vector<double> opens;
    for (int i = 0; i < 7; ++i) {
        const Clock::time_point before = Clock::now();
        RecordStore store(path, 0);
        opens.push_back(micros(Clock::now() - before) / 1000.0);
        if (!store.available())
            return 1;
    }

    std::printf("recordQuestion, WAL, %d calls: median %.1f us, p99 %.1f us, max %.1f us\n", kTimed,
                percentile(costs, 0.5), percentile(costs, 0.99),
                *std::max_element(costs.begin(), costs.end()));
    const auto slow = std::count_if(costs.begin(), costs.end(), [](double c) { return c > 1000; });
    std::printf("calls over 1 ms: %ld (the log copied back into the file)\n",
                static_cast<long>(slow));
    std::printf("size per 1000 questions (%d recorded): %.1f KB\n", kGrown, bytesPer1000 / 1024);
    std::printf("open with %d questions: median %.1f ms (7 opens)\n", kGrown,
                percentile(opens, 0.5));
    if (argc <= 1)
        std::filesystem::remove_all(folder);
    return 0;
}
