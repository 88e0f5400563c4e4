// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learning record window ("学习记录"): a learner's runs of one kind or of all kinds as a
// chart and a table, the questions missed most, and the commands to practise them, export the
// record, clear it and stop recording.

#include "record/record_store.h"
#include "ui/form.h"

namespace shuhai {

class RecordAccess;

class RecordWindow final : public Form {
public:
    RecordWindow(Desktop& desktop, RecordAccess& record);
    ~RecordWindow() override;
    void load() override;

private:
    void build();
    void connect();
    // Reads the record for the kind shown into the chart, the table and the list.
    void refresh();
    // The drill window's name of the kind shown; nullopt for every kind.
    record::KindFilter shownKind() const;
    void returnToMain();
    void practiseMistakes();
    void exportRecord();
    void clearRecord();

    RecordAccess& record_;
    Control* kind_ = nullptr;
    Control* chart_ = nullptr;
    Control* runs_ = nullptr;
    Control* missed_ = nullptr;
    Control* recording_ = nullptr;
    Control* mistakesButton_ = nullptr;
    Control* exportButton_ = nullptr;
    Control* clearButton_ = nullptr;
    Control* returnButton_ = nullptr;
};

} // namespace shuhai
