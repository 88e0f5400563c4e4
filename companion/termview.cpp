// SPDX-License-Identifier: GPL-3.0-or-later
// 数列预览器: the terms of an arithmetic or geometric sequence, its n-th term and the sum of
// its first n terms by their formulas.

#include "companion/choice_row.h"
#include "companion/exact_number.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "ui/layout.h"

#include <memory>
#include <optional>

namespace shuhai::companion {
namespace {

using namespace layout;

constexpr long kMostTerms = 10000;
constexpr long kTermsPerStep = 500;
// Longer terms are shortened in the list; the n-th term and the sum stay whole.
constexpr std::size_t kListedDigits = 60;
// Fractions up to about 1200 digits stay exact in the list.
constexpr std::size_t kExactLimbs = 64;
constexpr mp_bitcnt_t kRoundedBits = 256;

// A value as it stands in a formula: negative ones in brackets.
std::string operand(const mpq_class& value) {
    const std::string text = valueText(value);
    return value < 0 ? "(" + text + ")" : text;
}

std::string listedText(const mpq_class& value) {
    std::string text = valueText(value);
    if (text.size() <= kListedDigits)
        return text;
    const std::size_t digits = text.size() - (value < 0 ? 1 : 0);
    return text.substr(0, 24) + "…（共 " + std::to_string(digits) + " 位）";
}

mpq_class power(const mpq_class& base, unsigned long exponent) {
    mpz_class num, den;
    mpz_pow_ui(num.get_mpz_t(), base.get_num_mpz_t(), exponent);
    mpz_pow_ui(den.get_mpz_t(), base.get_den_mpz_t(), exponent);
    mpq_class result(num, den);
    result.canonicalize();
    return result;
}

class TermViewWindow : public ToolWindow {
public:
    explicit TermViewWindow(Desktop& desktop)
        : ToolWindow(desktop, "termview", 640, 460),
          kind_(*this, "kind", {"等差数列", "等比数列"}, {16, 12, 110, 30}) {
        kind_.onChoose = [this] { kindChosen(); };
        label(*this, "firstLabel", "首项 a(1) =", {16, 57, 90, 22});
        first_ = &numberBox("first", "首项", {106, 54, 120, 26});
        stepLabel_ = &label(*this, "stepLabel", "", {244, 57, 70, 22});
        step_ = &numberBox("step", "", {314, 54, 120, 26});
        label(*this, "countLabel", "项数 n =", {452, 57, 66, 22});
        count_ = &numberBox("count", "项数 n", {518, 54, 100, 26});
        Control& generate = button(*this, "generate", "生成数列", {16, 92, 110, 30});
        generate.onClick = [this] { start(); };
        enterPresses({first_, step_, count_}, generate);
        Control& hint = label(*this, "countHint", "项数 n 从 1 到 10000", {140, 97, 300, 22});
        hint.setFont({9, false});
        hint.setForeColour({96, 96, 96});

        nthTitle_ = &label(*this, "nthTitle", "", {16, 130, 608, 22});
        nth_ = &resultBox("nth", "第 n 项", {16, 152, 608, 44}, true);
        sumTitle_ = &label(*this, "sumTitle", "", {16, 202, 608, 22});
        sum_ = &resultBox("sum", "前 n 项和", {16, 224, 608, 44}, true);
        label(*this, "termsTitle", "各项：", {16, 274, 608, 22});
        terms_ = &resultBox("terms", "各项", {16, 296, 608, 158}, true);
        kindChosen();
    }

private:
    bool geometric() const { return kind_.chosen() == 1; }

    void kindChosen() {
        stepLabel_->setText(geometric() ? "公比 q =" : "公差 d =");
        step_->setAccessibleName(geometric() ? "公比 q" : "公差 d");
        clearResults();
    }

    void clearResults() {
        nthTitle_->setText(geometric() ? "第 n 项 a(n) = a(1)·q^(n − 1)"
                                       : "第 n 项 a(n) = a(1) + (n − 1)·d");
        sumTitle_->setText(geometric()
                               ? "前 n 项和 S(n) = a(1)·(1 − q^n)/(1 − q)，q = 1 时 S(n) = n·a(1)"
                               : "前 n 项和 S(n) = n·(a(1) + a(n))/2");
        for (Control* box : {nth_, sum_, terms_})
            box->setText("");
        tell("");
    }

    void start() {
        clearResults();
        const auto a1 = numberIn(*first_);
        if (!a1)
            return;
        const auto step = numberIn(*step_);
        if (!step)
            return;
        const auto n = wholeIn(*count_, 1, kMostTerms);
        if (!n)
            return;
        if (geometric() && *a1 == 0) {
            refuse("等比数列的首项不能为 0：否则后面每一项都是 0，也谈不上公比。");
            return;
        }
        if (geometric() && *step == 0) {
            refuse("等比数列的公比不能为 0：每一项都要能除以前一项。");
            return;
        }
        showFormulas(*a1, *step, n->get_si());
        auto state = std::make_shared<Listing>();
        state->term = *a1;
        state->count = n->get_si();
        state->step = *step;
        state->byRatio = geometric();
        startWork([state] { return state->next(); },
                  [this, state] {
                      state->text.pop_back();
                      terms_->setText(state->text);
                  });
    }

    void showFormulas(const mpq_class& a1, const mpq_class& step, long n) {
        const std::string nText = std::to_string(n);
        const std::string first = operand(a1);
        const std::string by = operand(step);
        mpq_class nth, sum;
        if (geometric()) {
            nth = a1 * power(step, static_cast<unsigned long>(n - 1));
            nthTitle_->setText("第 n 项 a(n) = a(1)·q^(n − 1) = " + first + " × " + by + "^(" +
                               nText + " − 1)");
            if (step == 1) {
                sum = a1 * n;
                sumTitle_->setText("前 n 项和（q = 1）S(n) = n·a(1) = " + nText + " × " + first);
            } else {
                sum = a1 * (1 - power(step, static_cast<unsigned long>(n))) / (1 - step);
                sumTitle_->setText("前 n 项和 S(n) = a(1)·(1 − q^n)/(1 − q) = " + first +
                                   " × (1 − " + by + "^" + nText + ")/(1 − " + by + ")");
            }
        } else {
            nth = a1 + (n - 1) * step;
            sum = n * (a1 + nth) / 2;
            nthTitle_->setText("第 n 项 a(n) = a(1) + (n − 1)·d = " + first + " + (" + nText +
                               " − 1) × " + by);
            sumTitle_->setText("前 n 项和 S(n) = n·(a(1) + a(n))/2 = " + nText + " × (" + first +
                               " + " + operand(nth) + ")/2");
        }
        nth_->setText(valueText(nth));
        sum_->setText(valueText(sum));
    }

    // The terms one after another. Fractions whose digits grow with every term (a ratio such as
    // 1.0001) are carried on in 256-bit floating point once they get long: their list entries
    // are rounded anyway, and exact arithmetic on them would slow each step down more and more.
    struct Listing {
        mpq_class term;
        std::optional<mpf_class> rounded;
        mpq_class step;
        bool byRatio = false;
        long count = 0;
        long done = 0;
        std::string text;

        double next() {
            for (long i = 0; i < kTermsPerStep && done < count; ++i) {
                if (done > 0)
                    advance();
                ++done;
                std::string shown;
                if (rounded) {
                    mpq_class value;
                    mpq_set_f(value.get_mpq_t(), rounded->get_mpf_t());
                    shown = "≈" + roundedText(value);
                } else {
                    shown = listedText(term);
                }
                text += "a(" + std::to_string(done) + ") = " + shown + "\n";
            }
            return static_cast<double>(done) / static_cast<double>(count);
        }

        void advance() {
            if (rounded) {
                *rounded *= mpf_class(step, kRoundedBits);
            } else if (byRatio) {
                term *= step;
                const auto limbs = mpz_size(term.get_num_mpz_t()) + mpz_size(term.get_den_mpz_t());
                if (term.get_den() != 1 && limbs > kExactLimbs)
                    rounded.emplace(term, kRoundedBits);
            } else {
                term += step;
            }
        }
    };

    ChoiceRow kind_;
    Control* first_;
    Control* stepLabel_;
    Control* step_;
    Control* count_;
    Control* nthTitle_;
    Control* nth_;
    Control* sumTitle_;
    Control* sum_;
    Control* terms_;
};

} // namespace

std::unique_ptr<Form> makeTermView(Desktop& desktop) {
    return std::make_unique<TermViewWindow>(desktop);
}

} // namespace shuhai::companion
