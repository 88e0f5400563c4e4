// SPDX-License-Identifier: GPL-3.0-or-later
// 斐波那契数列: the first n Fibonacci numbers in full, beside the ratio of each to the one
// before, which approaches the golden ratio.

#include "companion/exact_number.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "ui/layout.h"

#include <cmath>
#include <memory>

namespace shuhai::companion {
namespace {

using namespace layout;

// Largest n that wholeIn accepts.
constexpr long kMostTerms = 1000;
// φ in long double, shown in the heading and turned into an exact fraction for the gap estimate.
const long double kGoldenRatio = (1 + std::sqrt(5.0L)) / 2;

class GoldSeqWindow : public ToolWindow {
public:
    explicit GoldSeqWindow(Desktop& desktop) : ToolWindow(desktop, "goldseq", 640, 420) {
        label(*this, "countLabel", "项数 n =", {16, 17, 70, 22});
        count_ = &numberBox("count", "项数 n", {86, 14, 100, 26});
        Control& generate = button(*this, "generate", "生成", {200, 12, 100, 30});
        generate.onClick = [this] { start(); };
        enterPresses({count_}, generate);
        hint("hint", "n 从 1 到 1000；F(1) = F(2) = 1，以后每项是前两项之和", {314, 17, 310, 22});

        Control& phi =
            label(*this, "goldenRatio", "黄金比 φ = (1 + √5)/2 ≈ " + extendedText(kGoldenRatio),
                  {16, 50, 608, 22});
        phi.setFont({10, true});
        nthTitle_ = &label(*this, "nthTitle", "第 n 项 F(n) =", {16, 78, 608, 22});
        nth_ = &resultBox("nth", "第 n 项", {16, 100, 608, 62}, true);
        label(*this, "termsTitle", "各项，和它与前一项的比：", {16, 170, 608, 22});
        terms_ = &resultBox("terms", "各项与比值", {16, 192, 608, 222}, true);
    }

private:
    // State shared between the per-term step and the finishing call. previous and current hold
    // F(done−1) and F(done), starting from F(0) = 0 and F(1) = 1.
    struct Listing {
        mpz_class previous = 0, current = 1;
        long done = 0;
        std::string text;
    };

    void start() {
        nthTitle_->setText("第 n 项 F(n) =");
        nth_->setText("");
        terms_->setText("");
        tell("");
        const auto n = wholeIn(*count_, 1, kMostTerms);
        if (!n)
            return;
        const long count = n->get_si();
        // Held by shared pointer, because both callbacks keep it alive after start returns.
        auto state = std::make_shared<Listing>();
        startWork(
            [state, count] {
                // One term a piece.
                if (state->done > 0) {
                    const mpz_class next = state->previous + state->current;
                    state->previous = state->current;
                    state->current = next;
                }
                ++state->done;
                const std::string k = std::to_string(state->done);
                state->text += "F(" + k + ") = " + state->current.get_str();
                if (state->done > 1)
                    state->text +=
                        "\tF(" + k + ")/F(" + std::to_string(state->done - 1) + ") " +
                        relationText(valueText(mpq_class(state->current, state->previous)));
                state->text += "\n";
                // The share done reaches exactly 1 when the n-th term has been written.
                return static_cast<double>(state->done) / static_cast<double>(count);
            },
            [this, state, count] { show(*state, count); });
    }

    void show(Listing& state, long count) {
        // Drops the newline after the last term.
        state.text.pop_back();
        terms_->setText(state.text);
        nthTitle_->setText("第 n 项 F(" + std::to_string(count) + ")，共 " +
                           std::to_string(state.current.get_str().size()) + " 位：");
        nth_->setText(state.current.get_str());
        // For n = 1, previous is F(0) = 0, so the gap formula below would divide by zero. No gap
        // is reported below n = 3.
        if (count < 3)
            return;
        // F(n)/F(n−1) − φ = ±1/(F(n−1)·φ^(n−1)), and φ^(n−1) = F(n−1)·φ + F(n−2).
        const mpq_class phi = exactOfBinary(kGoldenRatio);
        // Here current − previous is F(n−2). For n = 3 the gap is 1/(1·(φ + 1)) ≈ 0.382, which
        // matches 2/1 − φ.
        const mpq_class gap =
            1 / (state.previous * (state.previous * phi + (state.current - state.previous)));
        tell("F(" + std::to_string(count) + ")/F(" + std::to_string(count - 1) + ") 与 φ 相差约 " +
             numberText(gap) + "，一项比一项更接近 φ（交替地略大、略小）。");
    }

    Control* count_;
    Control* nthTitle_;
    Control* nth_;
    Control* terms_;
};

} // namespace

std::unique_ptr<Form> makeGoldSeq(Desktop& desktop) {
    return std::make_unique<GoldSeqWindow>(desktop);
}

} // namespace shuhai::companion
