// SPDX-License-Identifier: GPL-3.0-or-later
// 排列组合数计算器: A(n,k), C(n,k) and n! in all their digits.

#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "ui/layout.h"

namespace shuhai::companion {
namespace {

using namespace layout;

// The largest n and k accepted; with this bound, get_ui below holds them exactly.
constexpr unsigned long kLargestN = 10000;

class ChooseNkWindow : public ToolWindow {
public:
    explicit ChooseNkWindow(Desktop& desktop) : ToolWindow(desktop, "choosenk", 620, 346) {
        label(*this, "nLabel", "n =", {16, 17, 32, 22});
        n_ = &numberBox("n", "n", {50, 14, 110, 26});
        label(*this, "kLabel", "k =", {184, 17, 32, 22});
        k_ = &numberBox("k", "k", {218, 14, 110, 26});
        Control& compute = button(*this, "compute", "计算", {356, 12, 100, 30});
        compute.onClick = [this] { calculate(); };
        enterPresses({n_, k_}, compute);

        const char* spoken[] = {"排列数", "组合数", "阶乘"};
        const char* names[] = {"permutations", "combinations", "factorial"};
        for (int i = 0; i < 3; ++i) {
            // Three rows 96 apart: the formula title at y, and its result box 24 below it and 66
            // tall.
            const int y = 54 + i * 96;
            titles_[i] = &label(*this, std::string(names[i]) + "Title", "", {16, y, 588, 22});
            results_[i] = &resultBox(names[i], spoken[i], {16, y + 24, 588, 66}, true);
        }
        // The braces pass a null pointer, so the window opens with the bare formulas in n and k
        // and empty result boxes.
        showTitles("n", "k", {});
    }

private:
    // values, when given, holds A, C and n! in the order of titles_ and results_; each title then
    // adds that value's digit count, taken from its text, which has no sign because none is
    // negative.
    void showTitles(const std::string& n, const std::string& k, const mpz_class* values) {
        const std::string formulas[] = {
            "排列数 A(" + n + "," + k + ") = " + n + "!/(" + n + "−" + k + ")!",
            "组合数 C(" + n + "," + k + ") = " + n + "!/(" + k + "!·(" + n + "−" + k + ")!)",
            "阶乘 " + n + "! = 1×2×…×" + n};
        for (int i = 0; i < 3; ++i) {
            std::string title = formulas[i];
            if (values)
                title += "，共 " + std::to_string(values[i].get_str().size()) + " 位";
            titles_[i]->setText(title);
            results_[i]->setText(values ? values[i].get_str() : "");
        }
    }

    void calculate() {
        // Each attempt first clears the earlier results, so a refused input leaves no stale
        // numbers beside the new text.
        showTitles("n", "k", nullptr);
        // n is read and checked before k, and the calculation stops at the first box that gives no
        // number.
        const auto n = wholeIn(*n_, 0, kLargestN);
        if (!n)
            return;
        const auto k = wholeIn(*k_, 0, kLargestN);
        if (!k)
            return;
        const std::string nText = n->get_str();
        const std::string kText = k->get_str();
        // Both numbers lie in range, but k > n has no selections; the message names the convention
        // that both counts are then 0.
        if (*k > *n) {
            refuse("k 不能大于 n：从 " + nText + " 个里取不出 " + kText + " 个（按约定 A(" + nText +
                   "," + kText + ") 和 C(" + nText + "," + kText + ") 都是 0）。");
            return;
        }
        const unsigned long nValue = n->get_ui();
        const unsigned long kValue = k->get_ui();
        mpz_class values[3];
        // C is computed directly and A is derived as C·k!. For example, n = 5 and k = 2 give C =
        // 10 and k! = 2, so A = 20, which is 5!/3!.
        mpz_bin_uiui(values[1].get_mpz_t(), nValue, kValue);
        mpz_class kFactorial;
        mpz_fac_ui(kFactorial.get_mpz_t(), kValue);
        values[0] = values[1] * kFactorial;
        // n! is computed on its own; it cannot be taken from A unless k = n.
        mpz_fac_ui(values[2].get_mpz_t(), nValue);
        showTitles(nText, kText, values);
        tell("A(" + nText + "," + kText + ") 是 C(" + nText + "," + kText + ") 的 " + kText +
             "! 倍：先选出 " + kText + " 个，再把它们排好顺序。");
    }

    Control* n_;
    Control* k_;
    Control* titles_[3];
    Control* results_[3];
};

} // namespace

std::unique_ptr<Form> makeChooseNk(Desktop& desktop) {
    return std::make_unique<ChooseNkWindow>(desktop);
}

} // namespace shuhai::companion
