// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/monkey/model_monkey.h"

#include "core/full_width.h"
#include "learning/learning_windows.h"
#include "learning/record_access.h"
#include "shell/shell_windows.h"
#include "shell/tip_preference.h"
#include "tests/monkey/monkey_source.h"
#include "tools/tool_windows.h"
#include "ui/form.h"
#include "ui/testing/test_desktop.h"

#include <algorithm>
#include <exception>
#include <memory>

namespace shuhai::monkey {

// Sums every counter of another run into this one, slot by slot for byKind, and unites the window
// names.
void Stats::add(const Stats& o) {
    events += o.events;
    for (std::size_t i = 0; i < std::size(byKind); ++i)
        byKind[i] += o.byKind[i];
    inputBoxes += o.inputBoxes;
    messageBoxes += o.messageBoxes;
    refusedPrograms += o.refusedPrograms;
    refusedWrites += o.refusedWrites;
    faultyStarts += o.faultyStarts;
    unreadableStarts += o.unreadableStarts;
    virtualMs += o.virtualMs;
    windows.insert(o.windows.begin(), o.windows.end());
}

namespace {

// The text without its last character.
std::string withoutLast(const std::string& s) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte of the last character
    // and cuts there: for "a中" (61 E4 B8 AD), end stops at 2 and the result is "a". An empty text
    // stays empty.
    std::size_t end = s.size();
    while (end > 0 && (static_cast<unsigned char>(s[end - 1]) & 0xC0) == 0x80)
        --end;
    return s.substr(0, end > 0 ? end - 1 : 0);
}

class Player {
public:
    // A seed means events and answers are drawn and recorded; no seed means replay, where answers
    // come from each event's own list and no events are drawn.
    Player(std::optional<std::uint64_t> seed, std::FILE* journal)
        : source_(seed.value_or(0)), generating_(seed.has_value()), journal_(journal) {}

    // The source sees the current desktop, which is null until the first Start event.
    Event next() { return source_.next(desktop_.get()); }

    ~Player() {
        // The desktop goes first: its end closes the windows, whose timers report to the
        // invariants.
        desktop_.reset();
    }

    // Plays one event; false once an invariant failed.
    bool play(Event event, RunResult& result) {
        // Written and flushed before the event is played, so a crash still leaves the event in the
        // journal.
        if (journal_) {
            std::fputs(format(event).c_str(), journal_);
            std::fflush(journal_);
        }
        // current_ points at this local copy so answer() can append drawn answers to it before it
        // is moved into the result.
        current_ = &event;
        answerIndex_ = 0;
        // While generating, any answers already in the event are dropped, and the ones drawn
        // during play take their place.
        if (generating_)
            event.answers.clear();
        std::optional<Violation> violation;
        // Any exception while playing becomes an "exception" violation instead of ending the run.
        try {
            violation = apply(event, result.stats);
        } catch (const std::exception& e) {
            violation = Violation{"exception", e.what()};
        } catch (...) {
            violation = Violation{"exception", "an exception that is no std::exception"};
        }
        current_ = nullptr;
        ++result.stats.events;
        ++result.stats.byKind[static_cast<int>(event.kind)];
        // The event is kept even when it failed, so the list ends with the failing one.
        result.events.push_back(std::move(event));
        if (violation) {
            result.violation = violation;
            return false;
        }
        return true;
    }

    std::string answer(const testing::InputRecord& box) {
        std::string given;
        // Drawn answers are stored in the event, so a replay gives the same answers in the same
        // order.
        if (generating_) {
            Text t = source_.answer(box);
            given = t.str();
            if (current_)
                current_->answers.push_back(std::move(t));
        } else if (current_ && answerIndex_ < current_->answers.size()) {
            // On replay the next recorded answer is used; once they run out, each further box gets
            // an empty string.
            given = current_->answers[answerIndex_++].str();
        }
        // The answer line follows the event line already written, which is the layout parse()
        // reads.
        if (journal_ && generating_ && current_) {
            std::fputs(("  answer " + format(current_->answers.back()) + "\n").c_str(), journal_);
            std::fflush(journal_);
        }
        // Kept per event so apply() can pair each new input record with what was answered.
        answersGiven_.push_back(given);
        return given;
    }

    void startProgram(const Event& e, Stats& stats) {
        // Files outlive a program run, as on a disk, and are carried into the new desktop.
        std::map<std::string, std::string, std::less<>> files;
        if (desktop_)
            files = desktop_->files;
        // The old desktop is destroyed before the new one is made, while the old record_ still
        // exists.
        desktop_.reset();
        desktop_ = std::make_unique<testing::TestDesktop>();
        record_ = std::make_unique<RecordAccess>(*desktop_); // in memory, as tests keep it
        registerShellWindows(*desktop_);
        registerLearningWindows(*desktop_, *record_);
        registerToolWindows(*desktop_);
        desktop_->files = std::move(files);
        // Keep leaves the tip file as it was, None deletes it, and Content writes the event's
        // text.
        if (e.file == StartFile::None)
            desktop_->files.erase(kTipFile);
        else if (e.file == StartFile::Content)
            desktop_->files[kTipFile] = e.text.str();
        // The event number is divided by 1000, so 45000000 gives 45000.
        desktop_->setTimeOfDay(static_cast<double>(e.number) / 1000.0);
        applyFaults(e.faults);
        if (e.faults)
            ++stats.faultyStarts;
        if (e.faults & kFailReads)
            ++stats.unreadableStarts;
        desktop_->answerInputBoxesWith(
            [this](const testing::InputRecord& box) { return answer(box); });
        // The invariants get the tip file as the start left it, as the baseline for
        // checkPreference.
        invariants_.programStarted(*desktop_, preference());
    }

    void applyFaults(int faults) {
        // Sets all three fault settings at once, so a Fault event also clears any fault whose bit
        // it lacks.
        desktop_->failReads = (faults & kFailReads) != 0;
        desktop_->failWrites = (faults & kFailWrites) != 0;
        desktop_->missingPrograms = missingPrograms(faults);
    }

    std::optional<std::string> preference() const {
        const auto it = desktop_->files.find(kTipFile);
        if (it == desktop_->files.end())
            return std::nullopt;
        return it->second;
    }

    // A Start event first builds a fresh desktop; Main is started on it in the switch below.
    std::optional<Violation> apply(const Event& e, Stats& stats) {
        if (e.kind == Kind::Start)
            startProgram(e, stats);
        // Events before the first start find no desktop and are neither played nor checked.
        if (!desktop_)
            return std::nullopt;
        testing::TestDesktop& d = *desktop_;
        // These are the lengths of the desktop's logs before the event; only entries added by this
        // event go into Observed.
        const std::size_t messages = d.messages.size();
        const std::size_t inputs = d.inputs.size();
        const std::size_t programs = d.refusedPrograms.size();
        const std::size_t writes = d.refusedWrites.size();
        answersGiven_.clear();
        invariants_.before(e);

        Form* form = e.form.empty() ? nullptr : d.find(e.form);
        // Events aimed at a missing or hidden window, or sent after the end, do nothing, but the
        // invariants are still checked after them.
        const bool usable = form && form->visible() && !d.ended();
        switch (e.kind) {
        case Kind::Start:
            d.start("Main");
            break;
        case Kind::Click:
            if (usable && form->find(e.control))
                d.click(*form, e.control);
            break;
        case Kind::Paste:
        case Kind::Key:
        case Kind::Backspace: {
            Control* box = usable ? form->find(e.control) : nullptr;
            if (!box || !usableBox(*box))
                break;
            // Key appends to the box's text, Backspace drops its last character, and Paste
            // replaces the whole text; for example, Key "5" on "12" types "125".
            std::string text = e.kind == Kind::Paste ? e.text.str()
                               : e.kind == Kind::Key ? box->text() + e.text.str()
                                                     : withoutLast(box->text());
            // A number box takes full-width digits and signs as ASCII, as the binding does.
            if (box->numeric())
                text = toHalfWidth(text);
            d.type(*form, e.control, text);
            break;
        }
        case Kind::Enter:
            if (usable)
                d.pressEnter(*form);
            break;
        case Kind::CloseBox:
            if (usable)
                d.pressCloseBox(*form);
            break;
        case Kind::Advance:
            // Time advances only while the program runs, and virtualMs counts only that time.
            if (!d.ended()) {
                d.advance(e.number);
                stats.virtualMs += e.number;
            }
            break;
        case Kind::WindowState:
            // Numbers outside the three window states are clamped: 7 gives 2, and -1 gives 0.
            if (usable)
                form->setWindowState(
                    static_cast<WindowState>(std::clamp<std::int64_t>(e.number, 0, 2)));
            break;
        case Kind::Fault:
            applyFaults(e.faults);
            break;
        }

        Observed observed;
        observed.messages.assign(d.messages.begin() + static_cast<std::ptrdiff_t>(messages),
                                 d.messages.end());
        // Input records and answers are paired by order within the event; a record without an
        // answer gets an empty string.
        for (std::size_t i = inputs; i < d.inputs.size(); ++i)
            observed.inputs.emplace_back(d.inputs[i], i - inputs < answersGiven_.size()
                                                          ? answersGiven_[i - inputs]
                                                          : std::string());
        observed.refusedPrograms = static_cast<int>(d.refusedPrograms.size() - programs);
        observed.refusedWrites = static_cast<int>(d.refusedWrites.size() - writes);
        observed.preference = preference();
        stats.inputBoxes += observed.inputs.size();
        stats.messageBoxes += observed.messages.size();
        stats.refusedPrograms += static_cast<std::size_t>(observed.refusedPrograms);
        stats.refusedWrites += static_cast<std::size_t>(observed.refusedWrites);
        for (Form* f : d.openForms())
            stats.windows.insert(f->name());
        return invariants_.after(e, observed);
    }

    EventSource source_;
    bool generating_;
    std::FILE* journal_;
    std::unique_ptr<testing::TestDesktop> desktop_;
    std::unique_ptr<RecordAccess> record_; // outlives the desktop's windows
    Invariants invariants_;
    Event* current_ = nullptr;
    std::size_t answerIndex_ = 0;
    std::vector<std::string> answersGiven_;
};

} // namespace

// Stops after count events or at the first violation, whichever comes first.
RunResult runSeed(std::uint64_t seed, std::size_t count, std::FILE* journal) {
    RunResult result;
    Player player(seed, journal);
    while (result.stats.events < count && player.play(player.next(), result)) {
    }
    return result;
}

RunResult replay(const std::vector<Event>& events) {
    RunResult result;
    Player player(std::nullopt, nullptr);
    for (const Event& e : events)
        if (!player.play(e, result))
            break;
    return result;
}

// The oracle reports only the invariant's short name, so shrinking keeps any list that fails the
// same invariant, whatever the detail.
Oracle inProcess() {
    return [](const std::vector<Event>& events) -> std::optional<std::string> {
        const RunResult r = replay(events);
        if (!r.violation)
            return std::nullopt;
        return r.violation->invariant;
    };
}

namespace {

// Smaller forms of one event that may still fail: shorter texts and pauses, fewer answers.
std::vector<Event> simpler(const Event& e) {
    // Each candidate changes one thing; shrink keeps the first candidate that still fails.
    std::vector<Event> out;
    if (e.text.repeat > 1) {
        // Tries a repeat of 1 and half the repeat; for example, 6 gives 1 and 3.
        for (int repeat : {1, e.text.repeat / 2}) {
            Event s = e;
            s.text.repeat = repeat;
            out.push_back(s);
        }
    }
    if (e.kind == Kind::Advance && e.number > 1) {
        // A pause is cut to 1000 ms or to half, keeping only values below it: 5000 gives 1000 and
        // 2500, and 800 gives only 400.
        for (std::int64_t ms : {std::int64_t{1000}, e.number / 2}) {
            if (ms >= e.number)
                continue;
            Event s = e;
            s.number = ms;
            out.push_back(s);
        }
    }
    // Dropping the last answer leaves the box it served with an empty answer on replay.
    if (!e.answers.empty()) {
        Event s = e;
        s.answers.pop_back();
        out.push_back(s);
    }
    for (std::size_t i = 0; i < e.answers.size(); ++i) {
        if (e.answers[i].repeat > 1) {
            Event s = e;
            s.answers[i].repeat = 1;
            out.push_back(s);
        }
    }
    if (e.kind == Kind::Start && e.faults) {
        Event s = e;
        s.faults = 0;
        out.push_back(s);
    }
    return out;
}

} // namespace

std::vector<Event> shrink(std::vector<Event> events, const Oracle& fails, std::size_t budget) {
    // The failure of the full list is the target; a candidate counts only if it fails with the
    // same invariant name.
    const std::optional<std::string> target = fails(events);
    if (!target)
        return events;
    const auto stillFails = [&](const std::vector<Event>& candidate) {
        // Each replay spends one unit of the budget; once it is spent, no candidate is accepted
        // and both loops end.
        if (budget == 0)
            return false;
        --budget;
        return fails(candidate) == target;
    };
    // Remove chunks, halving their size down to single events.
    std::size_t chunks = 2;
    while (events.size() >= 2 && budget > 0) {
        // Chunk size is the list length divided by chunks, rounded up: 10 events in 2 chunks give
        // size 5, so [0,5) and then [5,10) are tried for removal.
        const std::size_t size = (events.size() + chunks - 1) / chunks;
        bool removed = false;
        for (std::size_t start = 0; start < events.size(); start += size) {
            std::vector<Event> candidate(events.begin(),
                                         events.begin() + static_cast<std::ptrdiff_t>(start));
            candidate.insert(candidate.end(),
                             events.begin() +
                                 static_cast<std::ptrdiff_t>(std::min(start + size, events.size())),
                             events.end());
            // An empty list is never tried, so at least one event remains.
            if (!candidate.empty() && stillFails(candidate)) {
                events = std::move(candidate);
                // After a removal the scan restarts on the shorter list with one chunk fewer, but
                // never fewer than 2.
                chunks = std::max<std::size_t>(chunks - 1, 2);
                removed = true;
                break;
            }
        }
        if (!removed) {
            if (size == 1)
                break;
            // If nothing could be removed, the chunk count doubles, capped at one event per chunk;
            // once chunks are single events already, there is nothing finer to try.
            chunks = std::min(chunks * 2, events.size());
        }
    }
    // Then make each remaining event as plain as it can be.
    for (std::size_t i = 0; i < events.size() && budget > 0; ++i) {
        // Each event is simplified again and again until no simpler form of it still fails or the
        // budget runs out.
        for (bool changed = true; changed && budget > 0;) {
            changed = false;
            for (const Event& s : simpler(events[i])) {
                std::vector<Event> candidate = events;
                candidate[i] = s;
                if (stillFails(candidate)) {
                    events = std::move(candidate);
                    changed = true;
                    break;
                }
            }
        }
    }
    return events;
}

} // namespace shuhai::monkey
