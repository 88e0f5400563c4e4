// SPDX-License-Identifier: GPL-3.0-or-later
// 数列预览器: the terms of an arithmetic or geometric sequence, its n-th term and the sum of
// its first n terms by their formulas.

#include "companion/choice_row.h"
#include "companion/exact_number.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "core/concat.h"
#include "ui/layout.h"

#include <memory>
#include <optional>

namespace shuhai::companion {
namespace {

using namespace layout;

constexpr long kMostTerms = 10000;
// Longer terms are shortened in the list to their first digits and their digit count.
constexpr std::size_t kListedDigits = 60;
constexpr std::size_t kListedLeadingDigits = 24;
// Fractions up to about 1200 digits stay exact in the list.
constexpr std::size_t kExactLimbs = 64;
constexpr mp_bitcnt_t kRoundedBits = 256;

// A value as it stands in a formula, short enough for the formula's one line: long ones in 15
// significant digits (1E+100 stays exact), negative ones and exponent forms in brackets.
std::string operand(const mpq_class& value) {
    constexpr std::size_t kLongest = 24;
    std::string text = valueText(value);
    if (text.size() > kLongest) {
        const std::string rounded = roundedText(value);
        text = exactDecimal(rounded) == value ? rounded : "≈" + rounded;
    }
    return value < 0 || text.find('E') != std::string::npos ? concat("(", text, ")") : text;
}

mpq_class power(const mpq_class& base, unsigned long exponent) {
    mpz_class num, den;
    mpz_pow_ui(num.get_mpz_t(), base.get_num_mpz_t(), exponent);
    mpz_pow_ui(den.get_mpz_t(), base.get_den_mpz_t(), exponent);
    mpq_class result(num, den);
    result.canonicalize();
    return result;
}

// The terms one after another, one term a piece. Fractions whose digits grow with every term (a
// ratio such as 1.0001) are carried on in 256-bit floating point once they get long: their list
// entries are rounded anyway, and exact arithmetic on them would slow each piece down more and
// more. Long whole terms are listed by their first digits, found without writing out all the
// digits: that took longer and longer as the terms grew (a ratio of 1E+100 gives a term of a
// million digits).
struct Listing {
    mpq_class term;
    std::optional<mpf_class> rounded;
    mpq_class step;
    bool byRatio = false;
    long count = 0;
    long done = 0;
    bool nthShown = false;
    bool sumShown = false;
    std::string text;
    LeadingDigits leading;

    double next() {
        if (done > 0)
            advance();
        ++done;
        text += concat("a(", std::to_string(done), ") = ", shown(), "\n");
        return static_cast<double>(done) / static_cast<double>(count);
    }

    std::string shown() {
        if (rounded)
            return concat("≈", roundedText(*rounded));
        if (term.get_den() != 1 || mpz_sizeinbase(term.get_num_mpz_t(), 10) < kListedDigits)
            return valueText(term);
        const auto first = leading.of(term.get_num(), kListedLeadingDigits);
        const char* sign = term < 0 ? "-" : "";
        if (first.length + (term < 0 ? 1 : 0) <= kListedDigits)
            return term.get_str();
        return concat(sign, first.digits, "…（共 ", std::to_string(first.length), " 位）");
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
        hint("countHint", "项数 n 从 1 到 10000", {140, 97, 300, 22});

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
        // The n-th term and the sum first, each a piece of its own: with a large ratio each is
        // a number of up to a million digits.
        startWork(
            [this, state, a1 = *a1, step = *step] {
                const double share =
                    static_cast<double>(state->done + 1) / static_cast<double>(state->count + 2);
                if (!state->nthShown) {
                    nth_->setText(valueText(nthTerm(a1, step, state->count)));
                    state->nthShown = true;
                    return share;
                }
                if (!state->sumShown) {
                    sum_->setText(valueText(sumOfTerms(a1, step, state->count)));
                    state->sumShown = true;
                    return share;
                }
                return state->next();
            },
            [this, state] {
                state->text.pop_back();
                terms_->setText(state->text);
            });
    }

    mpq_class nthTerm(const mpq_class& a1, const mpq_class& step, long n) const {
        if (geometric())
            return a1 * power(step, static_cast<unsigned long>(n - 1));
        return a1 + (n - 1) * step;
    }

    mpq_class sumOfTerms(const mpq_class& a1, const mpq_class& step, long n) const {
        if (!geometric())
            return n * (a1 + nthTerm(a1, step, n)) / 2;
        if (step == 1)
            return a1 * n;
        return a1 * (1 - power(step, static_cast<unsigned long>(n))) / (1 - step);
    }

    void showFormulas(const mpq_class& a1, const mpq_class& step, long n) {
        const std::string nText = std::to_string(n);
        const std::string first = operand(a1);
        const std::string by = operand(step);
        if (geometric()) {
            nthTitle_->setText(
                concat("第 n 项 a(n) = a(1)·q^(n − 1) = ", first, " × ", by, "^(", nText, " − 1)"));
            if (step == 1)
                sumTitle_->setText(
                    concat("前 n 项和（q = 1）S(n) = n·a(1) = ", nText, " × ", first));
            else
                sumTitle_->setText(concat("前 n 项和 S(n) = a(1)·(1 − q^n)/(1 − q) = ", first,
                                          " × (1 − ", by, "^", nText, ")/(1 − ", by, ")"));
        } else {
            nthTitle_->setText(
                concat("第 n 项 a(n) = a(1) + (n − 1)·d = ", first, " + (", nText, " − 1) × ", by));
            sumTitle_->setText(concat("前 n 项和 S(n) = n·(a(1) + a(n))/2 = ", nText, " × (", first,
                                      " + ", operand(nthTerm(a1, step, n)), ")/2"));
        }
    }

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
