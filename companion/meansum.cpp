// SPDX-License-Identifier: GPL-3.0-or-later
// 简单数据求和平均: count, sum, mean, median, extremes, range and standard deviation of a list
// of numbers typed or pasted.

#include "companion/box_reading.h"
#include "companion/exact_number.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "core/concat.h"
#include "ui/layout.h"

#include <algorithm>

namespace shuhai::companion {
namespace {

using namespace layout;

// Bad entries named for each reason; larger groups also give their total.
constexpr std::size_t kProblemsNamed = 5;

// These values index results_ and are in the same order as titles, names and places.
enum Measure { Count, Sum, Mean, Median, Least, Most, Range, Deviation, SampleDeviation };

class MeanSumWindow : public ToolWindow {
public:
    explicit MeanSumWindow(Desktop& desktop) : ToolWindow(desktop, "meansum", 600, 346) {
        label(*this, "numbersLabel", "输入或粘贴一组数（用空格、逗号、分号或换行隔开）：",
              {16, 12, 568, 22});
        numbers_ = &listBox("numbers", "数据", {16, 36, 568, 90});
        Control& compute = button(*this, "compute", "计算", {16, 134, 100, 30});
        compute.onClick = [this] { calculate(); };

        const char* titles[] = {"个数",   "总和", "平均数",       "中位数",      "最小值",
                                "最大值", "极差", "总体标准差 σ", "样本标准差 s"};
        const char* names[] = {"count", "sum",   "mean",      "median",         "least",
                               "most",  "range", "deviation", "sampleDeviation"};
        // Two columns; the range has a row of its own, the two deviations share the last one.
        const int places[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2},
                                 {1, 2}, {0, 3}, {0, 4}, {1, 4}};
        // 9 is the length of every array here and of results_.
        for (int i = 0; i < 9; ++i) {
            const int x = 16 + places[i][0] * 290;
            const int y = 174 + places[i][1] * 34;
            label(*this, std::string(names[i]) + "Label", std::string(titles[i]) + " =",
                  {x, y + 3, 104, 22});
            results_[i] = &resultBox(names[i], titles[i], {x + 104, y, 174, 26});
        }
    }

private:
    void calculate() {
        for (Control* box : results_)
            box->setText("");
        tell("");
        std::vector<mpq_class> values;
        // The entries that are no number, grouped by why.
        std::vector<std::string> problems[3];
        const auto entries = listEntries(numbers_->text());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Reading reading = entryNumber(entries[i]);
            if (reading.value)
                values.push_back(std::move(*reading.value));
            else
                problems[static_cast<int>(reading.why)].push_back(
                    concat("第 ", std::to_string(i + 1), " 项“", quoted(entries[i]), "”"));
        }
        std::string text;
        // Groups appear in this fixed order, joined by semicolons, each followed by its reason.
        for (Unreadable why :
             {Unreadable::NotANumber, Unreadable::TooLarge, Unreadable::TooSmall}) {
            const auto& named = problems[static_cast<int>(why)];
            if (named.empty())
                continue;
            if (!text.empty())
                text += "；";
            for (std::size_t i = 0; i < named.size() && i < kProblemsNamed; ++i)
                text += (i ? "、" : "") + named[i];
            // This gives the group's total, not the remainder. For 7 entries, 5 are named and the
            // total 7 follows.
            if (named.size() > kProblemsNamed)
                text += concat("等 ", std::to_string(named.size()), " 项");
            text += unreadableText(why);
        }
        if (!text.empty()) {
            refuse(text + "，没有算进去。请改正后再算。");
            return;
        }
        if (values.empty()) {
            refuse("请先输入一些数。");
            return;
        }
        show(values);
    }

    void show(std::vector<mpq_class>& values) {
        // Sorted in place so the median and both extremes can be read by position.
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        mpq_class sum = 0;
        mpq_class sumOfSquares = 0;
        for (const auto& v : values) {
            sum += v;
            sumOfSquares += v * v;
        }
        const mpq_class mean = sum / static_cast<unsigned long>(n);
        // The sum of the squared deviations from the mean, exactly.
        const mpq_class squares = sumOfSquares - sum * mean;
        const mpq_class median =
            n % 2 ? values[n / 2] : mpq_class((values[n / 2 - 1] + values[n / 2]) / 2);

        results_[Count]->setText(std::to_string(n));
        results_[Sum]->setText(valueText(sum));
        results_[Mean]->setText(valueText(mean));
        results_[Median]->setText(valueText(median));
        results_[Least]->setText(valueText(values.front()));
        results_[Most]->setText(valueText(values.back()));
        results_[Range]->setText(valueText(values.back() - values.front()));
        results_[Deviation]->setText(rootText(squares / static_cast<unsigned long>(n)));
        results_[SampleDeviation]->setText(
            n > 1 ? rootText(squares / static_cast<unsigned long>(n - 1)) : "只有一个数，无从求起");
        tell("总体标准差除以 n，样本标准差除以 n − 1。");
    }

    Control* numbers_;
    Control* results_[9];
};

} // namespace

std::unique_ptr<Form> makeMeanSum(Desktop& desktop) {
    return std::make_unique<MeanSumWindow>(desktop);
}

} // namespace shuhai::companion
