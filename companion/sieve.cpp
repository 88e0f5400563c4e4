// SPDX-License-Identifier: GPL-3.0-or-later
// 素数搜索器: the primes of a range, their count and largest gap; one number's factorisation.

#include "companion/number_theory.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "ui/layout.h"

#include <memory>
#include <string>

namespace shuhai::companion {
namespace {

using namespace layout;

// Largest end b accepted; at 10^9 it also fits in 32 bits, so get_ui in findPrimes loses nothing
// where long is that narrow.
constexpr std::uint64_t kLargestEnd = 1'000'000'000;
// Widest range b − a allowed; it bounds both the sieving work and the size of found_.
constexpr std::uint64_t kWidestRange = 10'000'000;
// Largest number examineNumber accepts; 10^18 fits in std::uint64_t.
constexpr std::uint64_t kLargestNumber = 1'000'000'000'000'000'000;
// A piece of the sieve: well under a millisecond.
constexpr std::uint64_t kSegment = 65'536;
// Largest number of primes written into the list box.
constexpr std::size_t kListed = 10000;

// GMP's C++ interface takes whole numbers as long, which has 32 bits in WebAssembly.
mpz_class exactly(std::uint64_t n) {
    // For example, kLargestNumber (10^18) cannot be passed as a 32-bit long.
    return mpz_class(std::to_string(n));
}

// Joins each prime from factorise with " × " and adds "^power" above 1. For example, factors 2³,
// 3² and 5 give "2^3 × 3^2 × 5".
std::string factorisationText(std::uint64_t n) {
    std::string text;
    for (const auto& [prime, power] : factorise(n)) {
        if (!text.empty())
            text += " × ";
        text += std::to_string(prime);
        if (power > 1) {
            text += '^';
            text += std::to_string(power);
        }
    }
    return text;
}

class SieveWindow : public ToolWindow {
public:
    explicit SieveWindow(Desktop& desktop) : ToolWindow(desktop, "sieve", 640, 344) {
        label(*this, "fromLabel", "从", {16, 17, 24, 22});
        from_ = &numberBox("from", "起点 a", {40, 14, 130, 26});
        label(*this, "toLabel", "到", {178, 17, 24, 22});
        to_ = &numberBox("to", "终点 b", {202, 14, 134, 26});
        Control& list = button(*this, "findPrimes", "列出素数", {350, 12, 110, 30});
        list.onClick = [this] { findPrimes(); };
        hint("rangeHint", "b ≤ 10^9，b − a ≤ 10^7", {472, 17, 160, 22});

        label(*this, "numberLabel", "判断", {16, 53, 36, 22});
        number_ = &numberBox("number", "要判断的数", {52, 50, 284, 26});
        Control& examine = button(*this, "examine", "判断并分解", {350, 48, 110, 30});
        examine.onClick = [this] { examineNumber(); };
        hint("numberHint", "不超过 10^18", {472, 53, 160, 22});

        // Enter in either range box runs the listing, and Enter in the number box runs
        // examineNumber.
        enterPresses({from_, to_}, list);
        enterPresses({number_}, examine);
        setDefaultButton(&list);

        summary_ = &summaryLine("summary", {16, 86, 608, 42});
        primes_ = &resultBox("primes", "素数列表", {16, 132, 608, 206}, true);
    }

private:
    void clearResults() {
        summary_->setText("");
        primes_->setText("");
        tell("");
    }

    void findPrimes() {
        clearResults();
        const auto a = wholeIn(*from_, 0, exactly(kLargestEnd));
        if (!a)
            return;
        const auto b = wholeIn(*to_, 0, exactly(kLargestEnd));
        if (!b)
            return;
        // Checked before the width, so b − a below is never negative.
        if (*a > *b) {
            refuse("起点 a 不能大于终点 b：请把小的数填在前面。");
            return;
        }
        if (*b - *a > exactly(kWidestRange)) {
            refuse("范围太宽了：b − a 不能超过 10^7（一千万），请分几段来找。");
            return;
        }
        const std::uint64_t from = a->get_ui();
        const std::uint64_t to = b->get_ui();
        // found_ is a member that sieveNext fills across many pieces, kSegment numbers at a time,
        // so it is emptied before the work starts. The sieve is shared with the step callback,
        // which returns sieveNext's result as progress.
        auto sieve = std::make_shared<RangeSieve>(from, to);
        found_.clear();
        startWork([this, sieve] { return sieve->sieveNext(kSegment, found_); },
                  [this, from, to] { showPrimes(from, to); });
    }

    void showPrimes(std::uint64_t from, std::uint64_t to) {
        const std::string range = std::to_string(from) + " 到 " + std::to_string(to);
        if (found_.empty()) {
            summary_->setText(range + " 之间没有素数。");
            return;
        }
        std::string text = range + " 之间共有 " + std::to_string(found_.size()) + " 个素数";
        // Exactly one prime was found.
        if (found_.size() < 2) {
            text += "，只有一个，谈不上间隔。";
        } else {
            // widest is the index of the larger prime of the widest gap so far, and strict > keeps
            // the earliest on ties. For example, 2, 3, 5, 7, 11, 13 has gaps 1, 2, 2, 4, 2, so
            // widest ends at 4 (7 to 11).
            std::size_t widest = 1;
            for (std::size_t i = 2; i < found_.size(); ++i)
                if (found_[i] - found_[i - 1] > found_[widest] - found_[widest - 1])
                    widest = i;
            text += "；相邻素数的最大间隔是 " +
                    std::to_string(found_[widest] - found_[widest - 1]) + "（" +
                    std::to_string(found_[widest - 1]) + " 与 " + std::to_string(found_[widest]) +
                    " 之间）。";
        }
        text += cappedNote(found_.size(), kListed, "个");
        summary_->setText(text);
        primes_->setText(cappedList(found_.size(), kListed, ' ',
                                    [this](std::size_t i) { return std::to_string(found_[i]); }));
        // The list is freed once its text has been built.
        found_.clear();
    }

    void examineNumber() {
        clearResults();
        const auto n = wholeIn(*number_, 0, exactly(kLargestNumber));
        if (!n)
            return;
        // The value is read from the decimal string rather than with get_ui, which is limited to
        // long's width.
        const std::uint64_t value = std::stoull(n->get_str());
        const std::string text = n->get_str();
        // The value is 0 or 1.
        if (value < 2)
            summary_->setText(text + " 既不是素数，也不是合数。");
        else if (isPrime(value))
            summary_->setText(text + " 是素数：它只有 1 和它本身两个约数。");
        else
            summary_->setText(text + " 不是素数：" + text + " = " + factorisationText(value) +
                              "。");
    }

    Control* from_;
    Control* to_;
    Control* number_;
    Control* summary_;
    Control* primes_;
    std::vector<std::uint64_t> found_;
};

} // namespace

std::unique_ptr<Form> makeSieve(Desktop& desktop) {
    return std::make_unique<SieveWindow>(desktop);
}

} // namespace shuhai::companion
