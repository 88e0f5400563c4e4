// SPDX-License-Identifier: GPL-3.0-or-later
// 关于直线的对称点坐标: the mirror image of a point in a line, the foot of the perpendicular
// and the distance.

#include "companion/exact_number.h"
#include "companion/plane.h"
#include "companion/tool_factories.h"
#include "companion/tool_window.h"
#include "ui/layout.h"

namespace shuhai::companion {
namespace {

using namespace layout;

// Five number boxes, x0, y0 and the A, B, C of the line, feed one button. The result fills an echo
// line and three result boxes.
class MirrorPointWindow : public ToolWindow {
public:
    explicit MirrorPointWindow(Desktop& desktop) : ToolWindow(desktop, "mirrorpt", 560, 282) {
        label(*this, "pointLabel", "点 P：", {16, 17, 60, 22});
        label(*this, "x0Label", "x0 =", {76, 17, 36, 22});
        x0_ = &numberBox("x0", "x0", {112, 14, 90, 26});
        label(*this, "y0Label", "y0 =", {216, 17, 36, 22});
        y0_ = &numberBox("y0", "y0", {252, 14, 90, 26});

        label(*this, "lineLabel", "直线 l：", {16, 55, 60, 22});
        a_ = &numberBox("a", "A", {76, 52, 70, 26});
        label(*this, "aLabel", "x +", {150, 55, 28, 22});
        b_ = &numberBox("b", "B", {180, 52, 70, 26});
        label(*this, "bLabel", "y +", {254, 55, 28, 22});
        c_ = &numberBox("c", "C", {284, 52, 70, 26});
        label(*this, "cLabel", "= 0", {358, 55, 36, 22});

        Control& compute = button(*this, "compute", "求对称点", {436, 50, 108, 30});
        compute.onClick = [this] { calculate(); };
        enterPresses({x0_, y0_, a_, b_, c_}, compute);

        // Echoes the point and line as they were read, so a mistyped entry shows before the
        // results.
        understood_ = &label(*this, "understood", "", {16, 94, 528, 22});
        understood_->setFont({10, true});
        const char* titles[] = {"对称点 P′ =", "垂足 H =", "距离 |PH| ="};
        const char* names[] = {"mirror", "foot", "distance"};
        const char* spoken[] = {"对称点", "垂足", "点到直线的距离"};
        // results_ holds the mirror, the foot and the distance, in that order.
        for (int i = 0; i < 3; ++i) {
            const int y = 124 + i * 36;
            label(*this, std::string(names[i]) + "Label", titles[i], {16, y + 3, 96, 22});
            results_[i] = &resultBox(names[i], spoken[i], {112, y, 432, 26});
        }
        explanation("how",
                    "垂足 H 是 PP′ 的中点，且 PP′ ⊥ l：\n"
                    "P′ = P − 2·(A·x0 + B·y0 + C)/(A² + B²)·(A, B)",
                    {16, 232, 528, 44});
    }

private:
    void calculate() {
        understood_->setText("");
        for (Control* box : results_)
            box->setText("");
        tell("");
        std::optional<mpq_class> values[5];
        Control* boxes[] = {x0_, y0_, a_, b_, c_};
        // Stops at the first box that yields no number, leaving every result empty.
        for (int i = 0; i < 5; ++i)
            if (!(values[i] = numberIn(*boxes[i])))
                return;
        const Point p{*values[0], *values[1]};
        const Line l{*values[2], *values[3], *values[4]};
        // With A = B = 0, footOn and squaredDistance would divide by A² + B² = 0.
        if (l.a == 0 && l.b == 0) {
            refuse("A 和 B 不能都是 0：那样的式子不是一条直线。");
            return;
        }
        understood_->setText("点 P" + pointText(p) + "，直线 l：" + lineText(l));
        const Point foot = footOn(l, p);
        // H is the midpoint of PP′, so P′ = 2H − P. For P(1, 0) and x − y = 0, H = (1/2, 1/2) and
        // P′ = (0, 1).
        const Point mirror{2 * foot.x - p.x, 2 * foot.y - p.y};
        results_[0]->setText(pointText(mirror));
        results_[1]->setText(pointText(foot));
        // The distance is exactly the root of the squared distance, here √(1/2) for the example
        // above.
        results_[2]->setText(rootText(squaredDistance(l, p)));
        if (squaredDistance(l, p) == 0)
            tell("点 P 就在直线 l 上，它的对称点就是它自己。");
    }

    Control* x0_;
    Control* y0_;
    Control* a_;
    Control* b_;
    Control* c_;
    Control* understood_;
    Control* results_[3];
};

} // namespace

std::unique_ptr<Form> makeMirrorPoint(Desktop& desktop) {
    return std::make_unique<MirrorPointWindow>(desktop);
}

} // namespace shuhai::companion
