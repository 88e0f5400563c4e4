// SPDX-License-Identifier: GPL-3.0-or-later
// The record window's controls in their first state: the views empty until the record is read.

#include "learning/record_window.h"
#include "learning/record_window_rows.h"
#include "ui/layout.h"
#include "ui/window_names.h"

namespace shuhai {

using namespace layout;

namespace {

// The background colour of the window itself; the views, the chart included, set their own white
// background through view().
constexpr Rgb kBack{236, 233, 216};
constexpr int kWidth = 800;
constexpr int kHeight = 566;
// The chart keeps a 12-pixel margin on each side: it starts at x 12 and is 800 − 24 = 776 wide, so
// it ends at 788. Its top of 48 leaves room for the kind row above.
constexpr Geometry kChartAt{12, 48, kWidth - 24, 230};
// The table and the list share this top and height; their labels sit 26 pixels higher, at 290,
// below the chart's bottom edge at 48 + 230 = 278.
constexpr int kViewsTop = 316;
constexpr int kViewsHeight = 190;
constexpr int kTableWidth = 540;
// The views end at 316 + 190 = 506. Buttons 34 tall placed at 520 end at 554, 12 pixels above the
// window's 566.
constexpr int kButtonsTop = 520;

// Every view is added, placed and whitened the same way; spoken is its accessible name, which is
// separate from the control's own name.
Control& view(Form& form, ControlKind kind, const std::string& name, const std::string& spoken,
              Geometry at) {
    Control& c = form.add(kind, name);
    c.setGeometry(at);
    c.setBackColour(colours::white);
    c.setAccessibleName(spoken);
    return c;
}

} // namespace

RecordWindow::RecordWindow(Desktop& desktop, RecordAccess& record)
    : Form(desktop, windows::record), record_(record) {
    build();
    connect();
}

void RecordWindow::build() {
    setCaption("学习记录");
    setSize(kWidth, kHeight);
    setBackColour(kBack); // the default style: a close and a minimise box, centred

    label(*this, "lblKind", "练习种类：", {12, 14, 80, 22});
    kind_ = &view(*this, ControlKind::ComboBox, "cboKind", "练习种类", {92, 11, 160, 28});
    // Item 0 is "全部", so item i stands for kRecordKinds[i − 1]. shownKind() depends on this
    // one-step offset and reads index 0 as every kind.
    std::vector<std::string> kinds{"全部"};
    for (const KindCaption& k : kRecordKinds)
        kinds.emplace_back(k.caption);
    kind_->setItems(std::move(kinds));
    kind_->setSelectedIndex(0);

    recording_ = &add(ControlKind::CheckBox, "chkRecord");
    recording_->setText("记录我的练习");
    // The checkbox is set against the right margin: 800 − 172 = 628, and at 160 wide it ends at
    // 788.
    recording_->setGeometry({kWidth - 172, 12, 160, 26});

    chart_ = &view(*this, ControlKind::Picture, "picProgress", "成绩图", kChartAt);

    label(*this, "lblRuns", "练习记录（最新的在前）：", {12, kViewsTop - 26, 240, 22});
    runs_ = &view(*this, ControlKind::Table, "tblRuns", "练习记录表",
                  {12, kViewsTop, kTableWidth, kViewsHeight});
    runs_->setColumns(runColumns());
    // The table ends at 12 + 540 = 552, so the list starts 12 pixels later at 564 and is 800 − 12
    // − 564 = 224 wide.
    const int listLeft = 24 + kTableWidth;
    label(*this, "lblMissed", "常错题：", {listLeft, kViewsTop - 26, 200, 22});
    missed_ = &view(*this, ControlKind::ListBox, "lstMissed", "常错题",
                    {listLeft, kViewsTop, kWidth - 12 - listLeft, kViewsHeight});

    mistakesButton_ = &button(*this, "cmdMistakes", "错题重练", {12, kButtonsTop, 110, 34});
    exportButton_ = &button(*this, "cmdExport", "导出…", {134, kButtonsTop, 110, 34});
    clearButton_ = &button(*this, "cmdClear", "清除记录", {256, kButtonsTop, 110, 34});
    returnButton_ = &button(*this, "cmdReturn", "返回", {kWidth - 122, kButtonsTop, 110, 34});
    for (Control* b : {mistakesButton_, exportButton_, clearButton_, returnButton_})
        b->setFont({11, true});

    // Tab order runs from 1 to 9 in the order listed, from the kind box down to the return button;
    // the labels get no tab index.
    int index = 1;
    for (Control* c : {kind_, recording_, chart_, runs_, missed_, mistakesButton_, exportButton_,
                       clearButton_, returnButton_})
        c->setTabIndex(index++);
}

} // namespace shuhai
