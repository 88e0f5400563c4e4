// SPDX-License-Identifier: GPL-3.0-or-later
// What the page writes to IndexedDB for each question recorded: after every handler the page
// copies each file of its saved folder that changed, whole (IDBFS), so the record's write-ahead
// log and its shared index count with every commit. Records runs of 20 questions, five runs a
// visit (the page opens the record once a visit), and adds up, after each question, the sizes
// of the files whose bytes changed. Built for node in the web
// build (the page's SQLite and settings) and natively (the desktop's, for comparison):
//   record_sync_bytes [folder] [runs]   (a fresh folder under /tmp by default; 50 runs)

#include "bench/bench_folder.h"
#include "record/record_store.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace {

using shuhai::record::QuestionOutcome;
using shuhai::record::QuestionRecord;
using shuhai::record::RecordStore;

constexpr int kQuestionsPerRun = 20;
constexpr int kRunsPerVisit = 5;

// The folder's files by name, with their bytes.
std::map<std::string, std::string> filesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// What a sync would write now: every file that is new or whose bytes changed, whole.
std::uint64_t syncedBytes(const std::string& folder, std::map<std::string, std::string>& last) {
    std::map<std::string, std::string> now = filesOf(folder);
    std::uint64_t bytes = 0;
    for (const auto& [name, content] : now) {
        const auto it = last.find(name);
        if (it == last.end() || it->second != content)
            bytes += content.size();
    }
    last = std::move(now);
    return bytes;
}

QuestionRecord questionNumber(int i) {
    const int a = 2 + i % 8, b = 2 + (i / 8) % 8;
    QuestionRecord q;
    q.question = std::to_string(a) + " × " + std::to_string(b) + " =";
    q.expected = std::to_string(a * b);
    q.outcome = i % 5 != 0 ? QuestionOutcome::Right : QuestionOutcome::Wrong;
    q.typed = q.outcome == QuestionOutcome::Right ? q.expected : std::to_string(a * b + 1);
    q.seconds = 1.5 + (i % 7) * 0.25;
    q.at = 1797150000 + i * 3;
    q.form = std::to_string(a) + "," + std::to_string(b);
    return q;
}

} // namespace

int main(int argc, char** argv) {
    BenchFolder folder(argc, argv, "shuhai-sync-bench");
    const int runs = argc > 2 ? std::atoi(argv[2]) : 50;
    if (folder.path().empty() || runs <= 0) {
        std::fprintf(stderr, "no folder to write in\n");
        return 1;
    }
    const std::string path = folder.path() + "/record.sqlite3";
    std::unique_ptr<RecordStore> store;
    std::map<std::string, std::string> last = filesOf(folder.path());
    std::uint64_t total = 0, most = 0, lastRun = 0;
    int n = 0;
    for (int r = 0; r < runs; ++r) {
        if (r % kRunsPerVisit == 0) {
            store.reset();
            store = std::make_unique<RecordStore>(path, 1797150000);
            if (!store->available()) {
                std::fprintf(stderr, "the record could not be opened: %s\n",
                             store->lastError().c_str());
                return 1;
            }
        }
        lastRun = 0;
        const auto run = store->startRun({"kcheng", 10, kQuestionsPerRun, 10, 0, 1797150000 + r});
        total += syncedBytes(folder.path(), last);
        for (int q = 0; q < kQuestionsPerRun && run; ++q, ++n) {
            store->recordQuestion(*run, questionNumber(n));
            const std::uint64_t bytes = syncedBytes(folder.path(), last);
            total += bytes;
            lastRun += bytes;
            most = std::max(most, bytes);
        }
        if (run)
            store->endRun(*run, {shuhai::record::RunEnding::Completed, 100, kQuestionsPerRun,
                                 1797150000 + r});
        total += syncedBytes(folder.path(), last);
    }
    std::printf("%d questions in %d runs: %.1f KiB written per question on average, %.1f KiB "
                "at most, %.1f KiB per question in the last run\n",
                n, runs, static_cast<double>(total) / n / 1024, static_cast<double>(most) / 1024,
                static_cast<double>(lastRun) / kQuestionsPerRun / 1024);
    for (const auto& [name, content] : last)
        std::printf("  %s: %.1f KiB\n", name.c_str(), static_cast<double>(content.size()) / 1024);
    return 0;
}
