// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/number_guess_rules.h"

#include <cmath>

namespace shuhai {

// Width 1000 passes 10 and 100 but not 1000, giving 3. The last top tried is 1e8, so 999999999
// gives the maximum of 9.
double secondsPerStep(double rangeWidth) {
    // Whole widths: the classes 0–10, 11–100, …, 100000001–999999999.
    double seconds = 1;
    for (double top = 10; top < 1e9 && rangeWidth > top; top *= 10)
        ++seconds;
    return seconds;
}

// Width 99 gives log2 99 ≈ 6.63; adding 0.5 and flooring gives 7. The narrowest accepted width, 3,
// gives 2.
double idealGuessCount(double rangeWidth) {
    return std::floor(std::log(rangeWidth) / std::log(2.0) + 0.5);
}

const char* winAssessment(double guessCount, double idealGuessCount) {
    // Winning within one guess of the ideal counts as skill, more than one fewer as luck, and more
    // than one over gets the remark urging practice.
    if (std::fabs(guessCount - idealGuessCount) <= 1)
        return "    看来你很聪明，掌握了本游戏的奥妙所在！（但愿不是巧合喔），不过还是要恭喜！"
               "毕竟能胜出者不多！Well Done！再接再厉！";
    if (guessCount < idealGuessCount - 1)
        return "    相信你还真是“猜”中的！好运挡不住！再来一次吧！恐怕没那么好运了，嘻嘻…………";
    return "    恭喜哦！不过看得出吗，技巧还不太成熟。再好好领悟吧，百尺竿头，更进一步！";
}

const char* closenessRemark(double guessDistance, double rangeWidth) {
    struct Band {
        double above;
        const char* remark;
    };
    static constexpr Band bands[] = {
        {0.5, "     还差得远呢！慢慢来吧…呵呵………………"},
        {0.33, "     近了点点，继续……"},
        {0.25, "     近了，继续……"},
        {0.125, "     离目标不远了，继续！"},
        {0.1, "     很近很近的啦！快！继续……"},
        {0.05, "     哇！快！如果是我，应该要中了！"},
    };
    // Bands run from farthest to nearest, and the first fraction that the distance exceeds picks
    // the remark.
    for (const Band& band : bands)
        if (guessDistance > band.above * rangeWidth)
            return band.remark;
    return nullptr;
}

} // namespace shuhai
