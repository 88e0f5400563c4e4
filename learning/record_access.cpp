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
    store_ = std::make_unique<record::RecordStore>(path, desktop_.secondsSinceEpoch());
    if (!store_->available()) {
        // A damaged file moved aside without a new record in its place is still a record
        // that cannot be saved: that is what the learner needs to know.
        reportFailure();
        return;
    }
    if (!store_->damagedFileMovedTo().empty())
        tell(damagedText(store_->damagedFileMovedTo()), toldDamaged_);
}

record::RecordStore* RecordAccess::store() {
    if (!opened_)
        open();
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
    std::vector<std::string> texts = std::move(waiting_);
    waiting_.clear();
    if (tellWhatWaited)
        for (const std::string& text : texts)
            desktop_.messageBox(text, kTitle, MessageIcon::Exclamation);
}

} // namespace shuhai
