// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equation solver: linear, quadratic and incomplete cubic equations and linear systems
// of two or three equations, each with a solve button and a check button that verifies the
// solution once.

#include "tools/equation_maths.h"
#include "ui/desktop.h"
#include "ui/form.h"

#include <array>
#include <vector>

namespace shuhai {

class EquationWindow final : public Form {
public:
    explicit EquationWindow(Desktop& desktop);
    // The close box leaves the way the return command does, back to the tools hub.
    void closeRequested() override;

private:
    void build();
    void buildSingleRows();
    void buildSystemRows();
    void buildMenu();

    void solveLinear();
    void checkLinear();
    void solveQuadratic();
    void checkQuadratic();
    void solveCubic();
    void checkCubic();
    void solveSystem();
    void checkSystem();
    void reset();
    void leave();

    static double coefficient(const Control& box);
    // The coefficients of the quadratic; a zero leading one is reported and becomes 1.
    void readQuadratic(double& a, double& b, double& c);
    // The twelve coefficients, equation by equation; an empty box reads as 0.
    equations::System readSystem() const;
    // Tells why an equation has no root to show, if it has none: its leading coefficient is
    // zero (in the words given; nullptr for the cubic, which has no such coefficient), or a
    // number left the range of doubles.
    bool refused(equations::Outcome outcome, const char* zeroLeading);
    void tell(const std::string& text, MessageIcon icon = MessageIcon::None);
    // A coefficient or an intermediate result left the range of double numbers.
    void tellOutOfRange();
    void verdict(bool right);

    // The boxes and check buttons that the handlers read and write, as the layout made them.
    struct Linear {
        Control *a, *b, *x, *check;
    };
    struct Quadratic {
        Control *a, *b, *c, *x1, *x2, *check;
    };
    struct Cubic {
        Control *p, *q, *x, *check;
    };
    struct SystemRows {
        // Equation by equation: the coefficients of X, Y and Z, then the constant.
        std::array<std::array<Control*, 4>, 3> coefficients;
        std::array<Control*, 3> xyz;
        Control* check;
    };
    Linear linear_{};
    Quadratic quadratic_{};
    Cubic cubic_{};
    SystemRows system_{};
    // Every box the learner types into, and every box that shows a result.
    std::vector<Control*> coefficientBoxes_;
    std::vector<Control*> resultBoxes_;
};

} // namespace shuhai
