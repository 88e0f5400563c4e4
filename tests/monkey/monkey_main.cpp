// SPDX-License-Identifier: GPL-3.0-or-later
// The long monkey campaign on the test desktop: plays many seeds, checks the invariants after
// every event, and prints each failing seed's shortest event list. With --fork every seed and
// every shrinking step runs in a child process, so that a crash or a hang is caught and shrunk
// as well.
//
//   monkey [--seeds FIRST-LAST] [--events N] [--fork] [--timeout SECONDS] [--shrink REPLAYS]
//   monkey --replay FILE

#include "tests/monkey/model_monkey.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace shuhai::monkey;

namespace {

// Defaults: seeds 1 to 100, 10000 events each, run in this process, 120 s per child, and at most
// 3000 replays when shrinking. A non-empty replayFile makes main replay that file instead of
// running a campaign.
struct Options {
    std::uint64_t first = 1, last = 100;
    std::size_t events = 10000;
    bool fork = false;
    int timeoutSeconds = 120;
    std::size_t shrinkBudget = 3000;
    std::string replayFile;
};

// Exit code of a child whose fn reported a violation. It differs from 0 (pass) and 2 (the pipe
// write failed), so the parent can tell a broken invariant from a crash.
constexpr int kViolated = 3;

// How a child that ran fn ended: nullopt when it passed, else the invariant, "crash" or "hang".
std::optional<std::string> inChild(const std::function<std::optional<std::string>()>& fn,
                                   int timeoutSeconds, std::string* report = nullptr) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("no pipe");
    // Flushing before fork keeps text buffered in the parent from being printed a second time by
    // the child.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The child writes the failure text into the pipe and leaves with _exit. That skips exit
        // handlers and stdio flushing, so a passing child has to flush by itself.
        close(pipeFds[0]);
        const std::optional<std::string> failed = fn();
        if (failed) {
            const std::string text = *failed;
            if (write(pipeFds[1], text.data(), text.size()) < 0)
                _exit(2);
        }
        _exit(failed ? kViolated : 0);
    }
    // The parent closes its write end, so that read() sees end-of-file once the child has exited.
    close(pipeFds[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    bool hung = false;
    // waitpid with WNOHANG returns 0 while the child is still running, so this polls every 5 ms.
    // Past the deadline the child is killed with SIGKILL and then reaped.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            hung = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    if (report)
        *report = text;
    // The order matters: a kill is a hang, whatever status it left. Exit 0 is a pass, and
    // kViolated gives the text up to the first tab (the invariant name). Any other exit code or a
    // signal counts as "crash".
    if (hung)
        return "hang";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return std::nullopt;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kViolated)
        return text.substr(0, text.find('\t'));
    return "crash";
}

// The oracle for shrinking: each candidate list is replayed in its own child with the same
// timeout. It answers the invariant name, "hang", "crash" or nullopt.
Oracle forked(int timeoutSeconds) {
    return [timeoutSeconds](const std::vector<Event>& events) {
        return inChild(
            [&events]() -> std::optional<std::string> {
                const RunResult r = replay(events);
                if (!r.violation)
                    return std::nullopt;
                return r.violation->invariant;
            },
            timeoutSeconds);
    };
}

// Space-separated figures: events, one count per Kind, six counters, virtual ms, then window
// names. readStats reads them in the same order, so the two must change together, and a window
// name containing a space would come back as two.
std::string statsLine(const Stats& s) {
    std::ostringstream out;
    out << s.events;
    for (std::size_t n : s.byKind)
        out << ' ' << n;
    out << ' ' << s.inputBoxes << ' ' << s.messageBoxes << ' ' << s.refusedPrograms << ' '
        << s.refusedWrites << ' ' << s.faultyStarts << ' ' << s.unreadableStarts << ' '
        << s.virtualMs;
    for (const std::string& w : s.windows)
        out << ' ' << w;
    return out.str();
}

Stats readStats(const std::string& line) {
    Stats s;
    std::istringstream in(line);
    in >> s.events;
    for (std::size_t& n : s.byKind)
        in >> n;
    in >> s.inputBoxes >> s.messageBoxes >> s.refusedPrograms >> s.refusedWrites >>
        s.faultyStarts >> s.unreadableStarts >> s.virtualMs;
    // All remaining words are window names; the set drops duplicates when totals are added.
    for (std::string w; in >> w;)
        s.windows.insert(w);
    return s;
}

void printFailure(std::uint64_t seed, const std::string& invariant, const std::string& detail,
                  const std::vector<Event>& events, const Oracle& oracle, std::size_t budget) {
    std::cout << "seed " << seed << " FAILED " << invariant << ": " << detail << " (after "
              << events.size() << " events)\n";
    // Shrinking replays the events through the oracle, up to budget times, before the shortest
    // list is printed.
    const std::vector<Event> shortest = shrink(events, oracle, budget);
    std::cout << "shortest event list (" << shortest.size() << " events):\n"
              << format(shortest) << std::endl;
}

void printSummary(const Options& o, const Stats& s, std::size_t failures, double seconds) {
    // The names follow the order of Kind (Start through Fault), because byKind is indexed the same
    // way.
    const char* names[] = {"starts", "clicks", "pastes",         "keys",          "backspaces",
                           "enters", "closes", "clock advances", "window states", "fault changes"};
    std::cout << "seeds " << o.first << "-" << o.last << ": " << s.events << " events, " << failures
              << " failing seeds, " << seconds << " s ("
              << static_cast<long>(static_cast<double>(s.events) / seconds) << " events/s)\n";
    for (std::size_t i = 0; i < std::size(names); ++i)
        std::cout << "  " << names[i] << ": " << s.byKind[i] << "\n";
    std::cout << "  input boxes answered: " << s.inputBoxes << "\n"
              << "  message boxes: " << s.messageBoxes << "\n"
              << "  starts with machine faults: " << s.faultyStarts
              << " (preference unreadable: " << s.unreadableStarts << ")\n"
              << "  program starts refused: " << s.refusedPrograms << "\n"
              << "  preference writes refused: " << s.refusedWrites << "\n"
              << "  virtual time: " << s.virtualMs / 3600000.0 << " h\n"
              << "  windows reached (" << s.windows.size() << "):";
    for (const std::string& w : s.windows)
        std::cout << ' ' << w;
    std::cout << std::endl;
}

// Each flag that takes a value consumes the next argument through value(). A missing value or an
// unknown flag exits with 2. "--seeds 5-9" gives 5 to 9, "--seeds 7" gives 7 to 7, and a bad
// number makes stoull or stoi throw, which main turns into exit 2.
Options parseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--seeds") {
            const std::string v = value();
            const auto dash = v.find('-');
            o.first = std::stoull(v.substr(0, dash));
            o.last = dash == std::string::npos ? o.first : std::stoull(v.substr(dash + 1));
        } else if (a == "--events") {
            o.events = std::stoull(value());
        } else if (a == "--fork") {
            o.fork = true;
        } else if (a == "--timeout") {
            o.timeoutSeconds = std::stoi(value());
        } else if (a == "--shrink") {
            o.shrinkBudget = std::stoull(value());
        } else if (a == "--replay") {
            o.replayFile = value();
        } else {
            std::cerr << "usage: monkey [--seeds FIRST-LAST] [--events N] [--fork] "
                         "[--timeout SECONDS] [--shrink REPLAYS] | --replay FILE\n";
            std::exit(2);
        }
    }
    return o;
}

// Exit 0 when every invariant held, 1 on a violation, 2 when the file cannot be opened. A
// malformed line makes parse throw, which ends in main.
int replayFile(const Options& o) {
    std::ifstream in(o.replayFile);
    if (!in) {
        std::cerr << "cannot read " << o.replayFile << "\n";
        return 2;
    }
    const std::vector<Event> events = parse(in);
    const RunResult r = replay(events);
    if (!r.violation) {
        std::cout << "replayed " << r.events.size() << " events: every invariant held\n";
        return 0;
    }
    std::cout << "FAILED after " << r.events.size() << " events: " << r.violation->invariant << ": "
              << r.violation->detail << "\n";
    return 1;
}

int campaign(const Options& o) {

    const auto started = std::chrono::steady_clock::now();
    Stats total;
    std::size_t failures = 0;
    for (std::uint64_t seed = o.first; seed <= o.last; ++seed) {
        if (!o.fork) {
            const RunResult r = runSeed(seed, o.events);
            total.add(r.stats);
            if (r.violation) {
                ++failures;
                printFailure(seed, r.violation->invariant, r.violation->detail, r.events,
                             inProcess(), o.shrinkBudget);
            }
            continue;
        }
        // mkstemp replaces the XXXXXX with a unique name and creates the file. The descriptor is
        // closed because the child reopens the file by name.
        char journalName[] = "/tmp/monkey-journal-XXXXXX";
        const int fd = mkstemp(journalName);
        if (fd < 0)
            throw std::runtime_error("no journal file");
        close(fd);
        std::string report;
        const auto failed = inChild(
            [&]() -> std::optional<std::string> {
                std::FILE* journal = std::fopen(journalName, "w");
                const RunResult r = runSeed(seed, o.events, journal);
                std::fclose(journal);
                const std::string stats = statsLine(r.stats);
                // A failing child sends "invariant\tdetail\tstats" through the pipe. A passing
                // child sends nothing through it, so its figures go to a ".stats" file beside the
                // journal.
                if (r.violation)
                    return r.violation->invariant + "\t" + r.violation->detail + "\t" + stats;
                // A passing child reports its figures the same way, as a violation of nothing.
                std::cout.flush();
                std::FILE* out = std::fopen((std::string(journalName) + ".stats").c_str(), "w");
                std::fputs(stats.c_str(), out);
                std::fclose(out);
                return std::nullopt;
            },
            o.timeoutSeconds, &report);
        std::ifstream journal(journalName);
        // The parent reads back whatever the child's run left in the journal. That is the event
        // list printed and shrunk, and it is counted as the event total when no report arrived.
        std::vector<Event> events = parse(journal);
        if (!failed) {
            std::ifstream statsFile(std::string(journalName) + ".stats");
            std::string line;
            std::getline(statsFile, line);
            total.add(readStats(line));
        } else {
            ++failures;
            std::string detail = *failed;
            // With a report such as "X\tbad\t12 ...", detail is "bad" and the rest is read as
            // figures. A hang or crash leaves no tab, so only the journal's event count is added.
            const auto tab = report.find('\t');
            if (tab != std::string::npos) {
                const auto tab2 = report.find('\t', tab + 1);
                detail = report.substr(tab + 1, tab2 - tab - 1);
                total.add(readStats(report.substr(tab2 + 1)));
            } else {
                Stats s;
                s.events = events.size();
                total.add(s);
            }
            printFailure(seed, *failed, detail, events, forked(o.timeoutSeconds), o.shrinkBudget);
        }
        // Both files are removed after each seed; the ".stats" file exists only for a passing
        // seed, and a failed remove is ignored.
        std::remove(journalName);
        std::remove((std::string(journalName) + ".stats").c_str());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    printSummary(o, total, failures, seconds);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options o = parseOptions(argc, argv);
        // An empty replay file name runs the campaign; any thrown error prints "monkey: ..." and
        // exits with 2.
        return o.replayFile.empty() ? campaign(o) : replayFile(o);
    } catch (const std::exception& e) {
        std::cerr << "monkey: " << e.what() << "\n";
        return 2;
    }
}
