// SPDX-License-Identifier: GPL-3.0-or-later
// 勾股数搜索: every Pythagorean triple a < b < c with c ≤ N, or only the primitive ones, found
// from Euclid's formula step by step.

#include "companion/choice_row.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "core/concat.h"
#include "ui/layout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <tuple>

namespace shuhai::companion {
namespace {

using namespace layout;

// Upper bound on N passed to wholeIn in start. With N ≤ 100000, m stays at most 316, so m·m and
// 2·m·n in step stay far inside the range of long.
constexpr long kLargestLimit = 100000;
// Largest number of triples written into the list; it is passed with the full count to cappedNote
// and cappedList.
constexpr std::size_t kListed = 10000;

// a, b and c already include the factor multiple, so dividing each by it gives back the primitive
// triple, as tripleText does.
struct Triple {
    long a, b, c;
    long multiple; // 1 for a primitive triple
};

// Work shared between startWork's two callbacks: each step call handles one generator m and
// appends to found, and show reads found once the work ends.
struct Search {
    long limit = 0;
    bool primitiveOnly = false;
    long m = 2; // the next generator m of (m² − n², 2mn, m² + n²)
    std::vector<Triple> found;

    // Bound on m: c = m² + n² with n ≥ 1 is more than m², so m² ≤ limit is needed. For example,
    // limit 50 gives √50 ≈ 7.07 and lastM 7.
    long lastM() const { return static_cast<long>(std::sqrt(static_cast<double>(limit))); }

    // One generator m a piece.
    double step() {
        // Once m passes lastM, step changes nothing and only reports 1.0.
        if (m <= lastM()) {
            // n < m keeps m² − n² positive. The c test ends the loop early, because c grows with
            // n.
            for (long n = 1; n < m && m * m + n * n <= limit; ++n) {
                // Pairs that are both odd or share a factor only give multiples of triples the k
                // loop already produces. For example, m = 3, n = 1 gives (8, 6, 10) = 2 × (3, 4,
                // 5).
                if ((m - n) % 2 == 0 || std::gcd(m, n) != 1)
                    continue;
                // Which leg is shorter depends on m and n: m = 2, n = 1 gives 3 and 4, while m =
                // 4, n = 1 gives 15 and 8. min and max keep a < b.
                const long a = std::min(m * m - n * n, 2 * m * n);
                const long b = std::max(m * m - n * n, 2 * m * n);
                const long c = m * m + n * n;
                // Each multiple k with k·c ≤ limit; primitive-only mode stops after k = 1. For
                // example, limit 20 gives (3,4,5) for k = 1 to 4.
                for (long k = 1; k * c <= limit && (k == 1 || !primitiveOnly); ++k)
                    found.push_back({k * a, k * b, k * c, k});
            }
            ++m;
        }
        // Progress runs over the generators 2 to lastM. For limit 1 to 3, lastM is 1 and the first
        // branch returns 1.0, so the zero denominator is never reached.
        return m > lastM() ? 1.0 : static_cast<double>(m - 2) / static_cast<double>(lastM() - 1);
    }
};

// For example, {6, 8, 10, 2} gives "(6, 8, 10) = 2 × (3, 4, 5)".
std::string tripleText(const Triple& t) {
    std::string text =
        concat("(", std::to_string(t.a), ", ", std::to_string(t.b), ", ", std::to_string(t.c), ")");
    if (t.multiple > 1)
        text += concat(" = ", std::to_string(t.multiple), " × (", std::to_string(t.a / t.multiple),
                       ", ", std::to_string(t.b / t.multiple), ", ",
                       std::to_string(t.c / t.multiple), ")");
    return text;
}

class PyTripleWindow : public ToolWindow {
public:
    explicit PyTripleWindow(Desktop& desktop) : ToolWindow(desktop, "pytriple", 560, 390) {
        label(*this, "limitLabel", "c ≤ N，N =", {16, 17, 80, 22});
        limit_ = &numberBox("limit", "N", {96, 14, 110, 26});
        Control& search = button(*this, "search", "搜索", {220, 12, 110, 30});
        search.onClick = [this] { start(); };
        enterPresses({limit_}, search);
        hint("limitHint", "N 从 1 到 100000", {344, 17, 200, 22});
        label(*this, "kindLabel", "列出：", {16, 55, 80, 22});
        kind_.emplace(*this, "kind", std::vector<std::string>{"全部勾股数", "只要本原的"},
                      Geometry{96, 50, 110, 30});

        summary_ = &summaryLine("summary", {16, 88, 528, 40});
        triples_ = &resultBox("triples", "勾股数列表", {16, 130, 528, 254}, true);
    }

private:
    void start() {
        summary_->setText("");
        triples_->setText("");
        tell("");
        // Results are cleared first, so a rejected N leaves the window empty.
        const auto n = wholeIn(*limit_, 1, kLargestLimit);
        if (!n)
            return;
        // The search is shared by the step and finish callbacks, so it outlives start.
        auto search = std::make_shared<Search>();
        search->limit = n->get_si();
        // Choice 1 of kind_ is the primitive-only entry.
        search->primitiveOnly = kind_->chosen() == 1;
        startWork([search] { return search->step(); }, [this, search] { show(*search); });
    }

    void show(Search& search) {
        auto& found = search.found;
        // Triples arrive grouped by generator rather than by size. Sorting by c, then by a, puts
        // (6,8,10) before (5,12,13), and for c = 25 puts (7,24,25) before (15,20,25).
        std::sort(found.begin(), found.end(), [](const Triple& x, const Triple& y) {
            return std::tie(x.c, x.a) < std::tie(y.c, y.a);
        });
        const std::string what = search.primitiveOnly ? "本原勾股数" : "勾股数";
        const std::string limit = "c ≤ " + std::to_string(search.limit);
        // Happens only for N < 5.
        if (found.empty()) {
            summary_->setText(limit + " 时没有" + what + "：最小的一组是 (3, 4, 5)。");
            return;
        }
        std::string text = limit + " 的" + what + "共有 " + std::to_string(found.size()) + " 组";
        // In primitive-only mode every entry has multiple 1, so a separate count would repeat the
        // total.
        if (!search.primitiveOnly) {
            const auto primitive = std::count_if(found.begin(), found.end(),
                                                 [](const Triple& t) { return t.multiple == 1; });
            text += "，其中本原的（三数互质）" + std::to_string(primitive) + " 组";
        }
        text += "。";
        text += cappedNote(found.size(), kListed, "组");
        summary_->setText(text);
        triples_->setText(cappedList(found.size(), kListed, '\n',
                                     [&found](std::size_t i) { return tripleText(found[i]); }));
        // The list is freed once its text has been built.
        found.clear();
    }

    Control* limit_;
    std::optional<ChoiceRow> kind_;
    Control* summary_;
    Control* triples_;
};

} // namespace

std::unique_ptr<Form> makePyTriple(Desktop& desktop) {
    return std::make_unique<PyTripleWindow>(desktop);
}

} // namespace shuhai::companion
