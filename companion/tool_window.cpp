// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/tool_window.h"

#include "companion/box_reading.h"
#include "companion/companion_tools.h"
#include "companion_catalogue.h"
#include "core/concat.h"
#include "ui/desktop.h"
#include "ui/layout.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace shuhai::companion {

using namespace layout;

namespace {

constexpr Rgb kBack{246, 244, 236};
constexpr Rgb kRefusal{190, 20, 20};
constexpr Rgb kRemark{20, 60, 140};
constexpr Rgb kTrack{214, 214, 214};
constexpr Rgb kFill{52, 120, 200};
constexpr Rgb kQuiet{96, 96, 96};
constexpr Rgb kExplanation{70, 70, 70};
// The frame's rows come to 68 pixels: the message row from row + 2 (40 high), the rule at row +
// 46, and the 关于 line from row + 48 (20 high). They fit inside these 70.
constexpr int kFrameRows = 70; // message row, rule and "关于" line
// After the tool's own controls in the tab order.
constexpr int kFrameTabIndex = 1000;

} // namespace

ToolWindow::ToolWindow(Desktop& desktop, std::string_view program, int width, int contentHeight)
    : Form(desktop, std::string(program)), summary_(toolWindowMaker(program).summary) {
    setCaption(std::string(companionTool(program).title));
    // The window's height is the tool's content height plus the frame rows below it.
    setSize(width, contentHeight + kFrameRows);
    setBackColour(kBack);
    setStyle({.titleBarButtons = true,
              .minimiseButton = true,
              .maximiseButton = false,
              .movable = true,
              .centred = true});

    menu(*this, "fileMenu", "文件(&F)");
    entry(*this, "fileMenu", "about", "关于(&A)", "F1").onClick = [this] { showAbout(); };
    separator(*this, "fileMenu", "fileSeparator");
    entry(*this, "fileMenu", "quit", "退出(&X)", "Esc").onClick = [this] { close(); };

    const int row = contentHeight;
    message_ = &label(*this, "message", "", {12, row + 2, width - 24, 40});
    message_->setMultiLine(true);

    // For a window 600 wide, barWidth is 368: the track runs from x = 18 for 356 pixels, the
    // percentage sits at x = 384, and 取消 spans x = 488 to 588.
    const int barWidth = width - 232;
    track_ = &line(*this, "progressTrack", {18, row + 21, barWidth - 12, 0}, kTrack, 12);
    // The fill starts with no width; showProgress widens it to a share of the track.
    fill_ = &line(*this, "progressFill", {18, row + 21, 0, 0}, kFill, 12);
    percent_ = &label(*this, "progressText", "", {barWidth + 16, row + 10, 90, 22});
    cancel_ = &button(*this, "cancel", "取消", {width - 112, row + 6, 100, 30});
    cancel_->onClick = [this] { cancelWork(); };
    // The progress controls stay hidden until startWork shows them in place of the message row.
    for (Control* c : {track_, fill_, percent_, cancel_})
        c->setVisible(false);

    line(*this, "statusRule", {0, row + 46, width, 0}, kTrack);
    Control& about =
        label(*this, "aboutLine", "关于：“数海飞鹰”的配套小工具 · 单击此处查看说明 · 按 Esc 退出",
              {12, row + 48, width - 24, 20});
    about.setFont({9, false});
    about.setForeColour(kQuiet);
    about.onClick = [this] { showAbout(); };

    cancel_->setTabIndex(kFrameTabIndex);

    // The timer stays off until startWork; each tick then works for one time slice.
    workTimer_ = &addTimer("work", 1);
    workTimer_->onTick = [this] { workTick(); };
    // The default clock counts steady-clock microseconds; setWorkClock can replace it.
    clock_ = [] {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

void ToolWindow::showAbout() {
    desktop().messageBox(caption() + "\n\n" + summary_ +
                             "\n\n这是口算练习软件“数海飞鹰”的配套小工具，可从程序的工具面板"
                             "启动，也可单独运行。它只做计算，不写文件，也不保存任何数据；"
                             "按 Esc 或关闭窗口即可退出。",
                         "关于" + caption(), MessageIcon::Information);
}

// refuse and tell share one message row and differ only in colour, so the latest call's text
// replaces the earlier one.
void ToolWindow::refuse(const std::string& text) {
    message_->setForeColour(kRefusal);
    message_->setText(text);
}

void ToolWindow::tell(const std::string& text) {
    message_->setForeColour(kRemark);
    message_->setText(text);
}

Control& ToolWindow::numberBox(const std::string& name, const std::string& spoken, Geometry at) {
    Control& box = textBox(*this, name, at);
    box.setAccessibleName(spoken);
    box.setNumeric(true);
    return box;
}

Control& ToolWindow::listBox(const std::string& name, const std::string& spoken, Geometry at) {
    Control& box = textBox(*this, name, at);
    box.setAccessibleName(spoken);
    box.setMultiLine(true);
    return box;
}

Control& ToolWindow::resultBox(const std::string& name, const std::string& spoken, Geometry at,
                               bool multiLine) {
    Control& box = textBox(*this, name, at);
    box.setAccessibleName(spoken);
    // A result box is locked and set apart by a lighter background.
    box.setLocked(true);
    box.setMultiLine(multiLine);
    box.setBackColour({252, 252, 248});
    return box;
}

Control& ToolWindow::hint(const std::string& name, const std::string& text, Geometry at) {
    Control& c = label(*this, name, text, at);
    c.setFont({9, false});
    c.setForeColour(kQuiet);
    return c;
}

Control& ToolWindow::summaryLine(const std::string& name, Geometry at) {
    Control& c = label(*this, name, "", at);
    c.setMultiLine(true);
    c.setFont({10, true});
    return c;
}

Control& ToolWindow::explanation(const std::string& name, const std::string& text, Geometry at) {
    Control& c = label(*this, name, text, at);
    c.setMultiLine(true);
    c.setForeColour(kExplanation);
    return c;
}

std::string ToolWindow::cappedList(std::size_t count, std::size_t most, char separator,
                                   const std::function<std::string(std::size_t)>& entry) {
    std::string list;
    // At most `most` entries are built, with the separator only between them: for count 5 and most
    // 3 the list is entry(0), entry(1), entry(2).
    for (std::size_t i = 0; i < count && i < most; ++i) {
        if (i)
            list += separator;
        list += entry(i);
    }
    return list;
}

std::string ToolWindow::cappedNote(std::size_t count, std::size_t most, std::string_view unit) {
    // The note is empty when nothing was left out, for example when count equals most.
    if (count <= most)
        return {};
    return concat("下面只列出前 ", std::to_string(most), " ", unit, "。");
}

void ToolWindow::enterPresses(const std::vector<Control*>& boxes, Control& button) {
    for (Control* box : boxes)
        box->onChange = [this, &button] { setDefaultButton(&button); };
    // A button becomes the default at once only when there is none yet, so the first enterPresses
    // call decides what Enter does before any typing.
    if (!defaultButton())
        setDefaultButton(&button);
}

std::optional<mpq_class> ToolWindow::numberIn(const Control& box) {
    Reading reading = boxNumber(box.text());
    // An empty or wordy entry gets a plain request for a number; any other unreadable reason is
    // spelled out by unreadableText. Either way, nullopt is returned.
    if (!reading.value && reading.why == Unreadable::NotANumber)
        refuse(concat("请在“", box.accessibleName(), "”里填一个数。"));
    else if (!reading.value)
        refuse(concat("“", box.accessibleName(), "”里的数", unreadableText(reading.why), "。"));
    return std::move(reading.value);
}

std::optional<mpz_class> ToolWindow::wholeIn(const Control& box, const mpz_class& least,
                                             const mpz_class& most) {
    const auto value = numberIn(box);
    if (!value)
        return std::nullopt;
    const std::string& name = box.accessibleName();
    // A denominator other than 1 means a fraction such as 2.5, and it is refused as not whole.
    if (value->get_den() != 1) {
        refuse(concat("“", name, "”要填整数，", quoted(box.text()), " 不是整数。"));
        return std::nullopt;
    }
    if (*value < least) {
        refuse("“" + name + "”不能小于 " + least.get_str() + "。");
        return std::nullopt;
    }
    if (*value > most) {
        refuse("“" + name + "”不能大于 " + most.get_str() + "。");
        return std::nullopt;
    }
    // Once the value has passed the checks, the numerator is that whole number.
    return value->get_num();
}

void ToolWindow::startWork(std::function<double()> step, std::function<void()> finish) {
    step_ = std::move(step);
    finish_ = std::move(finish);
    pausedControls_.clear();
    for (const auto& c : controls()) {
        const bool input = c->kind() == ControlKind::TextBox || c->kind() == ControlKind::Button;
        if (input && c.get() != cancel_) {
            // Each text box and button except 取消 is disabled, and its earlier state is remembered,
            // so endWork leaves an already disabled one disabled.
            pausedControls_.emplace_back(c.get(), c->enabled());
            c->setEnabled(false);
        }
    }
    message_->setText("");
    // The message row is emptied and hidden, and the progress bar takes its place.
    message_->setVisible(false);
    for (Control* c : {track_, fill_, percent_, cancel_})
        c->setVisible(true);
    showProgress(0);
    workTimer_->setEnabled(true);
}

void ToolWindow::workTick() {
    // A tick that arrives after endWork or cancelWork finds no step and does nothing.
    if (!step_)
        return;
    // Pieces until the slice is used up: a count of pieces would take a moment for small ones
    // and hold the window for seconds when each has grown large.
    const std::int64_t start = clock_();
    double share = 0;
    // The do-while runs at least one piece per tick, so progress is made even when the slice is
    // already used up.
    do
        share = step_();
    while (share < 1 && clock_() - start < kSliceMicroseconds);
    showProgress(share);
    if (share < 1)
        return;
    // finish is moved out first because endWork clears finish_. It runs only after the controls
    // are restored and the message row is visible again, so it can write its results there.
    auto finish = std::move(finish_);
    endWork();
    if (finish)
        finish();
}

void ToolWindow::cancelWork() {
    // 取消 does nothing while no work is running.
    if (!working())
        return;
    endWork();
    // endWork has already made the message row visible again, so the remark can be seen.
    tell("已取消，结果没有算完。");
}

void ToolWindow::endWork() {
    workTimer_->setEnabled(false);
    step_ = nullptr;
    finish_ = nullptr;
    for (auto& [control, enabled] : pausedControls_)
        control->setEnabled(enabled);
    pausedControls_.clear();
    for (Control* c : {track_, fill_, percent_, cancel_})
        c->setVisible(false);
    message_->setVisible(true);
}

void ToolWindow::showProgress(double share) {
    share = std::clamp(share, 0.0, 1.0);
    Geometry g = track_->geometry();
    // The fill takes the track's share: with a track 356 wide and a share of 0.5, it is 178 wide.
    g.w = static_cast<int>(std::lround(g.w * share));
    fill_->setGeometry(g);
    // A fill of zero width is hidden, not drawn.
    fill_->setVisible(g.w > 0);
    // The percentage is truncated, so a share of 0.999 shows 99% and 100% appears only at 1.
    percent_->setText("已完成 " + std::to_string(static_cast<int>(share * 100)) + "%");
}

} // namespace shuhai::companion
