// SPDX-License-Identifier: GPL-3.0-or-later
// 平面距离计算: the distance and midpoint of two points, the distance from a point to a line,
// and the distance between two parallel lines.

#include "companion/exact_number.h"
#include "companion/plane.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "ui/layout.h"

namespace shuhai::companion {
namespace {

using namespace layout;

// Colour of the rules that separate the three sections.
constexpr Rgb kRule{200, 200, 200};

class PlaneLengthWindow : public ToolWindow {
public:
    // Three independent sections. Each list of boxes feeds its own button and clears only its own
    // result row.
    explicit PlaneLengthWindow(Desktop& desktop) : ToolWindow(desktop, "planelen", 640, 342) {
        title("pointsTitle", "两点间的距离与中点", 8);
        // Points A and B share the top row, starting at x = 16 and x = 250.
        pointsBoxes_ = pointRow("a", "A", 34, 16);
        append(pointsBoxes_, pointRow("b", "B", 34, 250));
        Control& points = button(*this, "pointsCompute", "计算", {540, 32, 84, 30});
        points.setAccessibleDescription("计算两点间的距离与中点"); // the three read alike
        points.onClick = [this] { twoPoints(); };
        // Enter in any of these boxes presses this section's button.
        enterPresses(pointsBoxes_, points);
        pointsResult_ = &result("pointsResult", 66);
        line(*this, "rule1", {8, 94, 624, 0}, kRule);

        title("pointLineTitle", "点到直线的距离", 100);
        pointLineBoxes_ = pointRow("p", "P", 124, 16);
        append(pointLineBoxes_, lineRow("l", "直线 l", 156));
        Control& pointLine = button(*this, "pointLineCompute", "计算", {540, 154, 84, 30});
        pointLine.setAccessibleDescription("计算点到直线的距离");
        pointLine.onClick = [this] { pointToLine(); };
        enterPresses(pointLineBoxes_, pointLine);
        pointLineResult_ = &result("pointLineResult", 188);
        line(*this, "rule2", {8, 216, 624, 0}, kRule);

        title("parallelTitle", "两条平行直线间的距离", 222);
        parallelBoxes_ = lineRow("m", "直线 l1", 246);
        append(parallelBoxes_, lineRow("n", "直线 l2", 278));
        Control& parallel = button(*this, "parallelCompute", "计算", {540, 276, 84, 30});
        parallel.setAccessibleDescription("计算两条平行直线间的距离");
        parallel.onClick = [this] { parallelLines(); };
        enterPresses(parallelBoxes_, parallel);
        parallelResult_ = &result("parallelResult", 310);
        // The first section's button is the window's default.
        setDefaultButton(&points);
    }

private:
    void title(const std::string& name, const std::string& text, int y) {
        label(*this, name, text, {16, y, 400, 22}).setFont({10, true});
    }

    Control& result(const std::string& name, int y) {
        Control& c = label(*this, name, "", {16, y, 608, 24});
        c.setForeColour({20, 60, 140});
        return c;
    }

    static void append(std::vector<Control*>& boxes, const std::vector<Control*>& more) {
        boxes.insert(boxes.end(), more.begin(), more.end());
    }

    // "A ( x , y )" with boxes named ax and ay; returns the two boxes.
    std::vector<Control*> pointRow(const std::string& name, const std::string& point, int y,
                                   int x) {
        // Boxes sit 30 and 126 pixels right of x, with the comma and closing bracket between and
        // after them.
        label(*this, name + "Open", point + " (", {x, y + 3, 30, 22});
        Control& across = numberBox(name + "x", point + " 的横坐标", {x + 30, y, 80, 26});
        label(*this, name + "Comma", ",", {x + 114, y + 3, 10, 22});
        Control& down = numberBox(name + "y", point + " 的纵坐标", {x + 126, y, 80, 26});
        label(*this, name + "Close", ")", {x + 210, y + 3, 10, 22});
        return {&across, &down};
    }

    // "l: [A] x + [B] y + [C] = 0" with boxes named la, lb and lc; returns the three boxes.
    std::vector<Control*> lineRow(const std::string& name, const std::string& line, int y) {
        label(*this, name + "Name", line + "：", {16, y + 3, 72, 22});
        const char* parts[] = {"x +", "y +", "= 0"};
        const char* letters[] = {"a", "b", "c"};
        std::vector<Control*> made;
        for (int i = 0; i < 3; ++i) {
            // The three boxes start at x = 88, 198 and 308, each followed by its label.
            const int x = 88 + i * 110;
            made.push_back(&numberBox(name + letters[i], line + " 的 " + std::string(1, "ABC"[i]),
                                      {x, y, 70, 26}));
            label(*this, name + letters[i] + "Label", parts[i], {x + 74, y + 3, 34, 22});
        }
        return made;
    }

    // The numbers of the boxes; false, refused in words, when one holds none.
    bool read(const std::vector<Control*>& boxes, std::vector<mpq_class>& values) {
        // On failure values holds only the boxes read so far, so callers must return at once.
        values.clear();
        for (Control* box : boxes) {
            const auto value = numberIn(*box);
            if (!value)
                return false;
            values.push_back(*value);
        }
        return true;
    }

    bool isLine(const mpq_class& a, const mpq_class& b, const std::string& name) {
        if (a != 0 || b != 0)
            return true;
        refuse(name + " 的 A 和 B 不能都是 0：那样的式子不是一条直线。");
        return false;
    }

    // Each row of results stays until its own button is pressed again.
    void clear(Control& result) {
        result.setText("");
        tell("");
    }

    void twoPoints() {
        clear(*pointsResult_);
        std::vector<mpq_class> v;
        if (!read(pointsBoxes_, v))
            return;
        // v holds ax, ay, bx, by in that order.
        const mpq_class dx = v[2] - v[0];
        const mpq_class dy = v[3] - v[1];
        // For A(0, 0) and B(3, 4) this gives √25 = 5 and M = (3/2, 2).
        pointsResult_->setText("|AB| = √((x2 − x1)² + (y2 − y1)²) " +
                               relationText(rootText(dx * dx + dy * dy)) +
                               "，中点 M = " + pointText({(v[0] + v[2]) / 2, (v[1] + v[3]) / 2}));
    }

    void pointToLine() {
        clear(*pointLineResult_);
        std::vector<mpq_class> v;
        // isLine runs only after all five boxes were read, so v[2] and v[3] exist.
        if (!read(pointLineBoxes_, v) || !isLine(v[2], v[3], "直线 l"))
            return;
        const mpq_class squared = squaredDistance({v[2], v[3], v[4]}, {v[0], v[1]});
        pointLineResult_->setText("d = |A·x0 + B·y0 + C|/√(A² + B²) " +
                                  relationText(rootText(squared)) +
                                  (squared == 0 ? "（点在直线上）" : ""));
    }

    void parallelLines() {
        clear(*parallelResult_);
        std::vector<mpq_class> v;
        if (!read(parallelBoxes_, v) || !isLine(v[0], v[1], "直线 l1") ||
            !isLine(v[3], v[4], "直线 l2"))
            return;
        // The cross test A1·B2 = A2·B1 also passes for coincident lines.
        if (v[0] * v[4] != v[3] * v[1]) {
            refuse("这两条直线不平行（A1·B2 ≠ A2·B1），它们会相交，谈不上两线间的距离。");
            return;
        }
        // Written with the first line's A and B, the second line differs only in C.
        const mpq_class scale = v[3] != 0 ? v[0] / v[3] : v[1] / v[4];
        const Line second{v[0], v[1], v[5] * scale};
        const mpq_class gap = v[2] - second.c;
        // In that example the gap is 1 − 6 = −5, and d² = 25/20 = 5/4, so d = √5/2.
        const std::string distance = rootText(gap * gap / (v[0] * v[0] + v[1] * v[1]));
        // A gap of 0 means the lines coincide.
        parallelResult_->setText("l2 即 " + lineText(second) + "，d = |C1 − C2|/√(A² + B²) " +
                                 relationText(distance) + (gap == 0 ? "（两直线重合）" : ""));
    }

    std::vector<Control*> pointsBoxes_;    // ax ay bx by
    std::vector<Control*> pointLineBoxes_; // px py la lb lc
    std::vector<Control*> parallelBoxes_;  // ma mb mc na nb nc
    Control* pointsResult_;
    Control* pointLineResult_;
    Control* parallelResult_;
};

} // namespace

std::unique_ptr<Form> makePlaneLength(Desktop& desktop) {
    return std::make_unique<PlaneLengthWindow>(desktop);
}

} // namespace shuhai::companion
