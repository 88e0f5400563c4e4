// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/drill_kind.h"
#include "drills/drill_windows.h"

namespace shuhai {

// Derives every caption from one: name plus "口算练习". The paused caption adds the pause mark, and
// the continued caption is the plain caption again. The option labels and the range prompt and
// default are moved in as given.
DrillTexts practiceTexts(const std::string& name, std::string option1Label,
                         std::string option2Label, std::string rangePrompt,
                         std::string rangeDefault) {
    const std::string caption = name + "口算练习";
    return {.caption = caption,
            .pausedCaption = caption + "（暂停）",
            .continuedCaption = caption,
            .intro = "你将进行的是：     " + caption + "！",
            .option1Label = std::move(option1Label),
            .option2Label = std::move(option2Label),
            .rangePrompt = std::move(rangePrompt),
            .rangeDefault = std::move(rangeDefault)};
}

namespace {
// This must match the mark practiceTexts appends, or mistakesTexts will put its mark at the very
// end of the paused caption.
constexpr std::string_view kPaused = "（暂停）";
} // namespace

// The mark goes before "（暂停）", so that a paused mistakes drill reads as the mistakes drill,
// paused: "加法口算练习（错题重练）（暂停）".
DrillTexts mistakesTexts(DrillTexts texts) {
    texts.caption.append(kMistakesCaption);
    texts.continuedCaption.append(kMistakesCaption);
    std::string& paused = texts.pausedCaption;
    // For "加法口算练习（暂停）" the insertion point is the size minus the mark's length. A paused caption
    // without the mark gets the mistakes mark appended at its end.
    const std::size_t at =
        paused.ends_with(kPaused) ? paused.size() - kPaused.size() : paused.size();
    paused.insert(at, kMistakesCaption);
    return texts;
}

} // namespace shuhai
