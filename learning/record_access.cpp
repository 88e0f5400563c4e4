// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/record_access.h"

#include "core/concat.h"
#include "ui/desktop.h"

#include <filesystem>

namespace shuhai {
namespace {

constexpr const char* kTitle = "学习记录";
constexpr const char* kCannotSave = "学习记录无法保存，练习照常进行，但这次的练习不会被记录。";

std::string damagedText(const std::string& movedTo) {
    const std::string name = std::filesystem::path(movedTo).filename().string();
    return concat("学习记录文件已损坏，已改名保存为“", name, "”，新的学习记录已经开始。");
}

} // namespace

RecordAccess::RecordAccess(Desktop& desktop) : desktop_(desktop) {}

RecordAccess::~RecordAccess() = default;

void RecordAccess::open() {
    opened_ = true;
    std::string path = desktop_.recordPath();
    if (path.empty())
        path = ":memory:";
    store_ = std::make_unique<record::RecordStore>(
        path, [&desktop = desktop_] { return desktop.secondsSinceEpoch(); });
    if (!store_->available())
        reportFailure();
    else
        noticeDamage();
}

// The store finds damage on whichever call reads it, and goes on with a new record; every use
// of the store passes here first, so the learner hears of it by the next call at the latest.
bool RecordAccess::noticeDamage() {
    // A damaged file moved aside without a new record in its place is told as a failure.
    if (toldDamaged_ || !store_ || !store_->available() || store_->damagedFileMovedTo().empty())
        return false;
    tell(damagedText(store_->damagedFileMovedTo()), toldDamaged_);
    failuresAreTheDamages_ = runsInProgress_ > 0;
    return true;
}

record::RecordStore* RecordAccess::store() {
    if (!opened_)
        open();
    noticeDamage();
    return store_ && store_->available() ? store_.get() : nullptr;
}

bool RecordAccess::recording() {
    record::RecordStore* s = store();
    // Unreadable counts as on: the run is then tried, and a write that fails is told.
    return s == nullptr || s->recording().value_or(true);
}

void RecordAccess::setRecording(bool on) {
    record::RecordStore* s = store();
    if (s != nullptr && !s->setRecording(on))
        reportFailure();
}

void RecordAccess::reportFailure() {
    // The words about the damage already say that the old record is gone and a new one begun:
    // the calls that failed on the way (a run begun in the old record) add nothing to them.
    if (noticeDamage() || failuresAreTheDamages_)
        return;
    tell(kCannotSave, toldFailure_);
}

void RecordAccess::tell(const std::string& text, bool& told) {
    if (told)
        return;
    told = true;
    if (runsInProgress_ > 0)
        waiting_.push_back(text);
    else
        desktop_.messageBox(text, kTitle, MessageIcon::Exclamation);
}

void RecordAccess::runBegins() {
    ++runsInProgress_;
}

void RecordAccess::runEnds(bool tellWhatWaited) {
    if (runsInProgress_ > 0)
        --runsInProgress_;
    if (runsInProgress_ > 0)
        return;
    failuresAreTheDamages_ = false;
    std::vector<std::string> texts = std::move(waiting_);
    waiting_.clear();
    if (!tellWhatWaited)
        return;
    for (const std::string& text : texts)
        desktop_.messageBox(text, kTitle, MessageIcon::Exclamation);
    if (runEnded_)
        runEnded_();
}

} // namespace shuhai
