// SPDX-License-Identifier: GPL-3.0-or-later
// Drill settings: the two presets, the custom settings in four input boxes, and the checks of
// the count and time-limit boxes that decide whether Start can be pressed.

#include "core/number_reading.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "drills/drill_window.h"
#include "ui/desktop.h"

#include <cmath>
#include <optional>

namespace shuhai {

namespace {

const char* const kTitle = "数海飞鹰";
// This is the largest 16-bit value, the range that toInt16 gives countdownTick.
constexpr double kLongestCountdown = 32767;

// A value for a 16-bit setting, or nullopt (after telling the learner) when it does not fit.
std::optional<std::int16_t> wholeSetting(Desktop& desktop, double value) {
    const double rounded = roundHalfEven(value);
    if (rounded < -32768 || rounded > 32767) {
        desktop.messageBox("请输入 -32768 到 32767 之间的数！", kTitle, MessageIcon::Exclamation);
        return std::nullopt;
    }
    return static_cast<std::int16_t>(rounded);
}

} // namespace

// A preset clears any custom penalty. Writing the two boxes runs their change checks, which set
// Start's state and the remark.
void DrillWindow::applyPreset(const Preset& preset) {
    settings_.operandLimit = preset.operandLimit;
    settings_.rootOffset = preset.rootOffset;
    penalty_ = 0;
    count_->setText(plainText(preset.count));
    limit_->setText(plainText(preset.timeLimit));
}

// Prompts in turn for the range, the count, the time limit and the penalty. A refused or oversized
// value keeps the previous setting, while each accepted value is applied at once.
void DrillWindow::customSettings(bool fromMenu) {
    Desktop& d = desktop();
    if (!fromMenu)
        d.playCue("sound\\bird.wav");

    const double range =
        readNumber(d.inputBox(kind_.texts.rangePrompt, "自定范围", kind_.texts.rangeDefault));
    if (const auto limit = wholeSetting(d, range)) {
        const auto refusal = kind_.refuseRange ? kind_.refuseRange(*limit) : std::nullopt;
        if (refusal)
            d.messageBox(*refusal, kTitle, MessageIcon::Exclamation);
        else
            settings_.operandLimit = *limit;
    }

    // The count is written as typed. Its change check then decides whether Start can be pressed.
    const double count = readNumber(d.inputBox("     请输入练习总题数：", "自定题量", "10"));
    count_->setText(plainText(count));

    const double seconds =
        readNumber(d.inputBox("     请输入每题限定时间：", "自定限定时间", "30"));
    if (seconds > kLongestCountdown)
        d.messageBox("每题限定时间不能超过 32767 秒！", kTitle, MessageIcon::Exclamation);
    else
        limit_->setText(plainText(seconds));

    const double penalty =
        readNumber(d.inputBox("    请自定每做错一题电脑加罚题数：", "自定惩罚", "2"));
    if (const auto whole = wholeSetting(d, penalty))
        penalty_ = kind_.roundCustomPenalty ? static_cast<double>(*whole) : penalty;

    if (fromMenu) {
        options_[2]->setEnabled(false);
        options_[1]->setEnabled(false);
        options_[0]->setEnabled(false);
        d.messageBox("设置完毕，单击 ◇ Start ◇ 后立即开始练习！", kTitle, MessageIcon::Information);
    }
}

// Start is enabled only for a whole count above zero. For example, 12.5 disables it. A count of 20
// or more changes the remark.
void DrillWindow::countChanged() {
    questionCount_ = readNumber(count_->text());
    startButton_->setEnabled(isWhole(questionCount_) && questionCount_ > 0);
    if (questionCount_ >= 20)
        setRemark("沉住气…行百里者半九十！");
    else if (questionCount_ > 0)
        setRemark("祝你好运！");
}

// A limit of zero or less writes no remark. A positive limit chooses one of four remarks by the
// kind's bands.
void DrillWindow::timeLimitChanged() {
    timeLimit_ = readNumber(limit_->text());
    startButton_->setEnabled(isWhole(timeLimit_) && timeLimit_ > 0);
    const TimeLimitBands& bands = kind_.timeLimits;
    if (timeLimit_ <= 0)
        return;
    if (timeLimit_ <= bands.fastUpTo)
        setRemark("这么快！你也太“虎”了吧！");
    else if (timeLimit_ < bands.doubtFrom)
        setRemark("祝你好运！");
    else if (timeLimit_ < bands.boldFrom)
        setRemark("没必要对自己这么没信心吧？");
    else
        setRemark("你还真“强”！？！");
}

} // namespace shuhai
