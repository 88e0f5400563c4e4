// SPDX-License-Identifier: GPL-3.0-or-later
#include "drills/drill_kind.h"

namespace shuhai {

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

} // namespace shuhai
