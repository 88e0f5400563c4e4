// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/record_window.h"

#include "drills/drill_windows.h"
#include "learning/progress_chart.h"
#include "learning/record_access.h"
#include "learning/record_window_rows.h"
#include "record/csv_export.h"
#include "ui/desktop.h"
#include "ui/window_names.h"

#include <algorithm>
#include <map>
#include <span>

namespace shuhai {

namespace {

// The table shows this many runs, newest first; older runs are in the export.
constexpr int kTableRuns = 200;
constexpr std::size_t kChartRuns = 30;
constexpr int kMissedLines = 20;
constexpr const char* kTitle = "学习记录";

} // namespace

void RecordWindow::connect() {
    kind_->onChange = [this] { refresh(); };
    mistakesButton_->onClick = [this] { practiseMistakes(); };
    exportButton_->onClick = [this] { exportRecord(); };
    clearButton_->onClick = [this] { clearRecord(); };
    returnButton_->onClick = [this] { returnToMain(); };
}

RecordWindow::~RecordWindow() {
    record_.setRunEndedListener({});
}

void RecordWindow::load() {
    refresh();
    // A run that ends while the window stays open shows at once.
    record_.setRunEndedListener([this] { refresh(); });
    // Set before the handler is, so that showing the setting does not write it back.
    recording_->setChecked(record_.store() != nullptr && record_.recording());
    recording_->onChange = [this] { record_.setRecording(recording_->checked()); };
}

record::KindFilter RecordWindow::shownKind() const {
    const int i = kind_->selectedIndex();
    if (i < 1 || i > static_cast<int>(std::size(kRecordKinds)))
        return std::nullopt;
    return kRecordKinds[i - 1].window;
}

void RecordWindow::refresh() {
    record::RecordStore* store = record_.store();
    const record::KindFilter kind = shownKind();
    std::vector<record::RunSummary> runs;
    std::vector<record::RunProgress> progress; // oldest first
    std::vector<record::MissCount> missed;
    if (store) {
        runs = store->runs(kind, kTableRuns).value_or(runs);
        // The table's runs with questions are among the newest kTableRuns that have any.
        progress = store->progress(kind, kTableRuns).value_or(progress);
        missed = store->mostMissed(kind, kMissedLines).value_or(missed);
    }
    // The record keeps UTC; the learner reads the dates by the local clock.
    for (record::RunSummary& r : runs)
        r.start.at += desktop().utcOffsetSeconds(r.start.at);
    for (record::RunProgress& p : progress)
        p.started += desktop().utcOffsetSeconds(p.started);

    const Geometry at = chart_->geometry();
    const std::span<const record::RunProgress> recent =
        std::span(progress).last(std::min(progress.size(), kChartRuns));
    ProgressChart chart = progressChart(recent, at.w, at.h);
    chart_->setFigure(std::move(chart.figure));
    chart_->setAccessibleDescription(std::move(chart.description));

    std::map<record::RunId, double> meanSeconds;
    for (const record::RunProgress& p : progress)
        meanSeconds.emplace(p.id, p.meanSeconds);
    std::vector<std::vector<std::string>> rows;
    rows.reserve(runs.size());
    for (const record::RunSummary& r : runs) {
        const auto mean = meanSeconds.find(r.id);
        rows.push_back(
            runRow(r, mean == meanSeconds.end() ? std::nullopt : std::optional(mean->second)));
    }
    runs_->setRows(std::move(rows));

    std::vector<std::string> lines;
    lines.reserve(missed.size());
    for (const record::MissCount& m : missed)
        lines.push_back(missedLine(m));
    missed_->setItems(std::move(lines));

    mistakesButton_->setEnabled(kind.has_value() && !missed.empty());
    exportButton_->setEnabled(store != nullptr);
    clearButton_->setEnabled(store != nullptr);
    recording_->setEnabled(store != nullptr);
}

// The panel stays as it is, hidden behind a drill or not; one closed meanwhile comes back, so
// that the program never ends by a return.
void RecordWindow::returnToMain() {
    if (desktop().find(windows::mainPanel))
        close();
    else
        desktop().closeAndShow(*this, windows::mainPanel);
}

void RecordWindow::practiseMistakes() {
    const record::KindFilter kind = shownKind();
    if (!kind)
        return;
    // As from the panel's drill buttons: the panel steps aside while the drill runs, and the
    // drill's return shows it again.
    Desktop& d = desktop();
    d.playCue("sound\\Tada.wav");
    Form* main = d.find(windows::mainPanel);
    if (main)
        main->hide();
    if (!d.closeAndShow(*this, mistakesWindow(*kind)) && main)
        main->show(); // a drill that cannot open must not leave the panel hidden
}

void RecordWindow::exportRecord() {
    record::RecordStore* store = record_.store();
    if (!store)
        return;
    const auto rows = store->exportRows(shownKind());
    if (!rows) {
        desktop().messageBox("无法读取学习记录。", kTitle, MessageIcon::Exclamation);
        return;
    }
    const SaveOutcome saved = desktop().saveAs("导出学习记录", "学习记录.csv", "CSV 文件 (*.csv)",
                                               record::exportCsv(*rows));
    if (saved == SaveOutcome::Failed)
        desktop().messageBox("无法保存文件。", kTitle, MessageIcon::Exclamation);
}

void RecordWindow::clearRecord() {
    record::RecordStore* store = record_.store();
    if (!store || !desktop().confirm("要清除全部练习的记录吗？清除后不能恢复。", kTitle))
        return;
    if (!store->clear())
        record_.reportFailure();
    refresh();
}

} // namespace shuhai
