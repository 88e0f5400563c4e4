// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame every companion tool shares: a small window titled with the tool's caption, a
// "文件" menu with 关于 (F1) and 退出 (Esc), a "关于" line at the bottom, a message row for
// answers in words, and long work done in timer-driven slices of bounded time with a progress
// bar and a cancel button.

#include "ui/form.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <gmpxx.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shuhai::companion {

class ToolWindow : public Form {
public:
    // The window is named after the tool's program; its content fills the top contentHeight
    // pixels, the frame's rows come below.
    ToolWindow(Desktop& desktop, std::string_view program, int width, int contentHeight);

    // The clock that bounds each slice of long work, in microseconds; a steady clock unless a
    // test sets its own.
    using WorkClock = std::function<std::int64_t()>;
    void setWorkClock(WorkClock clock) { clock_ = std::move(clock); }
    // A slice of long work ends once this much time has passed, so that 取消 and repainting
    // are answered well within a tenth of a second.
    static constexpr std::int64_t kSliceMicroseconds = 30'000;

protected:
    // Words for the learner in the message row: a refusal in red, a remark in dark blue.
    void refuse(const std::string& text);
    void tell(const std::string& text);

    // Boxes for numbers and for results; a box's spoken name is also how refusals name it.
    Control& numberBox(const std::string& name, const std::string& spoken, Geometry at);
    // A box of several lines for a list of numbers, typed or pasted.
    Control& listBox(const std::string& name, const std::string& spoken, Geometry at);
    Control& resultBox(const std::string& name, const std::string& spoken, Geometry at,
                       bool multiLine = false);
    // A grey line in small type that says what a box takes ("n 从 1 到 1000").
    Control& hint(const std::string& name, const std::string& text, Geometry at);
    // A result in words, in bold type over up to two lines ("2 到 30 之间共有 10 个素数……").
    Control& summaryLine(const std::string& name, Geometry at);
    // Lines in dark grey under the results that say how they are worked out.
    Control& explanation(const std::string& name, const std::string& text, Geometry at);
    // Typing in one of the boxes makes Enter press the button.
    void enterPresses(const std::vector<Control*>& boxes, Control& button);

    // The box's number; nullopt, refused in words, when the box holds none.
    std::optional<mpq_class> numberIn(const Control& box);
    // A whole number from least to most; nullopt, refused in words, otherwise.
    std::optional<mpz_class> wholeIn(const Control& box, const mpz_class& least,
                                     const mpz_class& most);

    // A list of `count` entries that shows the first `most` of them only: entry(i) is the i-th,
    // and `separator` stands between two. A list that long is read by no one, and a box of a
    // million lines holds the window while it is laid out.
    static std::string cappedList(std::size_t count, std::size_t most, char separator,
                                  const std::function<std::string(std::size_t)>& entry);
    // What the summary says when cappedList left entries out ("下面只列出前 10000 组。", with
    // `unit` "组"); empty when it shows them all.
    static std::string cappedNote(std::size_t count, std::size_t most, std::string_view unit);

    // Starts long work: each tick of the work timer runs `step` again and again for a slice of
    // kSliceMicroseconds; each call does one small piece (a few milliseconds at most) and
    // returns the share done so far; at 1 the work ends and `finish` runs. Meanwhile the
    // progress bar replaces the message row and every box and button but 取消 is disabled.
    void startWork(std::function<double()> step, std::function<void()> finish);
    bool working() const { return static_cast<bool>(step_); }

private:
    void showAbout();
    void workTick();
    void cancelWork();
    void endWork();
    void showProgress(double share);

    std::string summary_;
    Control* message_ = nullptr;
    Control* track_ = nullptr;
    Control* fill_ = nullptr;
    Control* percent_ = nullptr;
    Control* cancel_ = nullptr;
    Timer* workTimer_ = nullptr;
    WorkClock clock_;
    std::function<double()> step_;
    std::function<void()> finish_;
    std::vector<std::pair<Control*, bool>> pausedControls_;
};

} // namespace shuhai::companion
