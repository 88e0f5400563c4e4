// SPDX-License-Identifier: GPL-3.0-or-later
// 求最大公约数与最小公倍数: the greatest common divisor and least common multiple of a list
// of whole numbers of any size, with the Euclidean algorithm written out for the first two.

#include "companion/box_reading.h"
#include "companion/exact_number.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "core/concat.h"
#include "ui/layout.h"

namespace shuhai::companion {
namespace {

using namespace layout;

// Bad entries named in the refusal; any beyond this many are only counted.
constexpr std::size_t kProblemsNamed = 5;
// Divisions written out in the steps box before the rest are left out.
constexpr std::size_t kStepsWritten = 100;
// Numbers with more decimal digits than this are shortened in the steps, to half this many leading
// digits and their length.
constexpr std::size_t kDigitsInSteps = 40;

class GcdLcmWindow : public ToolWindow {
public:
    explicit GcdLcmWindow(Desktop& desktop) : ToolWindow(desktop, "gcdlcm", 620, 432) {
        label(*this, "numbersLabel", "输入两个或更多正整数（用空格、逗号、分号或换行隔开）：",
              {16, 12, 588, 22});
        numbers_ = &listBox("numbers", "正整数", {16, 36, 588, 70});
        Control& compute = button(*this, "compute", "计算", {16, 114, 100, 30});
        compute.onClick = [this] { calculate(); };

        label(*this, "gcdLabel", "最大公约数 =", {16, 159, 100, 22});
        gcd_ = &resultBox("gcd", "最大公约数", {116, 154, 488, 44}, true);
        label(*this, "lcmLabel", "最小公倍数 =", {16, 209, 100, 22});
        lcm_ = &resultBox("lcm", "最小公倍数", {116, 204, 488, 44}, true);
        stepsTitle_ = &label(*this, "stepsTitle", "辗转相除（前两个数）：", {16, 256, 588, 22});
        steps_ = &resultBox("steps", "辗转相除的过程", {16, 280, 588, 146}, true);
    }

private:
    // The whole list is refused if even one entry is wrong, so a result never covers only part of
    // what was typed.
    void calculate() {
        for (Control* box : {gcd_, lcm_, steps_})
            box->setText("");
        tell("");
        std::vector<mpz_class> values;
        std::vector<std::string> problems;
        const auto entries = listEntries(numbers_->text());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::string where =
                concat("第 ", std::to_string(i + 1), " 项“", quoted(entries[i]), "”");
            const Reading reading = entryNumber(entries[i]);
            const auto& value = reading.value;
            // Each entry is checked in this order: unreadable first, then a denominator other than
            // 1 (a fraction or decimal), then zero or negative.
            if (!value)
                problems.push_back(where + unreadableText(reading.why));
            else if (value->get_den() != 1)
                problems.push_back(where + "不是整数");
            else if (*value <= 0)
                problems.push_back(where + "不是正整数");
            else
                values.push_back(value->get_num());
        }
        if (!problems.empty()) {
            std::string text;
            for (std::size_t i = 0; i < problems.size() && i < kProblemsNamed; ++i)
                text += (i ? "；" : "") + problems[i];
            // With 7 bad entries, the first 5 are named and "2 more" are counted; with exactly 5,
            // no count is added.
            if (problems.size() > kProblemsNamed)
                text += "；还有 " + std::to_string(problems.size() - kProblemsNamed) + " 项也不对";
            refuse(text + "。请改正后再算。");
            return;
        }
        if (values.size() < 2) {
            refuse("请至少输入两个正整数。");
            return;
        }
        // Both are folded left over the list. For 12, 18, 8 the gcd goes 12 → 6 → 2 and the lcm
        // goes 12 → 36 → 72.
        mpz_class gcd = values[0], lcm = values[0];
        for (std::size_t i = 1; i < values.size(); ++i) {
            mpz_gcd(gcd.get_mpz_t(), gcd.get_mpz_t(), values[i].get_mpz_t());
            mpz_lcm(lcm.get_mpz_t(), lcm.get_mpz_t(), values[i].get_mpz_t());
        }
        gcd_->setText(numberText(gcd));
        lcm_->setText(numberText(lcm));
        // Only the first two numbers are traced, even when more were entered.
        steps_->setText(euclidSteps(values[0], values[1]));
        tell("共 " + std::to_string(values.size()) + " 个数。" +
             (gcd == 1 ? "它们的最大公约数是 1，叫做互质。" : ""));
    }

    // "a = q × b + r" for each division, the larger number divided first. Numbers of hundreds
    // of digits take thousands of divisions: the first ones are written out, long numbers by
    // their first digits.
    static std::string euclidSteps(mpz_class a, mpz_class b) {
        // The larger number comes first, so the first quotient is at least 1. Equal numbers need
        // no swap and finish in one division.
        if (a < b)
            swap(a, b);
        LeadingDigits leading;
        const auto shown = [&leading](const mpz_class& n) {
            if (mpz_sizeinbase(n.get_mpz_t(), 10) <= kDigitsInSteps)
                return n.get_str();
            // The leading digits and the full digit count come from LeadingDigits.
            const auto first = leading.of(n, kDigitsInSteps / 2);
            return concat(first.digits, "…（", std::to_string(first.length), " 位）");
        };
        mpz_class gcd;
        // The gcd is computed before the loop, because the loop can stop at the step cap while b
        // is still non-zero. The closing sentence must not depend on where it stopped.
        mpz_gcd(gcd.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
        // The pair is captured now, because the loop overwrites a and b.
        const std::string pair = concat("(", shown(a), ", ", shown(b), ")");
        std::string text;
        // For (48, 18) this writes 48 = 2 × 18 + 12, then 18 = 1 × 12 + 6, then 12 = 2 × 6 + 0,
        // and the last divisor 6 is the gcd.
        for (std::size_t written = 0; b != 0; ++written) {
            if (written == kStepsWritten) {
                text += "……（后面的步骤从略）\n";
                break;
            }
            const mpz_class q = a / b;
            const mpz_class r = a % b;
            text += concat(shown(a), " = ", shown(q), " × ", shown(b), " + ", shown(r), "\n");
            a = b;
            b = r;
        }
        return concat(text, "余数是 0，最后的除数 ", shown(gcd), " 就是 ", pair, " 的最大公约数。");
    }

    Control* numbers_;
    Control* gcd_;
    Control* lcm_;
    Control* stepsTitle_;
    Control* steps_;
};

} // namespace

std::unique_ptr<Form> makeGcdLcm(Desktop& desktop) {
    return std::make_unique<GcdLcmWindow>(desktop);
}

} // namespace shuhai::companion
