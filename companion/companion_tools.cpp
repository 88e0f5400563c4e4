// SPDX-License-Identifier: GPL-3.0-or-later
#include "companion/companion_tools.h"

#include "companion/tool_factories.h"
#include "companion_catalogue.h"
#include "ui/desktop.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace shuhai::companion {
namespace {

// Fits a maker that needs only the desktop to the ToolWindowMaker signature by dropping the date;
// of the thirteen tools, only weekfind keeps it.
template <std::unique_ptr<Form> (*make)(Desktop&)>
std::unique_ptr<Form> withoutDate(Desktop& desktop, CivilDate) {
    return make(desktop);
}

// One entry per program: its name, its maker and its about-box summary. The summaries restate the
// limits each tool applies, so a changed limit in a tool needs the same change here.
constexpr std::array<ToolWindowMaker, 13> kMakers{{
    {"choosenk", withoutDate<makeChooseNk>,
     "输入 n 和 k（0 ≤ k ≤ n ≤ 10000），算出排列数 A(n,k)、组合数 C(n,k) 和 n 的阶乘，"
     "每一位数字都准确。"},
    {"sieve", withoutDate<makeSieve>,
     "列出从 a 到 b 的全部素数（b ≤ 10^9，b − a ≤ 10^7），数出个数，找出最大间隔；"
     "也可判断一个数（不超过 10^18）是不是素数，不是就分解质因数。"},
    {"termview", withoutDate<makeTermView>,
     "给出首项和公差（或公比）以及项数 n（n ≤ 10000），列出等差或等比数列的各项，"
     "并用公式算出第 n 项和前 n 项的和。"},
    {"mirrorpt", withoutDate<makeMirrorPoint>,
     "给出点 (x0, y0) 和直线 Ax + By + C = 0，求这个点关于直线的对称点、垂足和点到直线的距离。"},
    {"threeside", withoutDate<makeThreeSide>,
     "给出三条边长，判断能否构成三角形；能构成时求出三个角（度分秒）、周长、面积（海伦公式）、"
     "形状、内切圆半径和外接圆半径。"},
    {"weekfind", makeWeekFind,
     "输入年月日（公元 1 年到 9999 年，按公历推算），求出那一天是星期几、那一年是不是闰年、"
     "是那一年的第几天，以及与今天相隔多少天。"},
    {"planelen", withoutDate<makePlaneLength>,
     "求平面上两点间的距离和中点、点到直线的距离，以及两条平行直线之间的距离。"},
    {"goldseq", withoutDate<makeGoldSeq>,
     "列出斐波那契数列的前 n 项（n ≤ 1000，每一位都准确），并列出相邻两项的比，"
     "看它怎样越来越接近黄金比 (1 + √5)/2。"},
    {"gcdlcm", withoutDate<makeGcdLcm>,
     "输入两个或更多正整数（多大都行），求它们的最大公约数和最小公倍数，"
     "并列出前两个数的辗转相除过程。"},
    {"sincos", withoutDate<makeSinCos>,
     "输入一个锐角（度、分、秒），求它的正弦、余弦、正切和余切；"
     "或者输入某个三角函数的值，反过来求这个锐角。"},
    {"squatplay", withoutDate<makeSquatPlay>,
     "数数游戏：数字 1、2、3……按节拍一个个出现。是所选数字的倍数或含有这个数字的，"
     "按“蹲”；其余的按“站”。按错或漏拍，这一局就结束。"},
    {"pytriple", withoutDate<makePyTriple>,
     "找出 c ≤ N（N ≤ 100000）的全部勾股数 a < b < c，a² + b² = c²，也可只看本原勾股数，"
     "并数出个数。"},
    {"meansum", withoutDate<makeMeanSum>,
     "输入或粘贴一组数（用空格、逗号、分号或换行隔开），求个数、总和、平均数、中位数、"
     "最小值、最大值、极差和标准差。"},
}};

} // namespace

// A view over the static table, valid for the whole run, with the entries in the order written
// above.
std::span<const ToolWindowMaker> toolWindowMakers() {
    return kMakers;
}

// A linear search by program name. A name with no entry throws logic_error rather than returning
// an empty maker.
const ToolWindowMaker& toolWindowMaker(std::string_view program) {
    const auto it = std::find_if(kMakers.begin(), kMakers.end(),
                                 [&](const ToolWindowMaker& m) { return m.program == program; });
    if (it == kMakers.end())
        throw std::logic_error("no window for the companion tool " + std::string(program));
    return *it;
}

// Each catalogue program is looked up here, once, so a program without a maker throws at
// registration and not when its window is first opened.
void registerCompanionTools(Desktop& desktop, CivilDate today) {
    for (const CompanionTool& tool : kCompanionTools) {
        const auto make = toolWindowMaker(tool.program).make;
        // The maker and the date are kept by value, so every window opened later counts days from
        // the date given at registration, not from the day it is opened.
        desktop.registerWindow(std::string(tool.program),
                               [make, today](Desktop& d) { return make(d, today); });
    }
}

} // namespace shuhai::companion
